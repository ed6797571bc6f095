/*
 * Turns the node path in a scene field into a pointer to that node's rectangle; JSON null gives
 * null.
 */
#include "carousels/LayoutRectField.h"

void platform::FieldCodec<platform::RectTransform*>::read(const nlohmann::json& j, platform::RectTransform*& out,
                                                          const platform::LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string())
    ctx.fail("expected the path of the node whose layout rectangle is meant, got " + std::string(j.type_name()));
  // The lambda holds out by reference, so the field must still exist when it runs.
  ctx.resolveNode(j.get<std::string>(), [&out](platform::Node* node) { out = node ? &node->rect() : nullptr; });
}
