/*
 * Works out, with no state kept between calls, which grid entry each pooled cell shows and how far
 * it moves.
 */
#include "designs/GalleryWindow.h"

#include <algorithm>
#include <cmath>

namespace gallery {

// Rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
int rowsFor(int entries, int columns) { return columns > 0 ? (std::max(entries, 0) + columns - 1) / columns : 0; }

std::vector<Placed> place(int entries, int cells, int columns, float rowHeight, float offset) {
  std::vector<Placed> out(static_cast<std::size_t>(std::max(cells, 0)));
  if (columns <= 0 || cells < columns || rowHeight <= 0) return out;
  const int poolRows = cells / columns;
  const int first = static_cast<int>(std::floor(std::max(offset, 0.0f) / rowHeight));
  for (int cell = 0; cell < poolRows * columns; ++cell) {
    const int poolRow = cell / columns;
    // The row at or after `first` that this pool row stands for.
    const int row = first + ((poolRow - first % poolRows) + poolRows) % poolRows;
    // With 3 columns, 4 pool rows and `first` 2, cell 1 is in pool row 0 and gets row 4: entry 13,
    // shifted by 4 row heights.
    const int entry = row * columns + cell % columns;
    if (entry < entries) out[static_cast<std::size_t>(cell)] = {entry, static_cast<float>(row - poolRow) * rowHeight};
  }
  return out;
}

}  // namespace gallery
