/*
 * Keeps clipboard text in memory and gives an engine this in-process clipboard when it has none
 * yet.
 */
#include "platform/host/Clipboard.h"

#include <memory>

#include "platform/Engine.h"

namespace platform {

std::string Clipboard::text() { return text_; }
void Clipboard::setText(const std::string& text) { text_ = text; }

Clipboard& clipboard(Engine& engine) {
  if (!engine.find<Clipboard>()) engine.provide(std::make_unique<Clipboard>());
  return *engine.find<Clipboard>();
}

}  // namespace platform
