#!/usr/bin/env bash
# `make lint`: the committed rules, run. Every C++ file against .clang-format (check only, no
# rewrite), no SDL header in game code, engine classes declared only through platform/Forward.h,
# the layering of src/ (tools/layers.py: no upward include, no circle),
# and every source under src/ against .clang-tidy (the engine's naming rules on src/platform
# only), JOBS processes side by side (default: one a core), a file's clean result kept in a
# cache outside the checkout until the file, a header it includes, the flags or the rules
# change (tools/tidy.py; all of src/ takes about 21 CPU-minutes, nothing changed half a minute).
#     [JOBS=N] tools/lint.sh [BUILD_DIR]      (default build/default; its compile_commands.json is read)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
build="${1:-build/default}"

mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "lint: run clang-format -i on the files above" >&2
  exit 1
fi

game=(src/editor src/designs src/carousels src/economy src/menus src/texts src/bridge src/app)
if grep -rnE '#include[[:space:]]*[<"](SDL2/)?SDL' "${game[@]}" 2>/dev/null; then
  echo "lint: game code reaches SDL only through the engine (src/platform)" >&2
  exit 1
fi
if grep -rn '^namespace platform {' "${game[@]}" 2>/dev/null; then
  echo "lint: game headers take the engine's classes from platform/Forward.h, not their own declarations" >&2
  exit 1
fi

if ! python3 tools/layers.py; then
  echo "lint: src/ is layered as tools/layers.txt says (docs/architecture.md, \"Layers of the game\")" >&2
  exit 1
fi

[ -f "$build/compile_commands.json" ] || { echo "lint: no $build/compile_commands.json; run make build" >&2; exit 1; }
if ! python3 tools/tidy.py "$build" "${JOBS:-$(nproc)}"; then
  echo "lint: clang-tidy found the problems above (src/)" >&2
  exit 1
fi
echo "lint: ${#files[@]} files formatted, src/ clean under clang-tidy"
