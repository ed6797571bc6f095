/*
 * Checks placeWindow, which takes a remembered window box and the displays of today and gives the
 * box to open. A table pins exact results for typical changes of monitor, a sweep over many
 * corners and sizes checks the rule that has to hold everywhere, and a last case covers an empty
 * display list. The display sets are constants shared by the table and the sweep.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/WindowPlace.h"

namespace platform {
namespace {

// Usable areas of the display sets a player may have from one run to the next (a panel at the
// top takes 27 points of the laptop).
const std::vector<DesktopBox> kLaptop{{0, 27, 1366, 741}};
const std::vector<DesktopBox> kFullHd{{0, 0, 1920, 1080}};
// The monitor starts at x 1366, exactly where the laptop ends, so a window can straddle the two
// without a gap. Their tops differ by the 27 points of the panel.
const std::vector<DesktopBox> kLaptopAndMonitorRight{{0, 27, 1366, 741}, {1366, 0, 2560, 1440}};
// The primary is listed first although it is not the leftmost; the second display covers x from
// -1280 to -1, so negative corners can be valid places.
const std::vector<DesktopBox> kMonitorLeftOfPrimary{{0, 0, 1920, 1080}, {-1280, 0, 1280, 1024}};
const std::vector<DesktopBox> kSmallScreen{{0, 0, 800, 600}};

struct PlaceCase {
  const char* name;
  DesktopBox remembered;
  const std::vector<DesktopBox>* displays;
  // Compared exactly, size included. Shrinking keeps the aspect and rounds down: 540 x 960 on the
  // laptop's 1366 x 741 gives height 741 and width 540 * 741 / 960 = 416, then x = (1366 - 416) /
  // 2 = 475. A window that is only moved keeps its size: 400 wide on the same display ends at x =
  // 1366 - 400 = 966.
  DesktopBox expected;
};

// Each row: a remembered place (frame of a 540x960-aspect window) against today's displays.
const PlaceCase kCases[] = {
    {"wholly on the display: kept", {100, 50, 400, 711}, &kFullHd, {100, 50, 400, 711}},
    {"on the second monitor, still there: kept", {2000, 100, 540, 960}, &kLaptopAndMonitorRight, {2000, 100, 540, 960}},
    {"second monitor unplugged, 51 px left showing: moved wholly on",
     {1315, 40, 400, 711},
     &kLaptop,
     {966, 40, 400, 711}},
    {"second monitor unplugged, nothing showing: centred on the primary, shrunk to fit",
     {2000, 100, 540, 960},
     &kLaptop,
     {475, 27, 416, 741}},
    {"under the top panel: moved down below it", {300, 0, 400, 700}, &kLaptop, {300, 27, 400, 700}},
    {"title bar above the screen: moved down", {200, -300, 400, 711}, &kFullHd, {200, 0, 400, 711}},
    {"past the bottom right corner: moved in", {1800, 900, 400, 711}, &kFullHd, {1520, 369, 400, 711}},
    {"on the monitor left of the primary: kept", {-1000, 20, 540, 960}, &kMonitorLeftOfPrimary, {-1000, 20, 540, 960}},
    {"hanging off the left monitor's outer edge: moved in",
     {-1500, 20, 540, 960},
     &kMonitorLeftOfPrimary,
     {-1280, 20, 540, 960}},
    {"straddling two monitors: onto the one that holds most of it",
     {1200, 100, 400, 711},
     &kLaptopAndMonitorRight,
     {1366, 100, 400, 711}},
    {"taller than the display, most of it shows: top-left corner on it",
     {0, 0, 700, 1000},
     &kSmallScreen,
     {0, 0, 700, 1000}},
    {"far taller than the display: centred on the primary, shrunk",
     {100, 100, 540, 1920},
     &kSmallScreen,
     {316, 0, 168, 600}},
    {"corrupt far-away corner: centred on the primary", {60000, -60000, 540, 960}, &kFullHd, {690, 60, 540, 960}},
};

TEST(WindowPlaceTest, RememberedPlacesOnTodaysDisplays) {
  for (const PlaceCase& c : kCases) {
    DesktopBox got = placeWindow(c.remembered, *c.displays);
    EXPECT_EQ(got, c.expected) << c.name << ": got {" << got.x << ", " << got.y << ", " << got.w << ", " << got.h
                               << "}";
  }
}

TEST(WindowPlaceTest, EveryPlaceEndsWithItsTitleBarAndMostOfItOnADisplay) {
  const std::vector<const std::vector<DesktopBox>*> sets{&kLaptop, &kFullHd, &kLaptopAndMonitorRight,
                                                         &kMonitorLeftOfPrimary, &kSmallScreen};
  for (const auto* displays : sets) {
    for (int x = -5000; x <= 5000; x += 250) {
      for (int y = -3000; y <= 3000; y += 250) {
        // The last size is taller than every display in the sets, and on the 800 x 600 screen at
        // most 480000 of its 2073600 pixels could show, so it passes there only if it is shrunk.
        for (DesktopBox size : {DesktopBox{0, 0, 400, 711}, DesktopBox{0, 0, 540, 960}, DesktopBox{0, 0, 1080, 1920}}) {
          DesktopBox got = placeWindow({x, y, size.w, size.h}, *displays);
          bool titleOnADisplay = false;
          for (const DesktopBox& d : *displays) {
            // The left and top edges belong to the display, the right and bottom ones do not: x
            // 1366 lies on the monitor, not on the laptop.
            bool cornerIn = got.x >= d.x && got.x < d.x + d.w && got.y >= d.y && got.y < d.y + d.h;
            // Measured from the window's own corner, which is valid only when that corner is on
            // the display. Otherwise both lengths can be negative and their product positive, so
            // the result is used together with cornerIn.
            long long shownW = std::min(got.x + got.w, d.x + d.w) - got.x;
            long long shownH = std::min(got.y + got.h, d.y + d.h) - got.y;
            // Doubling the visible area avoids a division. One display must hold both the corner
            // and more than half of the window; a corner on one and the bulk on another does not
            // count.
            titleOnADisplay = titleOnADisplay || (cornerIn && 2 * shownW * shownH > 1LL * got.w * got.h);
          }
          EXPECT_TRUE(titleOnADisplay) << "remembered at " << x << ", " << y << " size " << size.w << "x" << size.h
                                       << ": placed at " << got.x << ", " << got.y << " " << got.w << "x" << got.h;
        }
      }
    }
  }
}

TEST(WindowPlaceTest, NoDisplayKnownKeepsTheRememberedPlace) {
  // With nothing to fit to, the box comes back unchanged, however small.
  EXPECT_EQ(placeWindow({5, 6, 7, 8}, {}), (DesktopBox{5, 6, 7, 8}));
}

}  // namespace
}  // namespace platform
