#include <gtest/gtest.h>

#include <set>

#include "designs/GalleryWindow.h"

namespace {

// Swept down a book of every size that matters, the cells show exactly the entries of the
// rows from the first one the view reaches, each cell keeping its entry's place modulo the
// pool, and each at its entry's row.
TEST(GalleryWindow, TheCellsShowTheRowsFromTheFirstInViewEachAtItsRow) {
  constexpr int kColumns = 3, kCells = 15, kPoolRows = 5;
  constexpr float kRow = 390;
  for (int entries : {0, 1, 3, 4, 14, 15, 16, 200}) {
    for (float offset = -100; offset < 80 * kRow; offset += 97) {
      SCOPED_TRACE("entries " + std::to_string(entries) + ", offset " + std::to_string(offset));
      const auto placed = gallery::place(entries, kCells, kColumns, kRow, offset);
      ASSERT_EQ(placed.size(), std::size_t(kCells));
      const int first = offset < 0 ? 0 : static_cast<int>(offset / kRow);
      std::set<int> expected, shown;
      for (int entry = first * kColumns; entry < (first + kPoolRows) * kColumns && entry < entries; ++entry)
        expected.insert(entry);
      for (int cell = 0; cell < kCells; ++cell) {
        const auto& p = placed[std::size_t(cell)];
        if (p.entry < 0) continue;
        shown.insert(p.entry);
        EXPECT_EQ(p.entry % kCells, cell) << "a cell keeps its place in the pool";
        EXPECT_FLOAT_EQ(static_cast<float>(cell / kColumns) * kRow + p.shift,
                        static_cast<float>(p.entry / kColumns) * kRow)
            << "at its entry's row";
      }
      EXPECT_EQ(shown, expected);
    }
  }
}

// A grid the cells cannot form leaves every cell unused rather than guessing.
TEST(GalleryWindow, CellsThatAreNotWholeRowsShowNothing) {
  struct Case {
    int cells, columns;
    float row;
  };
  for (const Case& c : {Case{2, 3, 390}, Case{15, 0, 390}, Case{15, 3, 0}, Case{0, 3, 390}}) {
    for (const auto& p : gallery::place(30, c.cells, c.columns, c.row, 0)) EXPECT_EQ(p.entry, -1);
  }
  EXPECT_EQ(gallery::rowsFor(0, 3), 0);
  EXPECT_EQ(gallery::rowsFor(7, 3), 3);
  EXPECT_EQ(gallery::rowsFor(200, 3), 67);
}

}  // namespace
