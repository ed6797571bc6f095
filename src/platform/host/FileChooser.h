#pragma once

namespace platform {

// Lets the player pick a file from outside the game with the host's own dialog (the
// browser's file input). What is picked arrives later among the opened files (OpenedFiles),
// as a dropped file does, and goes through the same checks; nothing arrives when the player
// cancels. A host without such a dialog provides none (Engine::find returns null).
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual void choose() = 0;  // shows the dialog; call it from a tap's click
};

}  // namespace platform
