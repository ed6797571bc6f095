#include "editor/GameManager.h"
#include "editor/ObjectContainer.h"
#include "editor/StageCopies.h"
#include "platform/Engine.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/Node.h"

// The stages between phases: the look copied on to the next screen, the resets of the
// main and dress-up screens, the clears of a new design and the capture frame's toggle.

void GameManager::mainOver() { stagecopies::copy(*objectContainer, &StageLayers::main, &StageLayers::dressUp); }

void GameManager::dressUpOver() { stagecopies::copy(*objectContainer, &StageLayers::dressUp, &StageLayers::capture); }

void GameManager::resetMain() { body_.reset({girlDefault, handDefault, hairDefault, makeUpDefault}); }

void GameManager::resetDressUp() { stagecopies::clearClothes(*objectContainer); }

void GameManager::ClearDressUp() { stagecopies::clearDressUp(*objectContainer); }

void GameManager::ClearCapture() {
  auto& files = platform::engine().files();
  if (files.exists("temp.png")) files.remove("temp.png");
  stagecopies::clearCapture(*objectContainer);
  resetMain();
}

void GameManager::FrameOn(bool t) { frame = t; }

void GameManager::toggleCapture(platform::Node* gm) {
  if (!gm) return;
  if (gm->activeInHierarchy()) {
    gm->setActive(false);
  } else if (!frame) {
    gm->setActive(true);
    frame = true;
  } else {
    frame = false;
  }
}
