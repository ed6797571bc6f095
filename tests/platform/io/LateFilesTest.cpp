/*
 * Checks how LateFiles decides whether a file still has to be waited for and when it asks a
 * folder's fetcher for it. A need (waitingFor) asks with soon set to true, a background fetch with
 * false, and arrived ends the wait. The fixture records the requests without delivering anything,
 * so the tests play the fetcher's part by writing the file and then reporting it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "platform/io/LateFiles.h"
#include "platform/io/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A late folder whose fetcher only notes what it was asked for, as the browser's does before
// the answer comes.
struct Fixture {
  Fixture() {
    fs::create_directories(folder);
    // The fetcher keeps a pointer to this fixture, so a Fixture must not be copied or moved.
    late.addFolder(folder, [this](const fs::path& file, bool soon) { asks.emplace_back(file, soon); });
  }
  void write(const fs::path& file) { std::ofstream(file) << "bytes"; }

  testing_support::TempFolder root;
  fs::path folder = root / "sprites";
  LateFiles late;
  std::vector<std::pair<fs::path, bool>> asks;
};

TEST(LateFilesTest, AMissingFileIsAskedForOnceAndWaitedForUntilItArrives) {
  Fixture f;
  const fs::path file = f.folder / "dress.png";
  EXPECT_TRUE(f.late.waitingFor(file));
  EXPECT_TRUE(f.late.waitingFor(f.folder / "." / "dress.png"));  // the same file, written otherwise
  ASSERT_EQ(f.asks.size(), 1u);
  EXPECT_EQ(f.asks[0], std::make_pair(file, true));
  EXPECT_EQ(f.late.waiting(), 1u);

  f.write(file);
  f.late.arrived(file);
  EXPECT_FALSE(f.late.waitingFor(file));
  EXPECT_EQ(f.late.waiting(), 0u);
  EXPECT_EQ(f.asks.size(), 1u);
}

TEST(LateFilesTest, FilesThereOrOutsideTheLateFoldersAreNeverWaitedFor) {
  Fixture f;
  f.write(f.folder / "shipped.png");
  f.write(f.root / "beside.png");
  // The path through ".." leads out of the late folder to root, so it counts as outside although
  // it begins with the folder's path.
  for (const fs::path& file : {f.folder / "shipped.png", f.root / "beside.png", f.root / "missing.png",
                               f.folder / ".." / "missing.png", f.folder}) {
    EXPECT_FALSE(f.late.waitingFor(file)) << file;
  }
  EXPECT_TRUE(f.asks.empty());
  EXPECT_FALSE(LateFiles().waitingFor(f.folder / "anything.png"));  // no late folders at all
}

TEST(LateFilesTest, TheBackgroundAsksForTheRestAndANeedLaterAsksAgainSoon) {
  Fixture f;
  f.write(f.folder / "there.png");
  EXPECT_TRUE(f.late.waitingFor(f.folder / "needed.png"));
  // Of these four only rest.png is asked for: one is there, one was asked for already and one lies
  // outside.
  f.late.fetchInBackground(
      {f.folder / "there.png", f.folder / "needed.png", f.folder / "rest.png", f.root / "out.png"});
  ASSERT_EQ(f.asks.size(), 2u);
  EXPECT_EQ(f.asks[1], std::make_pair(f.folder / "rest.png", false));
  EXPECT_EQ(f.late.waiting(), 1u);  // the rest is not waited for by anything

  f.late.fetchInBackground({f.folder / "rest.png"});  // asked already
  EXPECT_EQ(f.asks.size(), 2u);
  // The earlier request was only a background one, so a real need asks once more, now with soon
  // set.
  EXPECT_TRUE(f.late.waitingFor(f.folder / "rest.png"));
  ASSERT_EQ(f.asks.size(), 3u);
  EXPECT_EQ(f.asks[2], std::make_pair(f.folder / "rest.png", true));
}

TEST(LateFilesTest, AFetcherMayReportTheArrivalAtOnce) {
  testing_support::TempFolder root;
  LateFiles late;
  // The arrival is reported from inside waitingFor's own request, so the object is entered again
  // before that call returns, and the answer must already be false.
  late.addFolder(root.path(), [&](const fs::path& file, bool) {
    std::ofstream(file) << "bytes";
    late.arrived(file);
  });
  EXPECT_FALSE(late.waitingFor(root / "quick.png"));
  EXPECT_EQ(late.waiting(), 0u);
}

}  // namespace
}  // namespace platform
