/*
 * Passes a component's state changes and requests on to the scene tree that holds it. Switching
 * enabled or updating makes the tree look again, while tasks and delayed calls go to the tree's
 * own task list.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Guard.h"
#include "platform/scene/SceneTree.h"

namespace platform {

// The flag is stored before the tree is told, so refreshLiveness already sees the new value.
// Outside a tree only the flag changes.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (node_ && node_->tree()) node_->tree()->refreshLiveness(*node_);
}

void Component::setUpdating(bool on) {
  if (updating_ == on) return;
  updating_ = on;
  if (node_ && node_->tree()) node_->tree()->updatingChanged();
}

bool Component::isActiveAndEnabled() const { return !inert_ && enabled_ && node_ && node_->activeInHierarchy(); }

std::string_view Component::className() const { return class_ ? std::string_view(class_->name) : "Component"; }

void Component::startTask(std::string name, Task task) {
  SceneTree* tree = node_ ? node_->tree() : nullptr;
  if (!tree || !isActiveAndEnabled()) {
    reportFailure(*this, name, "task not started: the component is not active in the scene");
    return;
  }
  tree->tasks().start(*this, std::move(name), std::move(task));
}

void Component::invoke(std::string operation, double delaySeconds) {
  SceneTree* tree = node_ ? node_->tree() : nullptr;
  if (!tree) {
    reportFailure(*this, operation, "scheduled call refused: the component is not in a scene");
    return;
  }
  // The due time is absolute on the engine clock: at time 12.0 a delay of 0.5 gives 12.5.
  tree->tasks().schedule(*this, std::move(operation), frameTime().time + delaySeconds);
}

void Component::cancelInvoke(std::string_view operation) {
  if (node_ && node_->tree()) node_->tree()->tasks().cancelScheduled(*this, operation);
}

}  // namespace platform
