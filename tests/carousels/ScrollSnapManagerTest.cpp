/*
 * Checks the two static helpers of the carousel, sorting its images by position and choosing the
 * nearest item, without an engine or a scene. Strip builds the images on bare nodes whose names
 * keep their starting index, so the order after a sort can be read back as names. The nearest-item
 * checks need only lists of distances.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "carousels/ScrollSnapManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace {

// Images on detached nodes at the given anchored x, named by their position in the list.
class Strip {
 public:
  explicit Strip(const std::vector<float>& xs) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
      auto& node = root_.createChild(std::to_string(i));
      node.rect().anchoredPosition.x = xs[i];
      images.push_back(&node.addComponent<platform::Image>());
    }
  }
  std::vector<std::string> order() const {
    std::vector<std::string> names;
    for (auto* image : images) names.push_back(image->node().name());
    return names;
  }
  std::vector<platform::Image*> images;

 private:
  // Owns the nodes and their components; the pointers in images are borrowed from it and last as
  // long as the Strip.
  platform::Node root_{"root"};
};

using Names = std::vector<std::string>;

TEST(ShellSort, SortsByAnchoredXAndKeepsEqualKeysInTheirOrder) {
  struct Case {
    std::vector<float> xs;
    Names sorted;
  };
  // In the third row the two -3 keys come first as 1 and 3, then 0 as 4, then the two 5 keys as 0
  // and 2.
  const Case cases[] = {
      {{0, 230, 460, 690}, {"0", "1", "2", "3"}},
      {{690, 460, 230, 0}, {"3", "2", "1", "0"}},
      {{5, -3, 5, -3, 0}, {"1", "3", "4", "0", "2"}},
      {{78, 78, 78}, {"0", "1", "2"}},  // lock overlays share one offset: child order survives
      {{1.5f, 1.25f}, {"1", "0"}},
  };
  for (const auto& c : cases) {
    Strip strip(c.xs);
    auto& result = ScrollSnapManager::shellSort(strip.images, static_cast<int>(strip.images.size()));
    EXPECT_EQ(&result, &strip.images) << "sorted in place and returned";
    EXPECT_EQ(strip.order(), c.sorted);
  }
}

TEST(ShellSort, LeavesElementsPastTheGivenSizeAlone) {
  Strip strip({30, 20, 10, 0});
  // Only 30 and 20 change places; sorting all four would give 3, 2, 1, 0.
  ScrollSnapManager::shellSort(strip.images, 2);
  EXPECT_EQ(strip.order(), (Names{"1", "0", "2", "3"}));
}

TEST(NearestItem, TakesTheSmallestDistanceAndTheHigherIndexOnTies) {
  EXPECT_EQ(ScrollSnapManager::nearestItem({0, 230, 460}), 0);
  EXPECT_EQ(ScrollSnapManager::nearestItem({460, 230, 0}), 2);
  EXPECT_EQ(ScrollSnapManager::nearestItem({115, 115, 345}), 1);
  EXPECT_EQ(ScrollSnapManager::nearestItem({7, 3, 9, 3, 8}), 3);
  EXPECT_EQ(ScrollSnapManager::nearestItem({4, 4, 4}), 2);
}

}  // namespace
