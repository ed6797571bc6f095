/*
 * Checks plain, byte and background loading through a Resources object that searches two real
 * folders, content first and assets second. Tests write files with put() and ask for them again:
 * text by a path below a root's resources folder without extension, find() and loadBytes() by the
 * whole path below a root. Background loads return a request that finished() polls until it is
 * done.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "platform/Error.h"
#include "platform/io/Resources.h"

namespace platform {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void put(const std::filesystem::path& root, const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << text;
  }

  testing_support::TempFolder temp_;
  std::filesystem::path content_ = temp_ / "content";
  std::filesystem::path assets_ = temp_ / "assets";
  // Members are built in declaration order, so temp_ must stay first and resources_ last; on
  // teardown the loader goes before its folder is removed.
  Resources resources_{{content_, assets_}};
};

TEST_F(ResourcesTest, FindsTextInRootOrderThenExtensionOrder) {
  put(assets_, "resources/XML/Language/Language_eng.xml", "<root>assets</root>");
  put(content_, "resources/XML/Language/Language_eng.txt", "content txt");
  put(assets_, "resources/privacy_policy.json", "{}");
  put(assets_, "resources/privacy_policy.xml", "<resources/>");

  // Root order outranks extension order: the .txt in content beats the .xml in assets, while
  // within one root .xml beats .json.
  EXPECT_EQ(resources_.loadText("XML/Language/Language_eng"), "content txt");
  EXPECT_EQ(resources_.loadText("privacy_policy"), "<resources/>");
  EXPECT_EQ(resources_.loadText("XML/Language/Language_xx"), std::nullopt);
}

TEST_F(ResourcesTest, LoadsAnyFileUnderARoot) {
  // The explicit length 5 keeps the final zero byte, which a plain C string would lose.
  put(assets_, "sprites/clear_texture.png", std::string("\x89PNG\0", 5));
  EXPECT_EQ(resources_.find("sprites/clear_texture.png"), assets_ / "sprites/clear_texture.png");
  EXPECT_EQ(resources_.loadBytes("sprites/clear_texture.png"), (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0}));
  EXPECT_EQ(resources_.find("sprites/none.png"), std::nullopt);
  EXPECT_THROW(resources_.loadBytes("sprites/none.png"), PlatformError);
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRoots) {
  put(temp_.path(), "resources/secret.xml", "outside");
  for (const char* path : {"../resources/secret", "/etc/passwd", "XML/../../secret", ""}) {
    EXPECT_THROW(resources_.loadText(path), PlatformError) << path;
    EXPECT_THROW(resources_.find(path), PlatformError) << path;
    // The refusal is thrown by the call itself, not reported through the request.
    EXPECT_THROW(resources_.loadTextAsync(path), PlatformError) << path;
  }
}

std::shared_ptr<ResourceRequest> finished(std::shared_ptr<ResourceRequest> request) {
  while (!request->isDone()) std::this_thread::yield();  // the frame loop polls the same way
  return request;
}

TEST_F(ResourcesTest, LoadsTextInTheBackground) {
  const std::string big(200 * 1024, 'p');
  put(assets_, "resources/privacy_policy.xml", big);

  const auto present = finished(resources_.loadTextAsync("privacy_policy"));
  EXPECT_EQ(present->text(), big);
  EXPECT_EQ(present->progress(), 1.0f);

  const auto absent = finished(resources_.loadTextAsync("missing"));
  EXPECT_EQ(absent->text(), std::nullopt);
  EXPECT_EQ(absent->progress(), 1.0f);
}

TEST_F(ResourcesTest, ARequestDroppedBeforeItFinishesIsSafe) {
  put(assets_, "resources/privacy_policy.xml", std::string(1 << 20, 'p'));
  // Each returned pointer is dropped at once, while the read of the 1 MiB file may still be
  // running.
  for (int i = 0; i < 20; ++i) resources_.loadTextAsync("privacy_policy");
}

}  // namespace
}  // namespace platform
