/*
 * Shows a node on request and hides it again by summing frame times; the node's own active flag
 * records whether it is up.
 */
#include "menus/PassingNotice.h"

#include "platform/scene/FrameTime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<PassingNotice> kPassingNotice("PassingNotice", [](auto& c) {
  c.required("notice", &PassingNotice::notice).field("seconds", &PassingNotice::seconds);
  c.op("Show", &PassingNotice::Show);
});

}  // namespace

void PassingNotice::Show() {
  if (!notice) return;
  shownFor_ = 0;
  notice->setActive(true);
}

void PassingNotice::start() {
  if (notice) notice->setActive(false);
}

void PassingNotice::update() {
  if (!notice || !notice->activeSelf()) return;
  shownFor_ += platform::frameTime().deltaTime;
  // With seconds at 3 and frames of 0.5 s, the sixth update after Show hides it.
  if (shownFor_ >= seconds) notice->setActive(false);
}
