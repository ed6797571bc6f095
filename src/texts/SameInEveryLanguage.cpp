/*
 * Registers a component that carries only its reason and has no behaviour.
 */
#include "texts/SameInEveryLanguage.h"

#include "platform/scene/Registration.h"

namespace {

const platform::Registration<SameInEveryLanguage> kSameInEveryLanguage("SameInEveryLanguage", [](auto& c) {
  c.field("reason", &SameInEveryLanguage::reason);
});

}  // namespace
