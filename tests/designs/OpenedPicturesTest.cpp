/*
 * Checks the way from a picture file back to a look, in three stages: finding the code in PNG
 * bytes, reading outside files under a size limit and queueing them, and dropping files onto the
 * running scene. The PNGs are built in memory by one helper and then damaged at offsets found by
 * another, so each refusal has a known cause. The scene tests set their stored values before
 * loading, so that the scene starts with them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "designs/LookCodes.h"
#include "designs/PictureLookCode.h"
#include "platform/Error.h"
#include "platform/image/Png.h"
#include "platform/io/OpenedFiles.h"
#include "platform/store/MemoryStore.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using picturelook::Refusal;
using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kCode = "10C1G20800010000000000000000000006H";  // body03, dress01 (the committed table)

// The pixels are 4 x 4 with 4 bytes each, hence 64 bytes. Only the texts vary between calls, so
// they alone decide whether a look is found.
std::vector<std::uint8_t> picture(const platform::PngTexts& texts) {
  platform::Picture pixels{4, 4, std::vector<std::uint8_t>(64, 200)};
  return platform::encodePng(pixels, 3, texts);
}

// The byte offset of the first chunk of `type`.
std::size_t chunkAt(const std::vector<std::uint8_t>& png, const std::string& type) {
  // A chunk's type follows its 4-byte length, so stepping back 4 lands on the length field. The
  // search may run on into the data: "tEXtMirelle" picks the text chunk whose keyword begins that
  // way. The type must be present, as a failed search gives no usable offset.
  const std::string bytes(png.begin(), png.end());
  return bytes.find(type) - 4;
}

TEST(PictureLookCode, ReadsTheLookCodeTextAndRefusesEveryOtherFile) {
  const auto good = picture({{"Title", "mine"}, {kLookCodeKeyword, kCode}});
  auto flipped = good;  // a letter of the code changed under its chunk's checksum
  // The 8 skips length and type. A keyword of 17 characters and its zero byte fill data bytes 0 to
  // 17, so byte 20 is the third character of the code, and C (0x43) becomes B (0x42).
  flipped[chunkAt(flipped, "tEXtMirelle") + 8 + 20] ^= 1;
  auto cut = good;
  // Keeps the length, the type and only two bytes of the image data.
  cut.resize(chunkAt(cut, "IDAT") + 10);
  auto huge = good;  // a chunk length far past the end
  // Chunk lengths are stored high byte first, so this one now claims at least 0x7F000000 bytes.
  huge[chunkAt(huge, "IDAT")] = 0x7F;
  const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    Refusal refusal;
  };
  // The two bad codes passed to picture() sit in properly written chunks, so it is the code itself
  // that must be rejected. The flipped one fails at the chunk already.
  const std::vector<Case> cases = {
      {"a picture of the game", good, Refusal::none},
      {"a picture without texts", picture({}), Refusal::noLook},
      {"another program's texts", picture({{"Software", "paint"}}), Refusal::noLook},
      {"a damaged look code text", flipped, Refusal::damaged},
      {"a look code text that is no code", picture({{kLookCodeKeyword, "HELLO"}}), Refusal::damaged},
      {"a code with a letter changed", picture({{kLookCodeKeyword, "10C1G20800010000000000000000000006J"}}),
       Refusal::damaged},
      {"a picture cut off", cut, Refusal::notOpened},
      {"a chunk longer than the file", huge, Refusal::notOpened},
      {"a text file", text, Refusal::notOpened},
      {"nothing", {}, Refusal::notOpened},
  };
  for (const auto& c : cases) {
    const picturelook::Found found = picturelook::lookCodeOf(c.bytes);
    EXPECT_EQ(found.refusal, c.refusal) << c.name << ": " << found.reason;
    // A refusal must also leave the code empty, so that a caller cannot pick up a half-read one.
    EXPECT_EQ(found.code, c.refusal == Refusal::none ? kCode : "") << c.name;
  }
}

TEST(OpenedFiles, AnOutsideFileIsReadOnlyWhenItIsAFileWithinTheLimit) {
  const fs::path folder = testing_support::freshFolder("outside");
  std::ofstream(folder / "small") << "12345";
  // The limit is inclusive: five bytes pass with a limit of 5 and throw with 4.
  EXPECT_EQ(platform::readOutsideFile(folder / "small", 5).size(), 5u);
  EXPECT_THROW(platform::readOutsideFile(folder / "small", 4), platform::PlatformError);
  EXPECT_THROW(platform::readOutsideFile(folder / "missing", 100), platform::PlatformError);
  EXPECT_THROW(platform::readOutsideFile(folder, 100), platform::PlatformError);
  platform::OpenedFiles waiting;
  // Adds three more than the queue holds. The oldest ones stay and the late ones are dropped, so
  // after kMaxWaiting takes the queue is empty.
  for (std::size_t i = 0; i < platform::OpenedFiles::kMaxWaiting + 3; ++i) waiting.add(folder / std::to_string(i));
  for (std::size_t i = 0; i < platform::OpenedFiles::kMaxWaiting; ++i)
    EXPECT_EQ(waiting.take(), folder / std::to_string(i)) << "in the order they came";
  EXPECT_FALSE(waiting.take()) << "those beyond the limit were let go";
  fs::remove_all(folder);
}

TEST(OpenedPictures, ThePhotoDroppedPutsItsLookOnAgain) {
  TestEngine game;
  game.store().setInt("Motion", 0);
  game.load("GameScene");
  game.frames(1);
  testing_support::runScenario(game, "designs", "open_picture.txt");
}

// Each refused file shows its message in the player's language and changes nothing.
TEST(OpenedPictures, AFileThatCarriesNoGoodLookIsRefusedWithAMessageInThePlayersLanguage) {
  TestEngine game;
  game.store().setInt("Motion", 0);
  game.store().setString("language", "_de");
  const fs::path data = game.dataFolder();
  auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(data / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  auto damaged = picture({{kLookCodeKeyword, kCode}});
  // Here the damage hits the keyword, at data byte 4, where l becomes L. The file must still be
  // reported as damaged and not as a picture without a look.
  damaged[chunkAt(damaged, "tEXtMirelle") + 12] ^= 0x20;
  write("plain.png", picture({}));
  write("damaged.png", damaged);
  write("notes.png", {'n', 'o', 't', 'e', 's'});
  write("huge.png", picture({{kLookCodeKeyword, kCode}}));
  // The content is a good picture with a good code, so its size is the reason for the refusal.
  fs::resize_file(data / "huge.png", picturelook::kMaxBytes + 1);  // sparse: no disk used
  fs::create_directory(data / "folder.png");
  game.load("GameScene");
  game.frames(1);
  game.run("wait 1");
  // Taken before the first drop and compared after each one, so a change made by any refused file
  // would show.
  const std::string body = game.sprite("MainCustomGirl/MainStage/girlContainer");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain.png", "In diesem Bild steckt kein Look"},      {"damaged.png", "Der Look in diesem Bild ist kaputt"},
      {"notes.png", "Dieses Bild lässt sich nicht öffnen"},  {"huge.png", "Dieses Bild lässt sich nicht öffnen"},
      {"folder.png", "Dieses Bild lässt sich nicht öffnen"}, {"missing.png", "Dieses Bild lässt sich nicht öffnen"},
  };
  for (const auto& [file, message] : cases) {
    game.run("drop " + file + "\nwait 0.6");
    EXPECT_EQ(game.text("ExportNotice/Text"), message) << file;
    EXPECT_TRUE(game.active("MainCustomGirl")) << file;
    EXPECT_EQ(game.sprite("MainCustomGirl/MainStage/girlContainer"), body) << file;
    // The notice has to be gone before the next drop, or the next round could read the message of
    // the file before it.
    game.run("wait 3.5\nexpect popup none");  // the notice closes by itself
  }
}

}  // namespace
