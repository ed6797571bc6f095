#pragma once

#include <string>

namespace platform {

class Engine;

// The text the player copies and pastes. This one keeps it in the process (headless runs,
// where the harness reads and writes it); the desktop window puts the system's in its place.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text();  // "" when it holds no text
  virtual void setText(const std::string& text);

 private:
  std::string text_;
};

// The engine's clipboard: the one provided, else a process-local one made on first use.
Clipboard& clipboard(Engine& engine);

}  // namespace platform
