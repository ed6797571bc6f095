/*
 * Asks the engine to exit, either from the Escape key polled each frame or from the "Close"
 * operation that scene bindings can call.
 */
#include "menus/CloseGame.h"

#include "bridge/Input.h"
#include "platform/Engine.h"
#include "platform/input/InputState.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<CloseGame> kCloseGame("CloseGame", [](auto& c) { c.op("Close", &CloseGame::Close); });

}  // namespace

void CloseGame::update() {
  if (Input::GetKeyDown(platform::kKeyEscape)) Close();
}

void CloseGame::Close() { platform::engine().requestExit(); }
