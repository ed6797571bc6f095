#!/usr/bin/env bash
# Installs the built game into a temporary root, starts the installed program headless from
# there with a bare environment (nothing of the checkout is reachable through it), validates the
# desktop entry and the metainfo (AppStream's pedantic hints included), then builds the .deb,
# checks its files and dependencies and runs Debian's lintian on it.
#     check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >/dev/null
game="$root/usr/games/mirelle"
[ -x "$game" ] || fail "no program at usr/games/mirelle"
if grep -qa -- "$(dirname "$build")" "$game"; then fail "the installed program names a build-tree path"; fi

# The installed game on its first scene, run from an unrelated folder with no MIRELLE_* settings.
cat > "$work/first.txt" <<'SCRIPT'
frames 2
screenshot first.png
dump first.json
SCRIPT
(cd "$work" && env -i HOME="$work/home" PATH=/usr/bin:/bin "$game" --headless --size 270x480 \
  --data "$work/data" --script "$work/first.txt" --out "$work/out") || fail "the installed game failed to start"
python3 - "$work/out/first.json" <<'PY' || fail "the installed game did not show its first scene"
import json, sys
dump = json.load(open(sys.argv[1]))
assert dump["scene"] == "Loading", dump["scene"]
bad = [l for l in dump["log"] if "not found" in l or "Can't" in l or "can't" in l]
assert not bad, bad
sprites = []
def walk(n):
    sprites.extend(c.get("sprite") for c in n.get("components", []) if c.get("sprite"))
    for child in n.get("children", []): walk(child)
for n in dump["nodes"]: walk(n)
assert sprites, "no sprite on the first scene"
PY
[ -s "$work/out/first.png" ] || fail "no screenshot"

share="$root/usr/share"
app=org.example.mirelle2d
desktop-file-validate "$share/applications/$app.desktop" || fail "desktop entry"
# Any hint at all fails, pedantic ones included: a software centre shows what passes cleanly.
hints=$(appstreamcli validate --no-net --pedantic "$share/metainfo/$app.metainfo.xml" | grep -E '^[IWEP]: ' || true)
[ -z "$hints" ] || fail "metainfo: $hints"
# One name for the component, its desktop entry and its icon.
grep -q "<id>$app</id>" "$share/metainfo/$app.metainfo.xml" || fail "the metainfo's id is not $app"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$share/metainfo/$app.metainfo.xml" ||
  fail "the metainfo does not launch $app.desktop"
grep -qx "Icon=$app" "$share/applications/$app.desktop" || fail "the desktop entry's icon is not $app"
# The software centre shows the README's pictures.
readme=$(dirname "$(dirname "$(cd "$(dirname "$0")" && pwd)")")/README.md
for picture in $(grep -o 'docs/screenshots/[a-z]*\.png' "$readme" | sort -u); do
  grep -q "/screenshots/$(basename "$picture")</image>" "$share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo has no screenshot for the README's $picture"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "icon $icon is not ${size}x${size}"
done
man -l "$share/man/man6/mirelle.6.gz" 2>&1 >/dev/null | grep . && fail "the man page has warnings"

# The .deb: its files, and runtime libraries only among its dependencies.
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null
deb=$(ls "$work"/pkg/mirelle2d_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for want in ./usr/games/mirelle ./usr/share/mirelle2d/assets/scenes/GameScene.json \
    ./usr/share/mirelle2d/content/sprites/manifest.json ./usr/share/mirelle2d/content/fonts/fonts.json \
    ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
    ./usr/share/man/man6/mirelle.6.gz ./usr/share/doc/mirelle2d/copyright ./usr/share/doc/mirelle2d/changelog.gz \
    ./usr/share/icons/hicolor/256x256/apps/$app.png; do
  grep -qxF "$want" <<<"$files" || fail "the package lacks $want"
done
depends=$(dpkg-deb -f "$deb" Depends)
# pugixml is linked in statically (Debian ships its static library), so it is no dependency.
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libsqlite3-0 libfribidi0; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
if grep -q -- "-dev" <<<"$depends"; then fail "Depends names a development package: $depends"; fi
# The fonts come from Debian's packages, not as copies.
if grep -qE '\.(ttf|ttc|otf)$' <<<"$files"; then fail "the package carries font files: $(grep -E '\.(ttf|ttc|otf)$' <<<"$files")"; fi
for fonts in fonts-comfortaa fonts-noto-core fonts-noto-cjk fonts-nanum; do
  grep -q "$fonts" <<<"$depends" || fail "Depends lacks $fonts: $depends"
done

# Debian's own checks: no error and no warning (info and pedantic tags are not counted).
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
  fail "lintian: $(cat "$work/lintian.txt")"
echo "check_install: installed game ran; $(wc -l <<<"$files") files in $(basename "$deb"); Depends: $depends"
