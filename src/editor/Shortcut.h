#pragma once

// Ctrl+`key` (with Shift when `shift`, else without) went down this frame. A modifier that
// went down or up in the same frame counts as held: a quick press can bring all four events
// between two frames.
bool ctrlShortcut(int key, bool shift);
