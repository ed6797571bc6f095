#pragma once

#include <vector>

class Menu;

// The player can change the look with a key or a control of the top row: one of `screens`
// is on screen with no popup over it, no chooser is open, no navigation waits and no
// purchase is being decided.
bool screenAtRest(const std::vector<Menu*>& screens);

// No chooser is open, no navigation waits and no purchase is being decided: the dice and the
// pins react only then.
bool editorAtRest();
