#pragma once

#include <vector>

// Which entries of a long grid the gallery's few cells show. The grid has `columns` entries
// a row, rows `rowHeight` layout units apart, scrolled down by `offset` units; the cells are
// a pool of whole rows (`cells` a multiple of `columns`), laid out by the scene as the
// grid's first rows. Cell c always shows an entry whose number is c modulo the pool size,
// from the first row the view reaches on, so a cell keeps its entry while the grid scrolls
// less than a row and only a row's worth of cells changes entry as a row goes by.
namespace gallery {

struct Placed {
  int entry = -1;   // the entry the cell shows, from 0; -1: the cell is not used
  float shift = 0;  // layout units the cell lies below its place in the scene
};

// One Placed per cell. `offset` below 0 counts as 0.
std::vector<Placed> place(int entries, int cells, int columns, float rowHeight, float offset);

// Rows of `columns` that `entries` fill.
int rowsFor(int entries, int columns);

}  // namespace gallery
