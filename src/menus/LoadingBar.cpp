/*
 * Draws load progress by stretching the node's rectangle each frame to the fraction MenuManager
 * reports.
 */
#include "menus/LoadingBar.h"

#include "menus/MenuManager.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<LoadingBar> kLoadingBar("LoadingBar");

void fill(platform::Node& bar, float fraction) {
  auto& rect = bar.rect();
  rect.anchorMin = {0, 0};
  // With no size or offset of its own the rectangle follows its anchors: 0.25 fills the left
  // quarter.
  rect.anchorMax = {fraction, 1};
  rect.sizeDelta = {0, 0};
  rect.anchoredPosition = {0, 0};
}

}  // namespace

void LoadingBar::start() { fill(node(), 0); }

void LoadingBar::update() { fill(node(), MenuManager::instance ? MenuManager::instance->loadProgress() : 0.0f); }
