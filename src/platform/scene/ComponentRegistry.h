#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/Argument.h"
#include "platform/scene/Component.h"

namespace platform {

class LoadContext;

// One field a scene file may set on a component.
struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  bool required = false;  // a component without it fails the scene load
};

// One operation that scene bindings, scheduled calls and host callbacks may call by name.
struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<Component*(Node&)> findArgument;  // for ArgKind::Component: the component on the named node
  std::function<void(Component&, const Argument&)> call;
  // For ArgKind::Int: the number a name stands for, when the scene writes the operation's
  // values by name (nullopt for a name that stands for none); empty: numbers only.
  std::function<std::optional<int>(std::string_view)> valueNamed;
  std::string names;  // which names valueNamed takes, for the error of one it does not know
};

// When in a frame the components of a class get their update: lower orders first, and
// within one order the tree's order (pre-order, file order). Named steps for the game's use.
struct UpdateOrder {
  static constexpr int kReadsInput = -100;  // copies the frame's input for everyone after it
  static constexpr int kTakesKeys = -50;    // takes a key press (a panel closing on back) before the rest
  static constexpr int kDefault = 0;
  static constexpr int kFollows = 100;  // follows what others moved earlier in the frame
};

// A registered component class: its name, factory, fields, operations and update order.
struct ComponentClass {
  std::string name;
  int updateOrder = UpdateOrder::kDefault;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  // More fields, named from a game table and listed anew at each component's load (one per
  // row of a table that may grow after start-up, as a test's own rows do); empty: none.
  std::function<std::vector<FieldInfo>()> fieldsAtLoad;
  std::vector<OperationInfo> operations;
  bool updates = true;                     // overrides Component::update; the frame's update walk skips the others
  std::vector<std::string> hostCallbacks;  // the operations the host may call; none: not host-facing
  std::function<std::string(const Component&)> structureProblem;  // once the scene is built: "" or what is wrong

  const FieldInfo* field(std::string_view fieldName) const;
  bool hostFacing(std::string_view operationName) const;  // the host may call this operation
  const OperationInfo* operation(std::string_view operationName) const;
};

// Every component class the scene files can name. Filled by static Registration objects
// before main runs; read-only afterwards, so background scene loads may read it.
class ComponentRegistry {
 public:
  static ComponentRegistry& global();
  void add(std::unique_ptr<ComponentClass> cls);
  const ComponentClass* find(std::string_view name) const;
  const ComponentClass* find(std::type_index type) const;

 private:
  std::map<std::string, std::unique_ptr<ComponentClass>, std::less<>> byName_;
  std::map<std::type_index, const ComponentClass*> byType_;
};

}  // namespace platform
