#pragma once

#include "platform/Forward.h"

// The purchase dialog shows an item in a box of its own, with its second picture (a print,
// jewels) drawn in place over it. Both are framed together: the bounds of the two contents
// fill the box at one scale, in proportion and centred, so a print that reaches past the
// item (an earring's pendant) stays inside the box. The item's node takes the rectangle of
// its content (the picture fits its content to its node); the second picture's node takes
// that of the whole canvas, under the item's node.
//  - `box`: the item node's rectangle as the scene lays it out, which this replaces;
//  - `printShown`: false when the second picture is the clear picture, framed as no print.
void frameItemWithPrint(platform::Image& item, platform::Image& print, bool printShown,
                        const platform::RectTransform& box);
