#include <gtest/gtest.h>

#include "platform/io/Resources.h"
#include "platform/text/FontFaces.h"

namespace platform {
namespace {

// A text scaled by an animation asks for a new pixel size nearly every frame; the faces of
// sizes no longer drawn are closed between layouts, the ones used last stay open.
TEST(FontFacesTest, FacesUsedLongestAgoAreClosedPastTheLimit) {
  const std::filesystem::path file = std::filesystem::path(MIRELLE_CONTENT_DIR) / "fonts" / "Comfortaa-Bold.ttf";
  FontFaces& faces = FontFaces::global();
  faces.closeUnused();
  TTF_Font* kept = faces.face(file, 30, 0);
  for (int size = 31; size < 31 + static_cast<int>(FontFaces::kMostOpen) * 2; ++size) {
    faces.face(file, size, 0);
    EXPECT_EQ(faces.face(file, 30, 0), kept) << "a face in use is found again, not reopened";
  }
  EXPECT_GT(faces.openCount(), FontFaces::kMostOpen) << "nothing is closed during a layout";
  faces.closeUnused();
  EXPECT_EQ(faces.openCount(), FontFaces::kMostOpen);
  EXPECT_EQ(faces.face(file, 30, 0), kept) << "the face used last stays open";
  EXPECT_EQ(faces.openCount(), FontFaces::kMostOpen);
}

}  // namespace
}  // namespace platform
