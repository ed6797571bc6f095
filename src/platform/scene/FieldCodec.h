#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/scene/Event.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Node.h"

namespace platform {

// How a field type is read from a scene file. Specialise it next to a type to make that
// type settable from scenes. Readers may run on a background loading thread: they touch
// only the component being built and the LoadContext.
template <class T, class Enable = void>
struct FieldCodec {
  static_assert(sizeof(T) == 0, "No FieldCodec for this field type: specialise platform::FieldCodec<T>");
};

template <>
struct FieldCodec<bool> {
  static void read(const nlohmann::json& j, bool& out, const LoadContext& ctx);
};
template <>
struct FieldCodec<int> {
  static void read(const nlohmann::json& j, int& out, const LoadContext& ctx);
};
template <>
struct FieldCodec<std::int64_t> {
  static void read(const nlohmann::json& j, std::int64_t& out, const LoadContext& ctx);
};
// A whole number from min to max; anything else fails the load.
void readWholeNumberIn(const nlohmann::json& j, std::int64_t min, std::int64_t max, std::int64_t& out,
                       const LoadContext& ctx);
template <>
struct FieldCodec<float> {
  static void read(const nlohmann::json& j, float& out, const LoadContext& ctx);
};
template <>
struct FieldCodec<double> {
  static void read(const nlohmann::json& j, double& out, const LoadContext& ctx);
};
template <>
struct FieldCodec<std::string> {
  static void read(const nlohmann::json& j, std::string& out, const LoadContext& ctx);
};
template <>
struct FieldCodec<Vec2> {
  static void read(const nlohmann::json& j, Vec2& out, const LoadContext& ctx);
};
// [x, y, width, height]; null is the empty rectangle.
template <>
struct FieldCodec<Rect> {
  static void read(const nlohmann::json& j, Rect& out, const LoadContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
  static void read(const nlohmann::json& j, Vec3& out, const LoadContext& ctx);
};
template <>
struct FieldCodec<Color> {
  static void read(const nlohmann::json& j, Color& out, const LoadContext& ctx);
};
template <>
struct FieldCodec<Node*> {
  static void read(const nlohmann::json& j, Node*& out, const LoadContext& ctx);
};
template <>
struct FieldCodec<Event> {
  static void read(const nlohmann::json& j, Event& out, const LoadContext& ctx);
};

// Enumerations are written as their integer values.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(const nlohmann::json& j, E& out, const LoadContext& ctx) {
    int value = 0;
    FieldCodec<int>::read(j, value, ctx);
    out = static_cast<E>(value);
  }
};

// A reference to a component: the path of its node; the first component of the field's
// kind on that node is taken.
template <class C>
struct FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static void read(const nlohmann::json& j, C*& out, const LoadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) ctx.fail("expected the path of a node, got " + std::string(j.type_name()));
    ctx.resolveNode(j.get<std::string>(), [&out, ctx](Node* node) {
      out = node ? node->getComponent<C>() : nullptr;
      if (node && !out) ctx.fail("node '" + node->path() + "' has no component of the referenced kind");
    });
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const nlohmann::json& j, std::vector<T>& out, const LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected a list, got " + std::string(j.type_name()));
    // Sized once: later reference fixups write into these elements.
    out.assign(j.size(), T{});
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::read(j[i], out[i], ctx.element(i));
  }
};

}  // namespace platform
