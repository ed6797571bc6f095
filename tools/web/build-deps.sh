#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, SDL2_ttf with FreeType, SDL2_mixer with WAV
# only, libpng, zlib, SQLite, FriBidi, pugixml; nlohmann's headers copied) from Debian's source
# packages with Debian's emscripten, once, into a cache outside the checkout:
#   ${MIRELLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mirelle2d-web}/<key>
# The key is made of emscripten's version, every source package's version, the compiler flags
# and this script, so a new version or new flags build a new prefix and an unchanged set is
# reused at once. Prints the prefix.
# Emscripten's own ports download from outside and are never used.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
export NODE_PATH=/usr/share/nodejs
JOBS="${JOBS:-2}"
sources=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-mixer sqlite3 fribidi pugixml)
cache="${MIRELLE_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/mirelle2d-web}"

log() { echo "web deps: $*" >&2; }

# apt-get source needs deb-src entries for the suites the machine installs from.
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/mirelle2d-web-src.sources
  if apt-cache showsrc libsdl2 2>/dev/null | grep '^Version:' >/dev/null; then return; fi
  if [ "$(id -u)" -ne 0 ]; then
    log "apt-get source needs a deb-src entry; add one for your mirror (as root: bash $0)"
    exit 1
  fi
  log "adding deb-src entries ($list)"
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    case "$file" in *mirelle2d-web-src*) continue ;; esac
    # Only Debian's own entries: every deb stanza copied as deb-src.
    awk 'BEGIN{RS=""; ORS="\n\n"} /Types: *deb/ && /debian/ {sub(/Types: *deb/, "Types: deb-src"); print}' "$file"
  done >"$list"
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | grep debian | sed 's/^deb /deb-src /' >>"$list.tmp" || true
    if [ -s "$list.tmp" ]; then mv "$list.tmp" /etc/apt/sources.list.d/mirelle2d-web-src.list; else rm -f "$list.tmp"; fi
  fi
  apt-get update -qq
}

version_of() { apt-cache showsrc "$1" | awk '/^Version:/{print $2}' | sort -V | tail -1; }

# Exceptions are the WebAssembly instructions (-fwasm-exceptions), not emscripten's JavaScript
# emulation: every library of one program must be built the same way, and the emulation wraps
# each call that may throw in a call out to JavaScript.
flags="-O2 -fwasm-exceptions"

ensure_deb_src
# The whole version text is read before its first line is taken: a reader that stops early
# breaks emcc's pipe, and with pipefail the set-up failed now and then.
emcc_version="$(emcc --version)"
key_text="emscripten ${emcc_version%%$'\n'*} flags=$flags"
for s in "${sources[@]}"; do key_text+=" $s=$(version_of "$s")"; done
key_text+=" nlohmann=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)"
key_text+=" script=$(sha256sum "$0" | cut -c1-16)"
key="$(echo "$key_text" | sha256sum | cut -c1-16)"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log "building into $prefix ($key_text)"
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9  # two builds at once wait for each other, the second then finds the prefix made
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"

fetch() {  # unpacks the source package $1 and prints its folder
  (apt-get source -qq "$1" >/dev/null 2>&1 || apt-get source "$1" >&2)
  find . -maxdepth 1 -mindepth 1 -type d -name "$2*" -print -quit
}

export CFLAGS="$flags" CXXFLAGS="$flags"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
cm() {  # configure, build and install one CMake project from folder $1
  local src="$1"
  shift
  emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$src.log" 2>&1 || { tail -30 "$src.log" >&2; exit 1; }
  cmake --build "$src/build-web" -j "$JOBS" >>"$src.log" 2>&1 || { tail -30 "$src.log" >&2; exit 1; }
  cmake --install "$src/build-web" >>"$src.log" 2>&1 || { tail -30 "$src.log" >&2; exit 1; }
}

log "zlib"
src=$(fetch zlib zlib)
(cd "$src" && emconfigure ./configure --static --prefix="$prefix" >../zlib.log 2>&1 &&
  emmake make -j "$JOBS" libz.a >>../zlib.log 2>&1 && emmake make install >>../zlib.log 2>&1) ||
  { tail -30 zlib.log >&2; exit 1; }

log "libpng"
cm "$(fetch libpng1.6 libpng)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"

log "freetype"
cm "$(fetch freetype freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"

log "SDL2"
cm "$(fetch libsdl2 libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
# SDL's pkg-config file names emscripten's sysroot; the game's build reads its own prefix.
sed -i "s|^prefix=.*|prefix=$prefix|" "$prefix/lib/pkgconfig/sdl2.pc"

log "SDL2_ttf"
cm "$(fetch libsdl2-ttf libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"

log "SDL2_mixer"
cm "$(fetch libsdl2-mixer libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON

# The static SDL2_ttf and SDL2_mixer install no pkg-config file; the game's build finds them by one.
cat >"$prefix/lib/pkgconfig/SDL2_ttf.pc" <<PC
prefix=$prefix
Name: SDL2_ttf
Description: SDL2_ttf for the browser build
Version: $(version_of libsdl2-ttf | cut -d+ -f1)
Requires: sdl2
Libs: -L\${prefix}/lib -lSDL2_ttf -lfreetype -lpng16 -lz
Cflags: -I\${prefix}/include/SDL2
PC
cat >"$prefix/lib/pkgconfig/SDL2_mixer.pc" <<PC
prefix=$prefix
Name: SDL2_mixer
Description: SDL2_mixer (WAV) for the browser build
Version: $(version_of libsdl2-mixer | cut -d+ -f1)
Requires: sdl2
Libs: -L\${prefix}/lib -lSDL2_mixer
Cflags: -I\${prefix}/include/SDL2
PC

log "SQLite"
src=$(fetch sqlite3 sqlite3)
# The amalgamation is made natively (it needs tclsh; gcc takes none of the browser's flags), then
# compiled for the browser. No threads, and no write-ahead log: it needs shared memory, the
# rollback journal does not.
(cd "$src" && mkdir -p native && cd native && CFLAGS=-O2 ../configure >../../sqlite.log 2>&1 &&
  make -j "$JOBS" sqlite3.c >>../../sqlite.log 2>&1) || { tail -30 sqlite.log >&2; exit 1; }
emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL=1 -DSQLITE_OMIT_LOAD_EXTENSION=1 \
  -c "$src/native/sqlite3.c" -o sqlite3.o
emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
cp "$src/native/sqlite3.h" "$src/native/sqlite3ext.h" "$prefix/include/"

log "FriBidi"
src=$(fetch fribidi fribidi)
(cd "$src" && emconfigure ./configure --host=wasm32 --prefix="$prefix" --disable-shared --enable-static \
  --disable-docs >../fribidi.log 2>&1 && emmake make -j "$JOBS" -C lib install >>../fribidi.log 2>&1 &&
  emmake make install-pkgconfigDATA >>../fribidi.log 2>&1) || { tail -30 fribidi.log >&2; exit 1; }

log "pugixml"
cm "$(fetch pugixml pugixml)" -DPUGIXML_BUILD_TESTS=OFF

log "nlohmann json (headers)"
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
sed -i "s|/usr/include|$prefix/include|g" "$prefix"/share/cmake/nlohmann_json/*.cmake

echo "$key_text" >"$prefix/.complete"
cd "$cache"
rm -rf "$work"
log "done: $prefix"
echo "$prefix"
