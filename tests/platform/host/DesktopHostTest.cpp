/*
 * Tests how the desktop host stands in for a phone's share functions: it copies the picture into a
 * pictures folder under a name built from title, service and time, and merely logs calls it has no
 * action for. The fixture provides a small source file, a target folder that does not exist yet
 * and a fixed clock, so file names are predictable. A separate test covers how the pictures folder
 * is chosen from the environment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "../io/ScopedEnvironment.h"
#include "../io/TempFolder.h"
#include "../log/CapturedLog.h"
#include "platform/Error.h"
#include "platform/host/DesktopHost.h"

namespace platform {
namespace {

class DesktopHostTest : public ::testing::Test {
 protected:
  // The host copies bytes without decoding them, so a short fake is enough. The stream is a
  // temporary and closes at the end of the statement, which puts the bytes on disk before a test
  // shares the file.
  void SetUp() override { std::ofstream(picture_, std::ios::binary) << "\x89PNG picture"; }
  static std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that is missing reads as an empty string, so a comparison with the expected contents
    // fails.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testing_support::CapturedLog log_;
  testing_support::TempFolder temp_;
  std::filesystem::path picture_ = temp_ / "temp.png";
  // Not created here: sharing has to make the folder, and tests use its absence as proof that
  // nothing was copied.
  std::filesystem::path shared_ = temp_ / "Pictures";
  // Declared last because members are built in order and the host needs shared_. The clock always
  // gives the same second, which forces the name clash tested below.
  DesktopHost host_{shared_, std::nullopt, [] { return DateTime{2026, 12, 24, 7, 5, 9}; }};
};

TEST_F(DesktopHostTest, SharingCopiesThePictureUnderItsDateAndTimeNeverOverwriting) {
  // The same call twice within one second would give the same name, so the second copy gets " 2"
  // before the extension. The other service's name differs already and needs no number.
  host_.call("ShareToInstagram", {picture_.string(), "Mirelle 2D"});
  host_.call("ShareToInstagram", {picture_.string(), "Mirelle 2D"});
  host_.call("ShareToTwitter", {picture_.string(), "Mirelle 2D"});
  for (const char* name :
       {"Mirelle 2D Instagram 2026-12-24 07.05.09.png", "Mirelle 2D Instagram 2026-12-24 07.05.09 2.png",
        "Mirelle 2D Twitter 2026-12-24 07.05.09.png"}) {
    EXPECT_EQ(contentsOf(shared_ / name), "\x89PNG picture") << name;
  }
  ASSERT_EQ(log_.lines().size(), 3u);
  EXPECT_EQ(log_.lines()[2], "ShareToTwitter: copied " + picture_.string() + " to " +
                                 (shared_ / "Mirelle 2D Twitter 2026-12-24 07.05.09.png").string());
}

// The copy is for the user to share: readable as the umask allows, though the photo itself
// is the owner's only.
TEST_F(DesktopHostTest, TheSharedCopyFollowsTheUmaskNotThePrivatePhoto) {
  using std::filesystem::perms;
  std::filesystem::permissions(picture_, perms::owner_read | perms::owner_write);
  // The umask belongs to the whole process, so it is put back right after the call. With 022, a
  // new file's usual 0666 becomes 0644, while a copy that took over the photo's mode would be
  // 0600.
  const mode_t before = ::umask(022);
  host_.call("ShareToInstagram", {picture_.string(), "Mirelle 2D"});
  ::umask(before);
  EXPECT_EQ(
      std::filesystem::status(shared_ / "Mirelle 2D Instagram 2026-12-24 07.05.09.png").permissions() & perms::all,
      perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

TEST_F(DesktopHostTest, ATitleCannotLeadTheCopyOutOfThePicturesFolder) {
  // Each dot and slash of the title becomes an underscore: "../../" gives six and the slash before
  // x one more. The result starts with "picture" and stays a single file name.
  host_.call("ShareToTwitter", {picture_.string(), "../../etc/x"});
  EXPECT_TRUE(std::filesystem::exists(shared_ / "picture______etc_x Twitter 2026-12-24 07.05.09.png"));
}

TEST_F(DesktopHostTest, SharingWithoutAPictureOrWithWrongArgumentsThrows) {
  // First a picture that does not exist, then a call without its title. Both are refused before
  // the folder is made, as the last check shows.
  EXPECT_THROW(host_.call("ShareToTwitter", {(temp_ / "none.png").string(), "Mirelle 2D"}), PlatformError);
  EXPECT_THROW(host_.call("ShareToTwitter", {picture_.string()}), PlatformError);
  EXPECT_FALSE(std::filesystem::exists(shared_));
}

TEST_F(DesktopHostTest, OtherMethodsAreOnlyLogged) {
  host_.call("startAction", {"app_start"});
  host_.call("ShareToFacebook", {picture_.string(), "Mirelle 2D"});
  EXPECT_FALSE(std::filesystem::exists(shared_));
  // One line for each call, including the share to a service the host does not copy for.
  EXPECT_EQ(log_.lines().size(), 2u);
  EXPECT_NE(log_.lines()[0].find("startAction(\"app_start\")"), std::string::npos) << log_.lines()[0];
}

TEST(ResolvePicturesFolderTest, ReadsTheUserDirsFileElseUsesHomePictures) {
  testing_support::ScopedEnvironment environment{"HOME", "XDG_CONFIG_HOME"};
  testing_support::TempFolder temp;
  environment.set("HOME", temp / "home");
  // There is no user-dirs file yet, so the answer is Pictures under the home folder. The argument
  // is only the last resort.
  EXPECT_EQ(resolvePicturesFolder(temp / "data"), temp / "home/Pictures");

  std::filesystem::create_directories(temp / "home/.config");
  std::ofstream(temp / "home/.config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                      << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                      << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // The comment and the desktop entry are passed over, and $HOME inside the value is replaced by
  // the home folder.
  EXPECT_EQ(resolvePicturesFolder(temp / "data"), temp / "home/Bilder");

  // The file under home/.config still exists, so the new result shows that XDG_CONFIG_HOME goes
  // first. An absolute path is taken as it stands.
  environment.set("XDG_CONFIG_HOME", temp / "config");
  std::filesystem::create_directories(temp / "config");
  std::ofstream(temp / "config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/photos\"\n";
  EXPECT_EQ(resolvePicturesFolder(temp / "data"), "/srv/photos");

  // No home folder, or a relative one: never the folder the game was started from.
  for (const char* home : {"", "relative/home"}) {
    environment.set("HOME", home);
    // A relative config folder is ignored as well, so with no usable home either the result falls
    // back to Pictures under the data folder passed in.
    environment.set("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(resolvePicturesFolder(temp / "data"), temp / "data/Pictures") << home;
  }
}

}  // namespace
}  // namespace platform
