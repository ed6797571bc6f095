#pragma once

#include <string>

#include "platform/Forward.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// The privacy policy panel: hidden at start, its texts read once in the background from the
// resource "privacy_policy", opened and closed by the scene's buttons (and closed by the
// back key), with buttons that open the policy's web page and start an e-mail.
class PrivacyPolicyLoader : public platform::Component {
 public:
  static PrivacyPolicyLoader* instance;  // the live panel

  platform::CanvasGroup* privacyPanel = nullptr;     // the panel's group
  platform::Text* privacyPolicyTitleText = nullptr;  // "Privacy Policy"
  platform::Text* privacyPolicyText = nullptr;       // the body, rich text
  platform::Text* privacyPolicyLink = nullptr;       // shows the link
  platform::Text* privacyPolicyEmail = nullptr;      // shows the e-mail address
  platform::Node* contentHolder = nullptr;           // holds the scrolled content
  platform::Event openFailed;                        // called when the system cannot open an address (a notice)
  platform::ScrollStrip* scroll = nullptr;           // the body's strip: the wheel and keys move it too
  std::string textPrivacyPolicy;                     // gathered from the resource
  std::string linkPrivacyPolicy;
  std::string emailPrivacyPolicy;

  void EnablePanel();            // shown: opaque, catches taps, controls react
  void DisablePanel();           // hidden: transparent, lets taps through, controls do not react
  void GoToSitePrivacyPolicy();  // opens the link in the browser (http and https only)
  void GoToEmail();              // opens "mailto:" + the e-mail address

  bool shown() const;  // the panel is enabled

  void awake() override;      // registers the instance; a second panel removes itself
  void start() override;      // hidden, the title set, LoadPrivacy started
  void update() override;     // the shown panel: the back key closes it, the wheel and keys scroll it
  void onDestroy() override;  // forgets the instance if it is this one

 private:
  float scrollAsked() const;
  void open(const std::string& address) const;  // through the engine's opener; tells of a failure
  platform::Task LoadPrivacy();                 // the background read, then the texts and the content toggles
};
