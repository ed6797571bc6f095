#include "texts/PrivacyPolicyLoader.h"

#include "bridge/Input.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Text.h"
#include "texts/LocalTexts.h"
#include "texts/PrivacyPolicyFile.h"

namespace {

const platform::Registration<PrivacyPolicyLoader> kPrivacyPolicyLoader("PrivacyPolicyLoader", [](auto& c) {
  c.updateOrder(platform::UpdateOrder::kTakesKeys);  // the back key that closes the panel opens nothing else
  c.field("privacyPanel", &PrivacyPolicyLoader::privacyPanel);
  c.field("privacyPolicyTitleText", &PrivacyPolicyLoader::privacyPolicyTitleText);
  c.field("privacyPolicyText", &PrivacyPolicyLoader::privacyPolicyText);
  c.field("privacyPolicyLink", &PrivacyPolicyLoader::privacyPolicyLink);
  c.field("privacyPolicyEmail", &PrivacyPolicyLoader::privacyPolicyEmail);
  c.field("contentHolder", &PrivacyPolicyLoader::contentHolder);
  c.field("openFailed", &PrivacyPolicyLoader::openFailed);
  c.field("scroll", &PrivacyPolicyLoader::scroll);
  c.op("EnablePanel", &PrivacyPolicyLoader::EnablePanel);
  c.op("DisablePanel", &PrivacyPolicyLoader::DisablePanel);
  c.op("GoToSitePrivacyPolicy", &PrivacyPolicyLoader::GoToSitePrivacyPolicy);
  c.op("GoToEmail", &PrivacyPolicyLoader::GoToEmail);
});

const char* const kResource = "privacy_policy";
// How far the body moves, in layout units: three lines a wheel notch, a line an arrow key,
// most of the view a page key (a line of the body stays in sight).
constexpr float kLine = 48;
constexpr float kWheelNotch = 3 * kLine;
constexpr float kPageShare = 0.9f;

// The three settings change together because shown judges the panel by interactable alone; setting
// just one would let its answer differ from what is on screen.
void setGroup(platform::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->setAlpha(shown ? 1.0f : 0.0f);
  group->setBlocksRaycasts(shown);
  group->setInteractable(shown);
}

void setText(platform::Text* element, const std::string& text) {
  if (element) element->setText(text);
}

}  // namespace

PrivacyPolicyLoader* PrivacyPolicyLoader::instance = nullptr;

// The first live panel keeps the instance, and a later one destroys its own node. A panel whose
// node is already destroyed does not count, so its successor can take over.
void PrivacyPolicyLoader::awake() {
  if (instance && instance != this && !instance->node().destroyed()) {
    node().destroy();
    return;
  }
  instance = this;
}

void PrivacyPolicyLoader::onDestroy() {
  // A duplicate that removed itself in awake never became the instance, so its end must not clear
  // the pointer to the live panel.
  if (instance == this) instance = nullptr;
}

void PrivacyPolicyLoader::start() {
  DisablePanel();
  setText(privacyPolicyTitleText, localText("privacy.title"));
  startTask("LoadPrivacy", LoadPrivacy());
}

void PrivacyPolicyLoader::update() {
  if (!shown()) return;
  if (Input::TakeKeyDown(platform::kKeyEscape)) {
    DisablePanel();
    return;
  }
  if (scroll) scroll->scrollBy(scrollAsked());
}

// Layout units this frame's wheel and keys ask the body to move (positive: further down).
float PrivacyPolicyLoader::scrollAsked() const {
  const platform::Node& view = scroll->node();
  const float page = view.rect().size(view.parentSize()).y * kPageShare;
  float units = -Input::mouseScrollDelta.y * kWheelNotch;
  if (Input::TakeKeyDown(platform::kKeyDown)) units += kLine;
  if (Input::TakeKeyDown(platform::kKeyUp)) units -= kLine;
  if (Input::TakeKeyDown(platform::kKeyPageDown)) units += page;
  if (Input::TakeKeyDown(platform::kKeyPageUp)) units -= page;
  return units;
}

void PrivacyPolicyLoader::EnablePanel() { setGroup(privacyPanel, true); }

void PrivacyPolicyLoader::DisablePanel() { setGroup(privacyPanel, false); }

// A panel that is not set counts as hidden, so update never takes the key for it.
bool PrivacyPolicyLoader::shown() const { return privacyPanel && privacyPanel->interactable; }

// The engine's opener takes only http, https and mailto addresses and logs any other.
void PrivacyPolicyLoader::GoToSitePrivacyPolicy() { open(linkPrivacyPolicy); }

void PrivacyPolicyLoader::GoToEmail() { open("mailto:" + emailPrivacyPolicy); }

void PrivacyPolicyLoader::open(const std::string& address) const {
  if (!platform::engine().urls().open(address)) openFailed.invoke();
}

// Runs as a coroutine that checks the request once per frame, so the game keeps running during the
// read.
platform::Task PrivacyPolicyLoader::LoadPrivacy() {
  const auto request = platform::engine().resources().loadTextAsync(kResource);
  while (!request->isDone()) co_await platform::nextFrame();
  if (!request->text()) {
    platform::debugLog(std::string("The privacy policy resource \"") + kResource + "\" is missing");
    co_return;
  }
  // Filled by reference, so whatever was read before an exception is still here after the catch.
  PrivacyPolicyTexts gathered;
  bool complete = true;
  try {
    readPrivacyPolicy(*request->text(), kResource, gathered);
  } catch (const platform::PlatformError& e) {
    platform::debugLog(e.what());
    complete = false;
  }
  // What was gathered before a fault is what the buttons open; the texts stay the scene's.
  linkPrivacyPolicy = gathered.link;
  textPrivacyPolicy = gathered.body;
  emailPrivacyPolicy = gathered.email;
  if (!complete) co_return;
  setText(privacyPolicyLink, linkPrivacyPolicy);
  // Switched on whatever the scene says, so tags in the body text are interpreted.
  if (privacyPolicyText) privacyPolicyText->setRichText(true);
  setText(privacyPolicyText, textPrivacyPolicy);
  setText(privacyPolicyEmail, emailPrivacyPolicy);
  if (!contentHolder) co_return;
  // Hidden and shown again over frames, so the scrolled content lays itself out anew.
  for (bool active : {false, true, false}) {
    // Each state is held for a frame: off, on, off. The line after the loop then leaves the
    // content on.
    contentHolder->setActive(active);
    co_await platform::nextFrame();
  }
  contentHolder->setActive(true);
}
