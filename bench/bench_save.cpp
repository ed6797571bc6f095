// How long a save holds up the frame that asks for it: the store's save() of a purchase (the
// coins and the look bought) to a store file in a fresh folder on the disk, 200 saves timed
// one by one, and the longest of them is the figure. With the store free, the floor is the
// same transaction written with SQLite directly under the store's durability settings. With
// the store locked (another connection holds an exclusive transaction, as a second program
// would), each save must give up at once and leave its writes in memory for
// the frame loop to try again. The disk's syncs are not in a save: they come with
// makeDurable(), when the app goes to the background, timed on its own after each 10 saves.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"
#include "support/Goal.h"
#include "support/Processes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSaves = 200;
constexpr double kGoalMs = 5;  // "a few milliseconds": a third of a 60 Hz frame
// Going to the background: well within what a phone lets an app take before it counts as hung.
constexpr double kDurableGoalMs = 100;

struct Took {
  double longestMs = 0;
  double medianMs = 0;
};

double millisecondsOf(const std::function<void()>& work) {
  const auto begin = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

Took longestAndMedian(std::vector<double> took) {
  std::sort(took.begin(), took.end());
  return {took.back(), took[took.size() / 2]};
}

// kSaves calls of save(i), each timed alone.
Took timeSaves(const std::function<void(int)>& save) {
  std::vector<double> took;
  for (int i = 0; i < kSaves; ++i) took.push_back(millisecondsOf([&] { save(i); }));
  return longestAndMedian(std::move(took));
}

void buy(platform::SqliteStore& store, int i) {
  store.setInt("Coins", 200 - i);
  store.setString("makeup" + std::to_string(i) + " FFFFFFFF", "");
}

void exec(sqlite3* db, const std::string& sql) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

// The same purchase as one plain transaction on a connection set up as the store sets up its own.
Took timePlainSqlite(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  exec(db, "PRAGMA journal_mode=WAL");
  exec(db, "PRAGMA synchronous=NORMAL");
  sqlite3_wal_autocheckpoint(db, 0);
  exec(db, "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
  const Took took = timeSaves([&](int i) {
    exec(db, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO entries VALUES ('Coins', " + std::to_string(200 - i) +
                 "); INSERT OR REPLACE INTO entries VALUES ('makeup" + std::to_string(i) + " FFFFFFFF', ''); COMMIT");
  });
  sqlite3_close(db);
  return took;
}

void BM_SaveWithTheStoreFree(benchmark::State& state) {
  const fs::path folder = bench::freshFolder("mirelle-bench-save");
  Took saves, plain;
  bool saved = true;
  for (auto _ : state) {
    platform::SqliteStore store(folder / platform::kStoreFileName);
    saves = timeSaves([&](int i) {
      buy(store, i);
      saved = store.save() && saved;
    });
    plain = timePlainSqlite(folder / "plain.sqlite");
  }
  if (!saved) return bench::refuse(state, "a save, store free", "a save failed");
  state.counters["median_ms"] = saves.medianMs;
  state.counters["floor_median_ms"] = plain.medianMs;
  bench::reportGoal(state, "longest of 200 saves of a purchase, store free (floor: the same SQLite transaction)", "ms",
                    saves.longestMs, kGoalMs, plain.longestMs);
}
BENCHMARK(BM_SaveWithTheStoreFree)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SaveWithTheStoreLocked(benchmark::State& state) {
  const fs::path folder = bench::freshFolder("mirelle-bench-save-locked");
  const fs::path file = folder / platform::kStoreFileName;
  Took saves;
  bool anySaved = false;
  platform::log().setEcho(false);  // every refused save is logged
  for (auto _ : state) {
    platform::SqliteStore store(file);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    exec(other, "BEGIN EXCLUSIVE");
    saves = timeSaves([&](int i) {
      buy(store, i);
      anySaved = store.save() || anySaved;
    });
    exec(other, "ROLLBACK");
    sqlite3_close(other);
  }
  platform::log().clearLines();
  if (anySaved) return bench::refuse(state, "a save, store locked", "the other connection did not hold the lock");
  state.counters["median_ms"] = saves.medianMs;
  bench::reportGoal(state, "longest of 200 saves of a purchase, store locked by another connection", "ms",
                    saves.longestMs, kGoalMs);
}
BENCHMARK(BM_SaveWithTheStoreLocked)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MakeDurableAfterTenSaves(benchmark::State& state) {
  constexpr int kRounds = 20, kSavesARound = 10;
  const fs::path folder = bench::freshFolder("mirelle-bench-durable");
  Took syncs;
  bool synced = true;
  for (auto _ : state) {
    platform::SqliteStore store(folder / platform::kStoreFileName);
    std::vector<double> took;
    for (int round = 0, purchase = 0; round < kRounds; ++round) {
      for (int i = 0; i < kSavesARound; ++i, ++purchase) {
        buy(store, purchase);
        store.save();
      }
      took.push_back(millisecondsOf([&] { synced = store.makeDurable() && synced; }));
    }
    syncs = longestAndMedian(std::move(took));
  }
  if (!synced) return bench::refuse(state, "the sync of 10 saves", "makeDurable failed");
  state.counters["median_ms"] = syncs.medianMs;
  bench::reportGoal(state, "longest sync of 10 saved purchases into the file (the app going to the background)", "ms",
                    syncs.longestMs, kDurableGoalMs);
}
BENCHMARK(BM_MakeDurableAfterTenSaves)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
