#!/usr/bin/env bash
# Builds libpng from Debian's source package (the version the game links, with Debian's
# patches) as a static library with the fuzzing flags, into DIR, so that the PNG target's
# coverage reaches inside the decoder: against the system library it sees only our own
# few branches. Adds the system's sources as deb-src when there is none (as root, like
# tools/setup-deps.sh). Nothing is done when DIR has the library.
set -euo pipefail
out="$(realpath -m "$1")"
[ -f "$out/lib/libpng16.a" ] && exit 0
work="$out/source"
rm -rf "$work" && mkdir -p "$work"
cd "$work"
if ! apt-get source --print-uris libpng1.6 >/dev/null 2>&1 && [ -f /etc/apt/sources.list.d/debian.sources ]; then
  # No source lines yet: the system's own sources, for source packages (a fresh machine).
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >/etc/apt/sources.list.d/mirelle2d-fuzz-src.sources
  apt-get update -qq
fi
apt-get source --download-only libpng1.6 >/dev/null
dpkg-source --no-check -x ./*.dsc tree >/dev/null
cd tree
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined"
CC=clang-16 CFLAGS="$flags" LDFLAGS="-fsanitize=address,undefined" \
  ./configure --quiet --disable-shared --enable-static --prefix="$out" >/dev/null
make -s -j "${JOBS:-4}" >/dev/null
make -s install >/dev/null
echo "libpng built with the fuzzing flags in $out"
