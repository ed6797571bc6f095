#include "editor/ObjectContainer.h"

#include <array>
#include <string>
#include <string_view>

#include "editor/Categories.h"
#include "platform/scene/Registration.h"

namespace {

using categories::Category;
using OC = ObjectContainer;

struct StageName {
  Stage stage;
  std::string_view suffix;
};
constexpr std::array<StageName, 4> kStages = {{
    {&StageLayers::main, ""},
    {&StageLayers::preview, "Preview"},
    {&StageLayers::dressUp, "DressUp"},
    {&StageLayers::capture, "Capture"},
}};

// The girl's own parts by the stem of their scene fields (the make-up, the body, the hands).
struct GirlPart {
  std::string_view stem;
  StageLayers OC::*stages;
};
constexpr std::array<GirlPart, 3> kGirlParts = {{
    {"makeUpContainer", &OC::makeUp},
    {"girlContainer", &OC::girl},
    {"handsContainer", &OC::hands},
}};

// A category's layers are on the stages of its phase: main, dress-up and capture for the
// hair, dress-up and capture for the clothes; a back part is worn on dress-up and capture.
bool onStage(const Category& c, bool backPart, Stage stage) {
  if (stage == &StageLayers::preview) return false;
  return stage != &StageLayers::main || (!backPart && c.phase == categories::Phase::main);
}

template <class Builder>
void addCategoryFields(Builder& c, const Category& row, bool backPart) {
  const std::string_view stem = backPart ? row.back.layers : row.front.layers;
  if (stem.empty()) return;
  // Named copies, not structured bindings: clang (and so clang-tidy) refuses to capture those.
  for (const auto& entry : kStages) {
    const Stage stage = entry.stage;
    if (!onStage(row, backPart, stage)) continue;
    c.fieldAt(std::string(stem) + std::string(entry.suffix), [&row, backPart, stage](OC& oc) -> platform::Node*& {
      StageLayers& layers = backPart ? oc.back(row) : oc.front(row);
      return layers.*stage;
    });
  }
}

const platform::Registration<ObjectContainer> kObjectContainer("ObjectContainer", [](auto& c) {
  for (const GirlPart& part : kGirlParts)
    for (const auto& entry : kStages) {
      const Stage stage = entry.stage;
      const auto stages = part.stages;
      c.fieldAt(std::string(part.stem) + std::string(entry.suffix),
                [stages, stage](OC& oc) -> platform::Node*& { return (oc.*stages).*stage; });
    }
  c.field("backgroundContainerCapture", &OC::backgroundContainerCapture);
  c.field("clearDressUp", &OC::clearDressUp);
  c.field("clearCapture", &OC::clearCapture);
  c.field("buyPanelMain", &OC::buyPanelMain);
  c.field("buyPanelDressUp", &OC::buyPanelDressUp);
  // Read from the table at each load, so that a category added later has its fields too.
  c.fieldsAtLoad([](auto& table) {
    for (const Category& row : categories::all()) {
      addCategoryFields(table, row, false);
      addCategoryFields(table, row, true);
    }
  });
});

}  // namespace

ObjectContainer* ObjectContainer::instance = nullptr;

ObjectContainer::ObjectContainer() : fronts_(categories::all().size()), backs_(categories::all().size()) {}

const StageLayers& ObjectContainer::front(const Category& category) const {
  return fronts_.at(categories::indexOf(category));
}
const StageLayers& ObjectContainer::back(const Category& category) const {
  return backs_.at(categories::indexOf(category));
}
StageLayers& ObjectContainer::front(const Category& category) { return fronts_.at(categories::indexOf(category)); }
StageLayers& ObjectContainer::back(const Category& category) { return backs_.at(categories::indexOf(category)); }

platform::Node* ObjectContainer::wornOn(const Category& category) const {
  return category.phase == categories::Phase::main ? front(category).main : front(category).dressUp;
}

// The latest container to wake replaces an earlier one without a check.
void ObjectContainer::awake() { instance = this; }

void ObjectContainer::onDestroy() {
  // When a new container wakes before the old one is destroyed, instance already points to the new
  // one; clearing it unconditionally would lose the live container.
  if (instance == this) instance = nullptr;
}
