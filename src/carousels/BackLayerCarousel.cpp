/*
 * Keeps a second strip of images in step with a front strip. On waking it checks the scene, then
 * collects and sorts its images. Each frame it copies the front strip's position and its closing.
 * The index given to setPosition picks what getBackImage returns.
 */
#include "carousels/BackLayerCarousel.h"

#include <stdexcept>

#include "carousels/ScrollSnapManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"

namespace {

const std::string kIsOpen = "IsOpen";

}  // namespace

std::string BackLayerCarousel::structureProblem(const BackLayerCarousel& carousel) {
  if (!carousel.scrollContent) return "scrollContent is not set";
  for (const auto& child : carousel.scrollContent->children())
    if (!child->getComponent<platform::Image>()) return "back item '" + child->name() + "' has no Image";
  return "";
}

void BackLayerCarousel::awake() {
  if (std::string problem = structureProblem(*this); !problem.empty())
    throw std::runtime_error(std::string(className()) + " on '" + node().path() + "': " + problem +
                             " (fix the carousel's scene file)");
  // A reference, so filling and sorting change the subclass's own array.
  auto& images = backImages();
  images.clear();
  for (const auto& child : scrollContent->children()) images.push_back(child->getComponent<platform::Image>());
  // Sorted the way the front carousel sorts its items, so one index means the same item in both.
  ScrollSnapManager::shellSort(images, static_cast<int>(images.size()));
}

void BackLayerCarousel::update() {
  if (panel && frontPanel) panel->anchoredPosition = frontPanel->anchoredPosition;
  const platform::Node* front = frontNode();
  auto* frontAnimator = front ? front->getComponent<platform::Animator>() : nullptr;
  // Only false is copied, so this never opens the strip.
  if (frontAnimator && !frontAnimator->getBool(kIsOpen))
    if (auto* own = node().getComponent<platform::Animator>()) own->setBool(kIsOpen, false);
}

void BackLayerCarousel::setPosition(int position) { minImageNum = position; }

// A negative or too large index throws here, since setPosition stores it unchecked.
platform::Image* BackLayerCarousel::getBackImage() { return backImages().at(static_cast<std::size_t>(minImageNum)); }
