#pragma once

#include <string>

namespace testing_support {

// Where the stages sit in "GameScene"; a layer's path is the stage's plus the layer name.
inline const std::string kMain = "MainCustomGirl/MainStage/";
inline const std::string kDressUp = "MainDressUp/DressUpStage/";
inline const std::string kCapture = "DressCapture/CaptureArea/CaptureStage/";

}  // namespace testing_support
