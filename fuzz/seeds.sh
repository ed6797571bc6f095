#!/usr/bin/env bash
# Seeds each fuzz target's corpus with the game's own files: scenes, scripts, pictures,
# stores (fresh, played, with a write-ahead log, in the older journal mode, of other shapes,
# another program's), the bridge's real callback messages, design records, the language
# files, the privacy policy and a window's settings file.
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
stores = os.path.join(corpus, "fuzz_store")
table = "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"
played = [("Coins", 40), ("dress02 FFFFFFFF", ""), ("makeup05 FFB0C4DE", ""), ("Day", 3),
          ("Reward", "01.01.2027 09:30:00"), ("language", "_eng"), ("Flag", "eng"), ("Audio", 1),
          ("Save1", 1), ("LastDesign", 1), ("Tutorial", ""), ("VisitPage", 0), ("https://example.com/a", 1)]
# A store file as SQLite leaves it; with keep_log, the write-ahead log of the last writes
# (not yet copied into the file) follows the file's bytes, as the store target reads it.
def store(name, statements, rows=(), journal="WAL", keep_log=False):
    path = os.path.join(stores, name)
    if os.path.exists(path):
        return
    scratch = path + ".making"
    for leftover in (scratch, scratch + "-wal", scratch + "-shm"):
        if os.path.exists(leftover):
            os.remove(leftover)
    db = sqlite3.connect(scratch)
    db.execute("PRAGMA journal_mode=" + journal)
    for statement in statements:
        db.execute(statement)
    db.commit()
    if keep_log:
        db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
        db.execute("PRAGMA wal_autocheckpoint=0")
    if rows:
        db.executemany("INSERT OR REPLACE INTO entries VALUES (?, ?)", rows)
    db.commit()
    if not keep_log:
        db.close()  # copies the log into the file
    with open(scratch, "rb") as f:
        data = f.read()
    if keep_log:
        with open(scratch + "-wal", "rb") as f:
            data += f.read()
        db.close()
    for leftover in (scratch, scratch + "-wal", scratch + "-shm"):
        if os.path.exists(leftover):
            os.remove(leftover)
    with open(path, "wb") as f:
        f.write(data)
store("store.sqlite", [table], [("Coins", 3000000000), ("language", "_eng"), ("dress02 FFFFFFFF", ""), ("Day", 2)],
      journal="DELETE")
store("fresh.sqlite", [table])
store("played.sqlite", [table], played)
store("played-with-log.sqlite", [table, "INSERT INTO entries VALUES ('Coins', 200)"], played, keep_log=True)
store("rollback-journal.sqlite", [table], played, journal="DELETE")
store("rowid-table.sqlite", ["CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value)"], played)
store("text-values.sqlite", ["CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value TEXT)"], played)
store("foreign.sqlite", ["CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)",
                         "INSERT INTO notes (text) VALUES ('not a store of the game')"])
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
