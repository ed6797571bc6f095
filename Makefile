# The two commands that matter: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test lint setup build build-asan bench soak install package clean web web-serve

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

test: build build-asan web
	ctest --preset default -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 ctest --preset asan -j $(JOBS)

# The game in a web browser (docs/web.md): its libraries are built once into a cache outside
# the checkout (tools/web/build-deps.sh), then the game into build/web/site; `make web-serve`
# serves it on http://127.0.0.1:$(PORT)/.
web: setup
	@prefix=$$(JOBS=$(JOBS) bash tools/web/build-deps.sh) && cmake --preset web -DMIRELLE_WEB_DEPS="$$prefix" >/dev/null
	@cmake --build --preset web -j $(JOBS)

PORT ?= 8032
WEB_HOST ?= 127.0.0.1
web-serve: web
	python3 tools/web/serve.py build/web/site --host $(WEB_HOST) --port $(PORT)

# clang-format (check only) over every C++ file and clang-tidy over src/: tools/lint.sh.
lint: build
	@JOBS=$(JOBS) bash tools/lint.sh build/default

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@python3 tools/bench_table.py build/bench $(BENCH_ARGS)

# The long runs, not part of `make test`, side by side (tools/soak.sh): 1,000 kills of the game
# over purchases and saves and 1,000 of a saving store writer, the UI monkey at 100,000 events,
# 100,000 content-service callbacks and 20,000 random host callbacks, the last four under the
# sanitizers; a table of their figures at the end.
soak: build build-asan
	@bash tools/soak.sh

# `make install PREFIX=/usr DESTDIR=/tmp/root` installs the built game; DESTDIR is honoured as usual.
PREFIX ?= /usr/local
install: build
	cmake --install build/default --prefix $(PREFIX)

# A .deb of the built game in build/default (runtime dependencies read off the program).
package: build
	cd build/default && cpack -G DEB

# Fuzzing (fuzz/, clang-16, libFuzzer; the PNG target against libpng built from Debian's
# source with the fuzzing flags, fuzz/libpng.sh). `make fuzz-replay` is CI's step: each target
# runs once over its seed corpus and the committed findings (tests/fixtures/fuzz/<target>/),
# no random inputs, so it is the same on any machine. `make fuzz SECONDS=N [SEED=S]` explores
# from a printed seed (a crash leaves its input in build/fuzz/: commit it as a finding).
# `make fuzz-long [RUNS=N] [LONG_SECONDS=S]` runs every target to RUNS executions (or S
# seconds), JOBS side by side (TARGETS= only those; WORKERS= processes a target on one corpus),
# and prints executions, edges and findings per target.
# AddressSanitizer's quarantine is kept small: with its default, the freed buffers of large
# pictures piled up towards the memory limit within seconds of PNG fuzzing.
SECONDS ?= 60
SEED ?=
RUNS ?= 10000000
LONG_SECONDS ?= 7200
.PHONY: fuzz-build fuzz-replay fuzz-long
fuzz-build: setup
	@bash fuzz/libpng.sh build/fuzz/libpng
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash fuzz/seeds.sh build/fuzz/corpus

fuzz-replay: fuzz-build
	@rm -rf build/fuzz/seeds && bash fuzz/seeds.sh build/fuzz/seeds
	@bash fuzz/replay.sh build/fuzz build/fuzz/seeds

fuzz: fuzz-build
	@bash fuzz/explore.sh build/fuzz $(SECONDS) $(SEED)

fuzz-long: fuzz-build
	@bash fuzz/long.sh build/fuzz $(RUNS) $(LONG_SECONDS) $(JOBS) $(SEED)

clean:
	rm -rf build
