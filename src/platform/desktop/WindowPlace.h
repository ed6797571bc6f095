#pragma once

#include <span>

namespace platform {

// A rectangle on the desktop, in points: top-left corner and size.
struct DesktopBox {
  int x = 0, y = 0, w = 0, h = 0;

  bool operator==(const DesktopBox&) const = default;
};

// Where a window remembered at `remembered` (its frame, title bar on top) opens among today's
// displays (their usable areas, the primary first). Displays come and go between runs, so:
// - on the display it overlaps most, a window that fits is moved just enough to lie wholly on it;
// - one larger than that display keeps its top-left corner on it (so its title bar can be
//   grabbed) while more than half of it shows there;
// - otherwise (no display under it, or too little of it would show) it is centred on the
//   primary display, shrunk with its aspect kept to fit there.
// With no display known, the remembered place is kept.
DesktopBox placeWindow(const DesktopBox& remembered, std::span<const DesktopBox> displays);

}  // namespace platform
