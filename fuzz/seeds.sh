#!/usr/bin/env bash
# Seeds each fuzz target's corpus with the game's own files: scenes, scripts, pictures,
# a store made by the game's schema, the bridge's real callback messages, design records,
# the language files, the privacy policy and a window's settings file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
corpus="$1"
mkdir -p "$corpus"/{fuzz_scene,fuzz_script,fuzz_png,fuzz_store,fuzz_host_callback,fuzz_design,fuzz_language,fuzz_privacy,fuzz_settings}
# Copies the files found under the given folders, named by their path so none collide.
seed() {
  local target="$1" pattern="$2"
  shift 2
  find "$@" -name "$pattern" -size -64k 2>/dev/null | while read -r f; do
    cp "$f" "$corpus/$target/$(realpath --relative-to="$root" "$f" | tr / _)"
  done
}
seed fuzz_scene '*.json' "$root/assets/scenes" "$root/assets/samples" "$root/tests/fixtures/scenes"
seed fuzz_script '*.txt' "$root/tests/scenarios"
seed fuzz_png '*.png' "$root/assets/samples"
seed fuzz_design '*.xml' "$root/tests/fixtures"
seed fuzz_language '*.xml' "$root/assets/resources/XML/Language" "$root/tests/fixtures/fuzz/language"
seed fuzz_privacy '*.xml' "$root/assets/resources" "$root/tests/fixtures/fuzz/privacy"
python3 - "$corpus" <<'PY'
import os, sqlite3, sys
corpus = sys.argv[1]
path = os.path.join(corpus, "fuzz_store", "store.sqlite")
if not os.path.exists(path):
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
    db.executemany("INSERT INTO entries VALUES (?, ?)",
                   [("Coins", 3000000000), ("language", "_eng"), ("dress02 FFFFFFFF", ""), ("Day", 2)])
    db.commit()
    db.close()
# The first byte picks the callback (see fuzz_host_callback.cpp), the rest is the message.
messages = [(0, "true"), (1, "Ready"), (2, "Ready#3"), (3, "NotReady#app_start"), (4, "Reward"),
            (5, "30"), (6, "1#dailyReward#30"), (7, "7#10#83"), (8, "05.03.2019 14:07:09"), (9, ""), (10, "")]
with open(os.path.join(corpus, "fuzz_settings", "settings.json"), "w") as f:
    f.write('{"width": 610, "height": 1084, "x": -20, "y": 40, "fullScreen": false, "volume": 0.5, '
            '"renderer": "auto", "log": true}\n')
for i, (index, text) in enumerate(messages):
    with open(os.path.join(corpus, "fuzz_host_callback", "seed%02d" % i), "wb") as f:
        f.write(bytes([index]) + text.encode())
PY
