#pragma once

#include <string>

#include "designs/GirlClass.h"

// What makes a last design worth continuing: a girl with a body, and a look that differs
// from the one every fresh start shows (which "continue" would only repeat).
namespace lastdesign {

// The look of a fresh start: the editor's default body, hands, make-up and white-tinted
// hair, nothing worn.
struct FreshLook {
  std::string body;
  std::string hands;
  std::string makeUp;
  std::string hair;
};

bool hasBody(const GirlClass::Girl& record);  // the body is a sprite, not empty or the clear picture
bool isFreshStart(const GirlClass::Girl& record, const FreshLook& fresh);
// Worth offering: a body, and not a fresh start.
bool worthContinuing(const GirlClass::Girl& record, const FreshLook& fresh);

}  // namespace lastdesign
