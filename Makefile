# The two commands that matter: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test setup build build-asan bench install package clean

setup:
	@bash tools/setup-deps.sh

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

build-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

run: build
	./build/default/mirelle $(ARGS)

test: build build-asan
	ctest --preset default -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 ctest --preset asan -j $(JOBS)

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@python3 tools/bench_table.py build/bench $(BENCH_ARGS)

# `make install PREFIX=/usr DESTDIR=/tmp/root` installs the built game; DESTDIR is honoured as usual.
PREFIX ?= /usr/local
install: build
	cmake --install build/default --prefix $(PREFIX)

# A .deb of the built game in build/default (runtime dependencies read off the program).
package: build
	cd build/default && cpack -G DEB

clean:
	rm -rf build
