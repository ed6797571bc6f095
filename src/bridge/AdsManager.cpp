/*
 * Passes the scene's ad buttons on to the bridge as named actions and asks for the banner at
 * start. The bridge is looked up anew for each request; when no scene holds one, the lookup logs
 * the request and nothing is sent.
 */
#include "bridge/AdsManager.h"

#include <string>

#include "bridge/TarvaneCMS.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<AdsManager> kAdsManager("AdsManager", [](auto& c) {
  c.op("HomeReklama", &AdsManager::HomeReklama);
  c.op("SaveShareReklama", &AdsManager::SaveShareReklama);
  c.op("CategoryReklama", &AdsManager::CategoryReklama);
});

void startAction(const std::string& actionName) {
  if (auto* bridge = TarvaneCMS::InstanceFor("StartCMSAction " + actionName)) bridge->StartCMSAction(actionName);
}

}  // namespace

void AdsManager::start() {
  if (auto* bridge = TarvaneCMS::InstanceFor("ShowBanner Banner")) bridge->ShowBanner("Banner");
}

void AdsManager::HomeReklama() { startAction("Home"); }
void AdsManager::SaveShareReklama() { startAction("SaveShare"); }
void AdsManager::CategoryReklama() { startAction("Category"); }
