/*
 * Turns JSON values from a scene file into typed component fields, and stops the load through
 * LoadContext::fail when a value has the wrong type, shape or range. Plain values are written to
 * the field at once. Node references, and the targets of bound calls, are handed to
 * LoadContext::resolveNode and written by a callback that may run after the reader has returned.
 * The field being filled must therefore stay at the same address until those callbacks have run.
 */
#include "platform/scene/FieldCodec.h"

#include <cmath>
#include <limits>

#include "platform/log/Excerpt.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

namespace {

// LoadContext::fail throws, so code after a call to this can rely on the checked type.
void expect(bool ok, const nlohmann::json& j, const char* wanted, const LoadContext& ctx) {
  if (!ok) ctx.fail(std::string("expected ") + wanted + ", got " + j.type_name() + " " + jsonExcerpt(j));
}

// The limit is checked on the double, before any narrowing: 1e39 is a finite double but above the
// largest float, about 3.4e38, so number() refuses it instead of casting it. Integers in the JSON
// are accepted too.
double finiteNumber(const nlohmann::json& j, double limit, const LoadContext& ctx) {
  expect(j.is_number(), j, "a number", ctx);
  const double value = j.get<double>();
  if (!std::isfinite(value) || std::fabs(value) > limit) ctx.fail("the number " + jsonExcerpt(j) + " is out of range");
  return value;
}

float number(const nlohmann::json& j, const LoadContext& ctx) {
  return static_cast<float>(finiteNumber(j, std::numeric_limits<float>::max(), ctx));
}

std::int64_t wholeNumber(const nlohmann::json& j, std::int64_t min, std::int64_t max, const LoadContext& ctx) {
  // A number written with a fraction or exponent, even 3.0, is held as floating point and is
  // refused here.
  expect(j.is_number_integer(), j, "a whole number", ctx);
  // A value held as unsigned is compared with max before it becomes signed. Otherwise
  // 18446744073709551615 would turn into -1 and pass as an int.
  const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                           : j.get<std::int64_t>() >= min && j.get<std::int64_t>() <= max;
  if (!fits)
    ctx.fail("the number " + jsonExcerpt(j) + " is out of range (" + std::to_string(min) + " to " +
             std::to_string(max) + ")");
  return j.get<std::int64_t>();
}

std::vector<float> numbers(const nlohmann::json& j, std::size_t count, const LoadContext& ctx) {
  // Indexed by count - 2, so count must be 2, 3 or 4; a count of 4 picks the rectangle's text. A
  // new shape needs an entry here.
  static const char* const kShapes[] = {"[x, y]", "[x, y, z]", "[x, y, width, height]"};
  // The length must match exactly, which lets the callers index the result without checks of their
  // own.
  expect(j.is_array() && j.size() == count, j, kShapes[count - 2], ctx);
  std::vector<float> out;
  for (const auto& v : j) out.push_back(number(v, ctx));
  return out;
}

}  // namespace

void FieldCodec<bool>::read(const nlohmann::json& j, bool& out, const LoadContext& ctx) {
  expect(j.is_boolean(), j, "true or false", ctx);
  out = j.get<bool>();
}

void FieldCodec<int>::read(const nlohmann::json& j, int& out, const LoadContext& ctx) {
  out = static_cast<int>(wholeNumber(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ctx));
}

void FieldCodec<std::int64_t>::read(const nlohmann::json& j, std::int64_t& out, const LoadContext& ctx) {
  out = wholeNumber(j, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), ctx);
}

void readWholeNumberIn(const nlohmann::json& j, std::int64_t min, std::int64_t max, std::int64_t& out,
                       const LoadContext& ctx) {
  out = wholeNumber(j, min, max, ctx);
}

void FieldCodec<float>::read(const nlohmann::json& j, float& out, const LoadContext& ctx) { out = number(j, ctx); }

void FieldCodec<double>::read(const nlohmann::json& j, double& out, const LoadContext& ctx) {
  out = finiteNumber(j, std::numeric_limits<double>::max(), ctx);
}

void FieldCodec<std::string>::read(const nlohmann::json& j, std::string& out, const LoadContext& ctx) {
  expect(j.is_string(), j, "a text", ctx);
  out = j.get<std::string>();
}

void FieldCodec<Vec2>::read(const nlohmann::json& j, Vec2& out, const LoadContext& ctx) {
  auto v = numbers(j, 2, ctx);
  out = {v[0], v[1]};
}

void FieldCodec<Rect>::read(const nlohmann::json& j, Rect& out, const LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  auto v = numbers(j, 4, ctx);
  out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<Vec3>::read(const nlohmann::json& j, Vec3& out, const LoadContext& ctx) {
  auto v = numbers(j, 3, ctx);
  out = {v[0], v[1], v[2]};
}

void FieldCodec<Color>::read(const nlohmann::json& j, Color& out, const LoadContext& ctx) {
  expect(j.is_string(), j, "a colour string like \"FF8800FF\"", ctx);
  auto parsed = parseColorString(j.get<std::string>());
  if (!parsed) ctx.fail("'" + j.get<std::string>() + "' is not a colour string (RRGGBBAA in hex)");
  out = *parsed;
}

void FieldCodec<Node*>::read(const nlohmann::json& j, Node*& out, const LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  expect(j.is_string(), j, "the path of a node", ctx);
  // The field is captured by reference and keeps its old value until the callback runs, so nothing
  // may read it as loaded before then.
  ctx.resolveNode(j.get<std::string>(), [&out](Node* node) { out = node; });
}

namespace {

// Reads the fixed argument of a bound call in the form the operation expects.
void readArgument(const nlohmann::json& j, const OperationInfo& op, const LoadContext& ctx,
                  const std::function<void(Argument)>& store) {
  switch (op.arg) {
    case ArgKind::None:
      if (!j.is_null()) ctx.fail("operation '" + op.name + "' takes no argument");
      return;
    case ArgKind::Int: {
      // An operation with named values takes names only; a plain number is refused, even one that
      // a name stands for.
      if (op.valueNamed) {
        if (!j.is_string())
          ctx.fail("operation '" + op.name + "' takes a name (" + op.names + "), not " + jsonExcerpt(j));
        const std::optional<int> named = op.valueNamed(j.get<std::string>());
        if (!named) ctx.fail("operation '" + op.name + "' knows no name " + jsonExcerpt(j) + " (" + op.names + ")");
        store(*named);
        return;
      }
      int v = 0;
      FieldCodec<int>::read(j, v, ctx);
      store(v);
      return;
    }
    case ArgKind::Float: {
      float v = 0;
      FieldCodec<float>::read(j, v, ctx);
      store(v);
      return;
    }
    case ArgKind::Bool: {
      bool v = false;
      FieldCodec<bool>::read(j, v, ctx);
      store(v);
      return;
    }
    case ArgKind::String: {
      std::string v;
      FieldCodec<std::string>::read(j, v, ctx);
      store(v);
      return;
    }
    case ArgKind::Node:
    case ArgKind::Component:
      expect(j.is_string(), j, "the path of a node", ctx);
      // The context and store are copied because this may run after readArgument has returned. The
      // operation is held by reference, which works because it belongs to the component registry
      // and not to this call.
      ctx.resolveNode(j.get<std::string>(), [&op, ctx, store](Node* node) {
        if (op.arg == ArgKind::Node || !node) return store(node);
        Component* found = op.findArgument(*node);
        if (!found) ctx.fail("node '" + node->path() + "' has no component of the kind '" + op.name + "' takes");
        store(found);
      });
      return;
  }
}

}  // namespace

// A bound call: {"target": "path/to/node", "call": "Class.operation", "arg": ...}.
void FieldCodec<Event>::read(const nlohmann::json& j, Event& out, const LoadContext& ctx) {
  expect(j.is_array(), j, "a list of calls", ctx);
  // Calls the event already held are dropped, so the scene's list replaces them and the indexes
  // below start at 0.
  out = Event{};
  for (std::size_t i = 0; i < j.size(); ++i) {
    const auto& entry = j[i];
    LoadContext at = ctx.element(i);
    if (!entry.is_object() || !entry.contains("target") || !entry.contains("call"))
      at.fail("a call is {\"target\": node path, \"call\": \"Class.operation\", \"arg\": value}");
    // Unknown keys fail the load, so a slip such as "args" is reported instead of leaving the call
    // without its argument.
    for (const auto& [key, value] : entry.items())
      if (key != "target" && key != "call" && key != "arg") at.fail("unknown key '" + key + "' in a call");
    std::string call = entry["call"].get<std::string>();
    // The first dot splits the text: "Panel.open.now" means class "Panel" and operation
    // "open.now".
    auto dot = call.find('.');
    if (dot == std::string::npos) at.fail("'" + call + "' is not of the form Class.operation");
    const ComponentClass* cls = ComponentRegistry::global().find(call.substr(0, dot));
    if (!cls) at.fail("unknown component class '" + call.substr(0, dot) + "'");
    const OperationInfo* op = cls->operation(call.substr(dot + 1));
    if (!op) at.fail("class '" + cls->name + "' has no bindable operation '" + call.substr(dot + 1) + "'");
    if (!entry["target"].is_string() || entry["target"].get<std::string>().empty())
      at.fail("a call needs a target node path");
    // The callbacks keep this index and not a pointer to the call, because adding later calls may
    // move the vector's elements.
    std::size_t index = out.calls().size();
    out.add(BoundCall{nullptr, op, {}});
    // A missing "arg" is read as null, which only an operation without an argument accepts; for
    // the other kinds it fails the load.
    readArgument(entry.value("arg", nlohmann::json()), *op, at,
                 [&out, index](Argument a) { out.calls()[index].argument = std::move(a); });
    // The node is not null here: an empty path was refused above, and a path that leads nowhere
    // fails before the callback is run.
    at.resolveNode(entry["target"].get<std::string>(), [&out, index, cls, at](Node* node) {
      Component* target = nullptr;
      // The first component registered under exactly this class is taken. A component of a derived
      // class has its own ComponentClass and does not match.
      for (const auto& c : node->components())
        if (!target && c->componentClass() == cls) target = c.get();
      if (!target) at.fail("node '" + node->path() + "' has no component '" + cls->name + "'");
      out.calls()[index].target = target;
    });
  }
}

}  // namespace platform
