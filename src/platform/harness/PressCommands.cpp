/*
 * Gives scripts two ways to act on the scene. press goes through real input: it finds the button,
 * looks for a reason a finger would miss it, taps its centre and checks that the click count
 * changed. call bypasses input and runs an operation directly on a component. Both report trouble
 * as CommandFailure, to which Harness::run adds the script line.
 */
#include "platform/Engine.h"
#include "platform/harness/Handlers.h"
#include "platform/harness/Harness.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "platform/scene/SendMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventDispatcher.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Raycast.h"

// `press` and `call`: a button pressed as a finger would, an operation called by name.
namespace platform::handlers {

namespace {

std::string named(const std::string& path) { return "'" + path + "'"; }

// Why a finger on the button's centre would not reach it, or "" when it would.
std::string whyUnreachable(Harness& h, const std::string& path, const Button& button, Vec2 centre) {
  // The first reason found is the one reported, so the order matters: the button's own state, then
  // engine-wide blocks, then what lies over it.
  const Node& node = button.node();
  if (!node.activeInHierarchy()) return named(path) + " is hidden";
  if (!button.enabled()) return named(path) + " has its button switched off";
  if (!button.interactable()) return named(path) + " is not interactable";
  if (!modalsAllowInteraction(node)) return named(path) + " is on a popup or menu that is closing or closed";
  if (!button.canReact()) return named(path) + " is under a canvas group whose controls do not react";
  if (h.engine().inputGate().blocked()) return "input is blocked: the host turned the user's interaction off";
  EventDispatcher* dispatcher = EventDispatcher::current();
  if (!dispatcher) return "input is blocked: no UI event dispatcher is current";
  if (!dispatcher->enabled()) return "input is blocked: the UI event dispatcher is switched off";
  const SceneTree& tree = h.engine().tree();
  // Asked before the raycast, so that the message names the modal and not whichever of its
  // graphics happens to cover the point.
  if (const Modal* modal = topModal(tree); modal && !reachesTaps(tree, node))
    return named(path) + " is behind the open popup or menu " + named(modal->node().path());
  Graphic* hit = raycast(tree, centre);
  if (!hit) return named(path) + " catches no taps at its centre";
  // The graphic hit need not be on the button's own node; what counts is that its handler is this
  // very button.
  if (handlerFor<Button>(&hit->node()) != &button) return named(path) + " is covered by " + named(hit->node().path());
  return "";
}

}  // namespace

void press(Harness& h, const CommandArgs& a) {
  Button* button = h.nodeAt(a[0]).getComponent<Button>();
  if (!button) throw CommandFailure(named(a[0]) + " has no button to press");
  Vec2 centre = button->node().worldRect().centre();
  if (std::string why = whyUnreachable(h, a[0], *button, centre); !why.empty()) throw CommandFailure(why);
  // Read before the tap, because the tap runs two frames and the click is told by the change: a
  // count of 4 that is still 4 afterwards means failure.
  int clicks = button->clickCount();
  h.tap(centre);
  if (button->clickCount() == clicks) {
    Vec2 shot = h.toEngine(centre);  // the same flip both ways
    throw CommandFailure("the tap at (" + std::to_string(static_cast<int>(shot.x)) + ", " +
                         std::to_string(static_cast<int>(shot.y)) + ") did not click " + named(a[0]));
  }
}

void call(Harness& h, const CommandArgs& a) {
  // Splits at the first dot: "Menu.open" gives class "Menu" and operation "open", while "A.b.c"
  // would look for operation "b.c".
  auto dot = a[1].find('.');
  if (dot == std::string::npos) throw CommandFailure("expected Class.operation, got '" + a[1] + "'");
  std::string cls = a[1].substr(0, dot);
  Component* target = nullptr;
  // The first component of that class wins; a second one on the same node cannot be reached from a
  // script.
  for (const auto& comp : h.nodeAt(a[0]).components())
    if (!target && comp->className() == cls) target = comp.get();
  if (!target) throw CommandFailure(named(a[0]) + " has no component " + cls);
  const OperationInfo* op = target->componentClass()->operation(a[1].substr(dot + 1));
  if (!op) throw CommandFailure(cls + " has no operation '" + a[1].substr(dot + 1) + "'");
  // The third argument is optional and counts as an empty string when left out.
  std::string argument = a.size() > 2 ? a[2] : std::string();
  // Operations that take a node or one of its components get the node's path.
  if (op->arg == ArgKind::Node) return callOperation(*target, *op, Argument{&h.nodeAt(argument)});
  if (op->arg == ArgKind::Component) {
    // An operation without a findArgument function ends in the same failure as a node that lacks
    // the component.
    Component* given = op->findArgument ? op->findArgument(h.nodeAt(argument)) : nullptr;
    if (!given) throw CommandFailure(named(argument) + " has no component of the kind " + a[1] + " takes");
    return callOperation(*target, *op, Argument{given});
  }
  // Other kinds are passed on as text, and a false result becomes the command's failure.
  if (!callByName(*target, op->name, argument)) throw CommandFailure("cannot call " + a[1] + " with that argument");
}

}  // namespace platform::handlers
