/*
 * Stores component classes under their name and their C++ type, and searches a class's own lists
 * linearly for a field, operation or host callback. The name map owns the classes and the type map
 * points into it; nothing is ever removed, so class pointers from find last as long as the
 * registry.
 */
#include "platform/scene/ComponentRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

const FieldInfo* ComponentClass::field(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* ComponentClass::operation(std::string_view operationName) const {
  for (const auto& op : operations)
    if (op.name == operationName) return &op;
  return nullptr;
}

bool ComponentClass::hostFacing(std::string_view operationName) const {
  return std::find(hostCallbacks.begin(), hostCallbacks.end(), operationName) != hostCallbacks.end();
}

ComponentRegistry& ComponentRegistry::global() {
  // Built on first use, so static objects in other source files can register whatever their
  // initialisation order.
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::add(std::unique_ptr<ComponentClass> cls) {
  if (byName_.count(cls->name))
    throw std::logic_error("Component class '" + cls->name + "' is registered twice; keep one Registration per class");
  // Taken before cls is moved away below; the move leaves the object at the same address.
  byType_[cls->type] = cls.get();
  std::string name = cls->name;
  byName_.emplace(std::move(name), std::move(cls));
}

const ComponentClass* ComponentRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentClass* ComponentRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace platform
