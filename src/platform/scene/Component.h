#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/task/Task.h"

namespace platform {

class Node;
struct ComponentClass;

// Base of every behaviour placed on a node. The tree calls, in this order for a loaded scene:
// awake() on every component (active or not), then onEnable() on the active ones, then
// start() on the active ones; start() of a component that is hidden at load runs before its
// first frame. Then update() once per frame while the node is active in the tree and the
// component enabled (and updating(), below). onDisable() runs at once when either of the
// first two stops being true.
// A component whose awake() or start() threw is inert: its checks refused its data, so it is
// never enabled, updated, drawn or called again (only onDestroy() still runs, to unregister it).
class Component {
 public:
  virtual ~Component() = default;

  Node& node() const { return *node_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;       // false for an inert component
  bool inert() const { return inert_; }  // awake() or start() threw
  std::string_view className() const;    // the registered class name
  const ComponentClass* componentClass() const { return class_; }

  virtual void awake() {}                                     // once, when the scene is created
  virtual void onEnable() {}                                  // became active and enabled
  virtual void start() {}                                     // once, after every component of the scene was created
  virtual void update() {}                                    // every frame while active and enabled
  virtual void onDisable() {}                                 // stopped being active or enabled
  virtual void onPause(bool /*paused*/) {}                    // the app went to the background / came back
  virtual void onDestroy() {}                                 // the node is being removed
  virtual void dumpState(nlohmann::json& /*out*/) const {}    // adds what a harness dump shows
  virtual void dumpSummary(nlohmann::json& /*top*/) const {}  // adds to the dump's top level (a manager's current menu)

  // Starts a waiting task owned by this component. It runs at once up to its first wait and
  // ends when this component is disabled, its node hidden, or it is destroyed.
  void startTask(std::string name, Task task);
  // Calls the registered operation `operation` (no argument) on this component after `delay`.
  void invoke(std::string operation, double delaySeconds);
  void cancelInvoke(std::string_view operation);

  // A component with nothing to do per frame for a while (a button that cannot react shows
  // one fixed look) leaves the frame's update walk, and comes back when something it shows
  // changes: thousands of them then cost the frame nothing, not even a look at each. On by
  // default. One brought back during the frame's updates gets its next update in the next
  // frame; one taken out gets none from then on.
  void setUpdating(bool on);
  bool updating() const { return updating_; }

 private:
  friend class Node;
  friend class SceneTree;
  friend class SceneLoader;
  Node* node_ = nullptr;
  const ComponentClass* class_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;  // onEnable ran and onDisable not yet
  bool awoken_ = false;
  bool started_ = false;
  bool inert_ = false;
  bool updating_ = true;
};

}  // namespace platform
