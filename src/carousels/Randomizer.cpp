/*
 * Dresses the player at random from owned items. A roll gathers the unpinned dress-up categories
 * that have something owned, shuffles them, drops those that clash, then picks and confirms one
 * item for each that remains. One generator, seeded on waking, drives both the shuffle and the
 * picks, so the seed and the sequence of rolls decide the outcome. The last result is kept for
 * dumpState.
 */
#include "carousels/Randomizer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "carousels/BackLayerCarousel.h"
#include "carousels/ScrollSnapManager.h"
#include "editor/Categories.h"
#include "editor/GameManager.h"
#include "editor/KeepPin.h"
#include "editor/Layers.h"
#include "editor/ScreenAtRest.h"
#include "menus/AudioManager.h"
#include "platform/Engine.h"
#include "platform/math/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

const platform::Registration<Randomizer> kRandomizer("Randomizer", [](auto& c) {
  c.field("dice", &Randomizer::dice);
  c.op("roll", &Randomizer::roll);
});

using categories::Category;

// The clock's reading as one number: a new seed every second of real time.
std::uint32_t seedFrom(const platform::DateTime& t) {
  // Every month counts as 31 days and a year as 372, so different dates give different numbers: 31
  // January adds 62 and 1 February adds 63.
  std::uint64_t days = static_cast<std::uint64_t>(t.year) * 372 + static_cast<std::uint64_t>(t.month) * 31 +
                       static_cast<std::uint64_t>(t.day);
  // The total outgrows 32 bits and wraps, which still leaves consecutive seconds with different
  // seeds.
  return static_cast<std::uint32_t>(((days * 24 + t.hour) * 60 + t.minute) * 60 + t.second);
}

ScrollSnapManager* carouselOf(const Category& category) {
  // Matched by the address of the category row, not by name.
  for (ScrollSnapManager* carousel : platform::engine().tree().findAll<ScrollSnapManager>(true))
    if (carousel->category() == &category) return carousel;
  return nullptr;
}

// The carousel places of the owned items of a carousel, left to right.
std::vector<int> ownedPlaces(const ScrollSnapManager& carousel) {
  std::vector<int> places;
  // Places index the whole sorted strip, unowned items included, so they can be passed to
  // setPosition unchanged.
  for (int i = 0; i < static_cast<int>(carousel.images.size()); ++i)
    if (platform::engine().store().hasKey(layers::itemKey(*carousel.images[i]))) places.push_back(i);
  return places;
}

// The record the carousel hands over with that item at its centre.
MyType recordOf(const Category& category, const platform::Image& item) {
  MyType record;
  record.image = const_cast<platform::Image*>(&item);
  record.color = platform::toColorString(item.color());
  record.itemName = item.spriteName();
  record.objName = std::string(category.name);
  record.category = &category;
  return record;
}

}  // namespace

void Randomizer::awake() {
  // Kept beside the generator so that dumpState can report it.
  seed_ = seedFrom(platform::engine().clock().now());
  random_.seed(seed_);
}

void Randomizer::update() {
  if (dice) dice->setInteractable(editorAtRest());
}

void Randomizer::roll() {
  GameManager* editor = GameManager::instance;
  // Checked here as well as on the button, because roll is also a registered operation. A refused
  // roll leaves the last result and the count untouched.
  if (!editor || !editorAtRest()) return;
  AudioManager::PlayClick();
  struct Candidate {
    const Category* category;
    ScrollSnapManager* carousel;
    std::vector<int> owned;
  };
  std::vector<Candidate> candidates;
  std::vector<const Category*> kept;
  for (const Category& category : categories::all()) {
    if (category.phase != categories::Phase::dressUp) continue;
    if (KeepPin::keeps(category)) {
      // A pinned category is not drawn, but it is remembered because it still excludes others.
      kept.push_back(&category);
      continue;
    }
    ScrollSnapManager* carousel = carouselOf(category);
    if (!carousel) continue;
    std::vector<int> owned = ownedPlaces(*carousel);
    // Empty lists are left out, which the modulo in the pick below relies on.
    if (!owned.empty()) candidates.push_back({&category, carousel, std::move(owned)});
  }
  // A random order decides which of two categories that exclude each other is drawn.
  for (std::size_t i = candidates.size(); i > 1; --i) std::swap(candidates[i - 1], candidates[random_() % i]);
  // Starting from the pinned categories makes them win over every candidate. After that the
  // earlier in shuffled order wins: with a top before a dress that excludes it, the dress is
  // skipped.
  std::vector<const Category*> drawn = kept;
  std::vector<Candidate> chosen;
  for (auto& candidate : candidates) {
    auto clashes = [&](const Category* other) { return categories::exclusive(*candidate.category, *other); };
    if (std::any_of(drawn.begin(), drawn.end(), clashes)) continue;
    drawn.push_back(candidate.category);
    chosen.push_back(std::move(candidate));
  }
  // Put on in the order of the category table, so that a roll reads the same whatever the shuffle.
  std::sort(chosen.begin(), chosen.end(),
            [](const Candidate& a, const Candidate& b) { return a.category < b.category; });
  lastRoll_.clear();
  // Each category takes one number from the generator after the shuffle has taken its own, so
  // adding or removing a draw changes every later result for the same seed.
  for (const auto& [category, carousel, owned] : chosen) {
    // With owned places 0, 3 and 5, a random 7 gives index 1 and so place 3.
    const int place = owned[random_() % owned.size()];
    const platform::Image& item = *carousel->images[static_cast<std::size_t>(place)];
    // The back-layer carousel follows the centred item of its front carousel.
    if (BackLayerCarousel* back = backCarouselOf(category->backCarousel)) back->setPosition(place);
    MyType record = recordOf(*category, item);
    editor->setContainerFalse(category->button);
    editor->confirmCategory(*category, record);
    lastRoll_.push_back({std::string(category->name), place, record.itemKey()});
  }
  // Counted even when no category could be drawn.
  ++rolls_;
}

void Randomizer::dumpState(nlohmann::json& out) const {
  out["seed"] = seed_;
  out["rolls"] = rolls_;
  // Assigning a new array replaces any earlier list, and it stays an empty array when nothing was
  // drawn.
  auto& last = out["lastRoll"] = nlohmann::json::array();
  for (const auto& draw : lastRoll_)
    last.push_back({{"category", draw.category}, {"position", draw.position}, {"item", draw.itemKey}});
}
