/*
 * Exercises DataFolder on a fresh temporary folder: plain file operations, refused names, writes
 * that fail or are killed midway, cleaning up after them, and file permissions. The central rule
 * is that a file holds either its old or its new content whole, never a mix. Some tests change
 * state of the whole process (a size limit, the umask, environment variables) or fork a child, so
 * that state has to be put back before later tests run.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "platform/Error.h"
#include "platform/io/DataFolder.h"

namespace platform {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class DataFolderTest : public ::testing::Test {
 protected:
  testing_support::TempFolder temp_;
  // Must be declared after temp_, whose path it takes: members are initialized in the order of
  // their declaration.
  DataFolder folder_{temp_.path()};
};

TEST_F(DataFolderTest, WritesReadsReplacesListsAndRemoves) {
  EXPECT_FALSE(folder_.exists("Save1.xml"));
  folder_.writeAll("Save1.xml", "<Girl>first</Girl>");
  folder_.writeAll("Save1.xml", "<Girl>second</Girl>");
  folder_.writeAll("lastDesign.xml", "<Girl/>");
  folder_.writeAll("Save1.png", std::vector<std::uint8_t>{0x89, 0x00, 0xff});

  EXPECT_TRUE(folder_.exists("Save1.xml"));
  EXPECT_EQ(folder_.readAll("Save1.xml"), bytesOf("<Girl>second</Girl>"));
  EXPECT_EQ(folder_.readAll("Save1.png"), (std::vector<std::uint8_t>{0x89, 0x00, 0xff}));
  // The list is sorted by byte value, so the capital S comes before the small l.
  EXPECT_EQ(folder_.list(), (std::vector<std::string>{"Save1.png", "Save1.xml", "lastDesign.xml"}));
  EXPECT_EQ(folder_.filePath("temp.png"), temp_.path() / "temp.png");

  folder_.remove("Save1.xml");
  folder_.remove("Save1.xml");  // already gone: no error
  EXPECT_FALSE(folder_.exists("Save1.xml"));
  EXPECT_EQ(folder_.list(), (std::vector<std::string>{"Save1.png", "lastDesign.xml"}));
}

TEST_F(DataFolderTest, ReadingAMissingFileNamesIt) {
  try {
    folder_.readAll("Save4.xml");
    FAIL() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find((temp_.path() / "Save4.xml").string()), std::string::npos) << error.what();
  }
}

// Every operation must refuse these names, not just writing. A ".." is refused anywhere in a name,
// so "Save1..xml" fails although it would stay in the folder.
TEST_F(DataFolderTest, RefusesNamesThatLeaveTheFolder) {
  const struct {
    const char* name;
    const char* why;
  } cases[] = {
      {"", "empty"},
      {"/etc/passwd", "absolute"},
      {"saves/Save1.xml", "separator"},
      {"..\\Save1.xml", ".."},
      {"a\\b", "separator"},
      {".", "folder itself"},
      {"..", ".."},
      {"Save1..xml", ".."},
  };
  for (const auto& c : cases) {
    try {
      folder_.writeAll(c.name, "x");
      ADD_FAILURE() << "accepted \"" << c.name << "\"";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
    }
    EXPECT_THROW(folder_.exists(c.name), PlatformError) << c.name;
    EXPECT_THROW(folder_.readAll(c.name), PlatformError) << c.name;
    EXPECT_THROW(folder_.remove(c.name), PlatformError) << c.name;
  }
  EXPECT_TRUE(folder_.list().empty());
}

// A file-size limit makes the write fail the way a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call returns an error instead.
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit is lowered; with the hard limit untouched, an ordinary process may raise
    // it again in the destructor.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // The limit is lifted before the signal's handler returns, so the signal's default action is
  // never in force together with the small limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST_F(DataFolderTest, AFailedWriteThrowsAndKeepsTheOldFile) {
  folder_.writeAll("Save2.png", "old thumbnail");
  {
    // The 100000 bytes below cannot fit in 4096. The inner block ends the limit, which holds for
    // the whole process, before the checks that follow.
    FileSizeLimit limit(4096);
    EXPECT_THROW(folder_.writeAll("Save2.png", std::vector<std::uint8_t>(100000, 7)), PlatformError);
  }
  EXPECT_EQ(folder_.readAll("Save2.png"), bytesOf("old thumbnail"));
  // Counts the directory's real entries rather than using list(), which leaves temporary files
  // out.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp_.path()), {}), 1) << "a temporary file was left";
}

// The child rewrites one file over and over, each version filled with one byte value, until
// it is killed. Whatever moment the kill hits, the file is one whole version.
TEST_F(DataFolderTest, AKilledWriterLeavesAWholeFile) {
  constexpr std::size_t kSize = 300 * 1024;
  folder_.writeAll("lastDesign.xml", std::vector<std::uint8_t>(kSize, 0));
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The version wraps from 255 to 0 and the loop has no end of its own: the child stops when it
    // is killed or when the pipe fails.
    for (std::uint8_t version = 1;; ++version) {
      folder_.writeAll("lastDesign.xml", std::vector<std::uint8_t>(kSize, version));
      // One byte per finished version tells the parent how far the child is. _exit skips the
      // destructors, which would otherwise remove the folder the parent still uses.
      if (::write(fds[1], &version, 1) != 1) ::_exit(2);
    }
  }
  ::close(fds[1]);
  std::uint8_t version = 0;
  // Waits for up to 20 finished versions before the kill. Should the child end early, read returns
  // 0 instead of blocking, since the parent has closed its own writing end.
  for (int i = 0; i < 20 && ::read(fds[0], &version, 1) == 1; ++i) {
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(fds[0]);

  const auto bytes = folder_.readAll("lastDesign.xml");
  ASSERT_EQ(bytes.size(), kSize);
  // Each version repeats a single byte value, so two different values would mean a mix of
  // versions.
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [&](std::uint8_t b) { return b == bytes[0]; }));
  EXPECT_EQ(folder_.list(), std::vector<std::string>{"lastDesign.xml"}) << "leftover temporary files are listed";
}

// The names writeAll gives its temporary files go; every other file, hidden or not, stays.
TEST_F(DataFolderTest, RemovesTheTemporaryFilesOfCutOffWritesAndNothingElse) {
  // The first three fit the pattern: a dot, a file name, ".tmp-" and six letters or digits. Each
  // of the others misses it in one point, such as no leading dot, three or seven characters at the
  // end, or no name before ".tmp-".
  for (const char* name :
       {".Save1.xml.tmp-Ab12Cd", ".lastDesign.xml.tmp-zzzzzz", ".temp.png.tmp-000000", "Save1.xml", ".hidden",
        "x.tmp-abcdef", ".Save2.xml.tmp-abc", ".Save2.xml.tmp-abcdefg", ".tmp-abcdef", ".Save3.xml.tmp-ab.cd!"}) {
    std::ofstream(temp_ / name) << "x";
  }
  // The name fits, but a folder is not a temporary file and must stay.
  std::filesystem::create_directory(temp_ / ".Save4.xml.tmp-abcdef");
  EXPECT_EQ(folder_.removeStaleTemporaries(), 3);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(temp_.path()))
    left.push_back(entry.path().filename().string());
  // A directory is iterated in no particular order, so the names are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{".Save2.xml.tmp-abc", ".Save2.xml.tmp-abcdefg", ".Save3.xml.tmp-ab.cd!",
                                      ".Save4.xml.tmp-abcdef", ".hidden", ".tmp-abcdef", "Save1.xml", "x.tmp-abcdef"}));
  EXPECT_EQ(folder_.removeStaleTemporaries(), 0);
}

// The game's data stays the owner's whatever the umask; files written to be shared get what
// the umask allows, as any program's new files do.
TEST_F(DataFolderTest, OwnerFilesArePrivateSharedFilesFollowTheUmask) {
  const DataFolder shared(temp_.path(), FileAccess::kShared);
  const auto modeOf = [&](const char* name) {
    return std::filesystem::status(temp_ / name).permissions() & std::filesystem::perms::all;
  };
  using std::filesystem::perms;
  // The umask belongs to the whole process; the earlier one is kept here and set again before the
  // checks.
  const mode_t before = ::umask(022);
  folder_.writeAll("Save1.xml", "record");
  shared.writeAll("Look.png", "picture");
  ::umask(027);
  shared.writeAll("Look 2.png", "picture");
  ::umask(before);
  EXPECT_EQ(modeOf("Save1.xml"), perms::owner_read | perms::owner_write);
  EXPECT_EQ(modeOf("Look.png"), perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  // New files start from 0666: umask 022 leaves 0644 for the first picture, and 027 leaves 0640
  // for this one.
  EXPECT_EQ(modeOf("Look 2.png"), perms::owner_read | perms::owner_write | perms::group_read);
}

// Each step adds a stronger source while the weaker ones stay set, so the order is option,
// MIRELLE_DATA_DIR, XDG_DATA_HOME, HOME. The first two name the folder itself; the last two name a
// base to which a subfolder is added.
TEST(ResolveDataFolderTest, TakesTheFirstGivenSourceAndCreatesTheFolder) {
  testing_support::ScopedEnvironment environment{"MIRELLE_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  testing_support::TempFolder temp;
  environment.set("HOME", temp / "home");
  EXPECT_EQ(resolveDataFolder(std::nullopt), temp / "home/.local/share/mirelle2d");
  environment.set("XDG_DATA_HOME", temp / "xdg");
  EXPECT_EQ(resolveDataFolder(std::nullopt), temp / "xdg/mirelle2d");
  environment.set("MIRELLE_DATA_DIR", temp / "env");
  EXPECT_EQ(resolveDataFolder(std::nullopt), temp / "env");
  EXPECT_EQ(resolveDataFolder((temp / "option").string()), temp / "option");
  for (const char* made : {"home/.local/share/mirelle2d", "xdg/mirelle2d", "env", "option"}) {
    EXPECT_TRUE(std::filesystem::is_directory(temp / made)) << made;
  }
}

}  // namespace
}  // namespace platform
