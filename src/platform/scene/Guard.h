#pragma once

#include <exception>
#include <string_view>

namespace platform {

class Component;

// Logs a failure of a component call, naming the component, its node and the call.
void reportFailure(const Component& component, std::string_view call, std::string_view what);

// Runs one component call (creation, start, frame, event, task step); an exception ends
// that call only: it is logged and the game goes on with what the call changed so far.
// Returns false when the call threw.
template <class F>
bool guarded(const Component& component, std::string_view call, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    reportFailure(component, call, e.what());
  } catch (...) {
    reportFailure(component, call, "unknown exception");
  }
  return false;
}

}  // namespace platform
