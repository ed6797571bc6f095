#pragma once

#include <string>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The export control of the capture screen: draws the girl of the capture stage alone (no
// frame, no background: transparent around her) offscreen at `scale` pixels per layout
// unit, twice the reference size by default, writes it as a PNG with alpha into the pictures
// folder and opens a notice saying where it went, or that it could not be saved.
class LookExport : public platform::Component {
 public:
  static constexpr const char* kTitle = "Mirelle 2D Look";  // the start of the file name

  platform::Node* stage = nullptr;       // the capture stage
  float scale = 2;                       // picture pixels per layout unit
  platform::Animator* notice = nullptr;  // the notice opened afterwards
  platform::Text* noticeText = nullptr;  // says where the picture is

  void exportLook();  // bound to the export button

  void dumpState(nlohmann::json& out) const override;  // "lastPicture": the path last written

 private:
  std::string lastPicture_;
};
