#include "editor/Body.h"

#include <array>

namespace body {

namespace {

constexpr std::array<Part, 3> kParts = {{
    {"makeUpContainer", &ObjectContainer::makeUp, "makeup", "makeup", true},
    {"girlContainer", &ObjectContainer::girl, "girl", "girl", false},
    {"handsContainer", &ObjectContainer::hands, "hands", "hands", false},
}};

}  // namespace

std::span<const Part> parts() { return kParts; }

}  // namespace body
