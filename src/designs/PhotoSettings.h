#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The photo's setting: the background behind the girl on the capture screen, chosen from
// the tiles under the component's node. Each tile's Image shows its setting's sprite (its
// close-up is the tile picture) and carries a "Lock" child. The first setting is free; the
// others are bought through the purchase dialog at the price of a make-up look and kept
// by their item key, as every item is. The setting is part of the design record.
class PhotoSettings : public platform::Component {
 public:
  static PhotoSettings* instance;  // the live component; set when it is created

  // The setting a record without one (written before settings existed) stands in.
  static constexpr std::string_view kFirstSetting = "photo_bg01";

  // A tile was tapped: an owned setting is shown, another is offered in the purchase dialog.
  void choose(platform::Image* tile);
  // Shows the setting named `name`, or the first one when no tile has it (an older record),
  // and rings its tile (the child "Chosen").
  void wear(const std::string& name);
  // The purchase dialog bought `name`: it is shown and its tile loses the lock.
  void bought(const std::string& name);
  static bool isSetting(std::string_view spriteName);            // the name of a setting's sprite
  const platform::Image* tileOf(const std::string& name) const;  // the setting's tile, or null

  void awake() override;      // instance := this
  void start() override;      // the locks as the store has them
  void onDestroy() override;  // forgets the instance if it is this one

 private:
  std::vector<platform::Image*> tiles() const;
  void showLocks() const;
};
