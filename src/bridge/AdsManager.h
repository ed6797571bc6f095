#pragma once

#include "platform/scene/Component.h"

// The game's front for the content service's ads: the banner when the scene starts and one
// operation per ad placement, bound to the scene's buttons next to what they already do.
class AdsManager : public platform::Component {
 public:
  void start() override;  // ShowBanner("Banner") on TarvaneCMS::Instance()

  void HomeReklama();       // StartCMSAction("Home")
  void SaveShareReklama();  // StartCMSAction("SaveShare")
  void CategoryReklama();   // StartCMSAction("Category")
};
