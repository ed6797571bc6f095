/*
 * Holds the constant table of the girl's own parts; the span handed out stays valid throughout the
 * run.
 */
#include "editor/Body.h"

#include <array>

namespace body {

namespace {

constexpr std::array<Part, 3> kParts = {{
    {&ObjectContainer::makeUp, "makeup", "makeup", true},
    {&ObjectContainer::girl, "girl", "girl", false},
    {&ObjectContainer::hands, "hands", "hands", false},
}};

}  // namespace

std::span<const Part> parts() { return kParts; }

}  // namespace body
