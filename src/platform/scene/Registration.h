#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

namespace detail {

// How an operation's parameter type travels in an Argument.
template <class A>
struct ArgTraits;
template <>
struct ArgTraits<int> {
  static constexpr ArgKind kKind = ArgKind::Int;
  static int get(const Argument& a) { return std::get<int>(a); }
};
template <>
struct ArgTraits<float> {
  static constexpr ArgKind kKind = ArgKind::Float;
  static float get(const Argument& a) { return std::get<float>(a); }
};
template <>
struct ArgTraits<bool> {
  static constexpr ArgKind kKind = ArgKind::Bool;
  static bool get(const Argument& a) { return std::get<bool>(a); }
};
template <>
struct ArgTraits<std::string> {
  static constexpr ArgKind kKind = ArgKind::String;
  static std::string get(const Argument& a) { return std::get<std::string>(a); }
};
template <>
struct ArgTraits<const std::string&> : ArgTraits<std::string> {};
template <>
struct ArgTraits<Node*> {
  static constexpr ArgKind kKind = ArgKind::Node;
  static Node* get(const Argument& a) { return std::get<Node*>(a); }
};
template <class C>
struct ArgTraits<C*> {
  static_assert(std::is_base_of_v<Component, C>, "an operation parameter pointer must be a Node or a Component");
  static constexpr ArgKind kKind = ArgKind::Component;
  static C* get(const Argument& a) { return dynamic_cast<C*>(std::get<Component*>(a)); }
};

}  // namespace detail

// Describes a component class for the registry: fields the scene may set, operations that
// bindings may call, and when its updates run. Members of base classes may be passed too.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ComponentClass& cls) : cls_(cls) {}

  // Where the class's updates run in a frame (UpdateOrder); the default is UpdateOrder::kDefault.
  ClassBuilder& updateOrder(int order) {
    cls_.updateOrder = order;
    return *this;
  }

  template <class M, class Owner>
  ClassBuilder& field(std::string name, M Owner::*member) {
    M T::*typed = member;
    cls_.fields.push_back({std::move(name), [typed](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                             FieldCodec<M>::read(j, static_cast<T&>(c).*typed, ctx);
                           }});
    return *this;
  }

  // A field held inside the component's own data (an element of an array member, a member
  // of a member struct): `at(component)` gives the place the scene's value is read into.
  template <class At>
  ClassBuilder& fieldAt(std::string name, At at) {
    using M = std::remove_reference_t<std::invoke_result_t<At, T&>>;
    cls_.fields.push_back({std::move(name), [at](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                             FieldCodec<M>::read(j, at(static_cast<T&>(c)), ctx);
                           }});
    return *this;
  }

  // Fields named from a table read when each component is loaded, not when the class is
  // registered: `describe` adds them to the builder it is given (fieldAt, field).
  ClassBuilder& fieldsAtLoad(std::function<void(ClassBuilder<T>&)> describe) {
    cls_.fieldsAtLoad = [describe] {
      ComponentClass listed;
      ClassBuilder<T> builder(listed);
      describe(builder);
      return std::move(listed.fields);
    };
    return *this;
  }

  // A field the scene must set: a component without it fails the scene load.
  template <class M, class Owner>
  ClassBuilder& required(std::string name, M Owner::*member) {
    field(std::move(name), member);
    cls_.fields.back().required = true;
    return *this;
  }

  // A whole number that must lie from min to max (amounts, prices); the scene may leave it out.
  template <class Owner>
  ClassBuilder& field(std::string name, std::int64_t Owner::*member, std::int64_t min, std::int64_t max) {
    std::int64_t T::*typed = member;
    cls_.fields.push_back({std::move(name), [typed, min, max](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                             readWholeNumberIn(j, min, max, static_cast<T&>(c).*typed, ctx);
                           }});
    return *this;
  }

  // The same, and the scene must set it.
  template <class Owner>
  ClassBuilder& required(std::string name, std::int64_t Owner::*member, std::int64_t min, std::int64_t max) {
    field(std::move(name), member, min, max);
    cls_.fields.back().required = true;
    return *this;
  }

  // A whole number held inside the component's own data (as fieldAt), from min to max, that
  // the scene must set.
  template <class At>
  ClassBuilder& requiredAt(std::string name, At at, std::int64_t min, std::int64_t max) {
    cls_.fields.push_back({std::move(name), [at, min, max](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                             readWholeNumberIn(j, min, max, at(static_cast<T&>(c)), ctx);
                           }});
    cls_.fields.back().required = true;
    return *this;
  }

  template <class Owner>
  ClassBuilder& op(std::string name, void (Owner::*fn)()) {
    void (T::*typed)() = fn;
    cls_.operations.push_back({std::move(name), ArgKind::None, {}, [typed](Component& c, const Argument&) {
                                 (static_cast<T&>(c).*typed)();
                               }});
    return *this;
  }

  template <class Owner, class A>
  ClassBuilder& op(std::string name, void (Owner::*fn)(A)) {
    void (T::*typed)(A) = fn;
    OperationInfo info{std::move(name), detail::ArgTraits<A>::kKind, {}, [typed](Component& c, const Argument& a) {
                         (static_cast<T&>(c).*typed)(detail::ArgTraits<A>::get(a));
                       }};
    if constexpr (detail::ArgTraits<A>::kKind == ArgKind::Component) {
      using C = std::remove_pointer_t<A>;
      info.findArgument = [](Node& node) -> Component* { return node.getComponent<C>(); };
    }
    cls_.operations.push_back(std::move(info));
    return *this;
  }

  // The operation added last takes a whole number that the scene writes by name ("arg":
  // "Dresses"): `named` gives the number a name stands for, nullopt for none; `names` says
  // which names there are. A number, or a name `named` does not know, fails the load.
  ClassBuilder& namedValues(std::function<std::optional<int>(std::string_view)> named, std::string names) {
    OperationInfo& op = cls_.operations.back();
    if (op.arg != ArgKind::Int) throw std::logic_error("'" + op.name + "' takes no whole number to give names to");
    op.valueNamed = std::move(named);
    op.names = std::move(names);
    return *this;
  }

  // The check of what the class needs of the scene's structure (children it looks up, how
  // many items): run once the scene is built, a problem it names (non-empty) fails the load.
  template <class Owner>
  ClassBuilder& structureCheck(std::string (*check)(const Owner&)) {
    static_assert(std::is_base_of_v<Owner, T>, "the check takes the class or one of its bases");
    cls_.structureProblem = [check](const Component& c) { return check(static_cast<const T&>(c)); };
    return *this;
  }

  // An operation the host may call by name (a host callback). Only classes that declare
  // some are host-facing; the host reaches nothing else.
  template <class Fn>
  ClassBuilder& hostCallback(std::string name, Fn fn) {
    cls_.hostCallbacks.push_back(name);
    return op(std::move(name), fn);
  }

 private:
  ComponentClass& cls_;
};

// Registers component class T under `name` before main runs. Place one, as a static
// object, in T's source file:
//   static const platform::Registration<Timer> kTimer("Timer", [](auto& c) { c.field("delay", &Timer::delay); });
template <class T>
struct Registration {
  explicit Registration(std::string name, std::function<void(ClassBuilder<T>&)> describe = {}) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    auto cls = std::make_unique<ComponentClass>();
    cls->name = std::move(name);
    cls->type = typeid(T);
    cls->updates = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    cls->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    ClassBuilder<T> builder(*cls);
    if (describe) describe(builder);
    ComponentRegistry::global().add(std::move(cls));
  }
};

}  // namespace platform
