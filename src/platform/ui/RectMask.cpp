/*
 * Registers RectMask by name alone, with no fields to describe.
 */
#include "platform/ui/RectMask.h"

#include "platform/scene/Registration.h"

namespace platform {

namespace {
const Registration<RectMask> kRectMask("RectMask");
}  // namespace

}  // namespace platform
