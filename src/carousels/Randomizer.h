#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The dice of the dress-up screen: puts a random owned item on in every dress-up category
// whose pin is not set, each exactly as opening its chooser and confirming that item would.
// Categories that exclude each other (a dress, a top or bottom) are drawn in a random order
// and a category excluded by one already drawn, or by a pinned one, is left alone, so the
// dice never puts on what the player could not wear together. Items that are not owned are
// never drawn, so the dice never offers a purchase. The sequence is seeded from the clock
// when the scene is built: a headless run, on its virtual clock, rolls the same looks.
class Randomizer : public platform::Component {
 public:
  // One category the last roll put an item on.
  struct Draw {
    std::string category;  // the category name
    int position = 0;      // the item's place in its carousel, from the left
    std::string itemKey;   // what was put on
  };

  platform::Button* dice = nullptr;  // the dice button: reacts only while the editor is at rest

  void roll();  // bound to the dice
  const std::vector<Draw>& lastRoll() const { return lastRoll_; }

  void awake() override;                               // the sequence seeded from the clock
  void update() override;                              // the dice reacts only at rest
  void dumpState(nlohmann::json& out) const override;  // "seed", "rolls", "lastRoll"

 private:
  std::mt19937 random_;
  std::uint32_t seed_ = 0;
  int rolls_ = 0;
  std::vector<Draw> lastRoll_;
};
