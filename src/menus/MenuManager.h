#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

class Menu;

// Switches the full-screen menus, tracks the one open panel and the one open popup, loads
// scenes, and after each menu switch starts that menu's particle effects.
class MenuManager : public platform::Component {
 public:
  static MenuManager* instance;  // the live manager; set when it is created

  Menu* CurrentMenu = nullptr;                    // the menu on screen; set in the scene to the first menu
  platform::Animator* openObject = nullptr;       // the one open panel, or none
  platform::Animator* temp = nullptr;             // the one tracked popup, or none
  std::vector<platform::Node*> disabledObjects;   // hidden at creation; 9 and 10 are the map-bottom and story menus
  Menu* oldMenu = nullptr;                        // the menu to return to from the load menu
  std::vector<platform::Node*> loadingParticles;  // particle set of "DressLoading" (two used)
  std::vector<platform::Node*> mainParticles;     // particle set of "MainCustomGirl" (two used)
  std::vector<platform::Node*> dressUpParticles;  // particle set of "MainDressUp" (two used)
  platform::Node* captureParticles = nullptr;     // particle set of "DressCapture"
  platform::Animator* menuAnimator = nullptr;     // receives the triggers of PlayAnimation

  // Full-screen menus.
  void ShowMenu(Menu* menu);      // closes and hides the current menu, opens `menu`
  void ShowLoadMenu(Menu* menu);  // closes the current menu (left shown), remembers it, opens `menu`
  void ExitLoadMenu();            // closes and hides the load menu, back to the remembered one
  void CloseMenu(Menu* menu);     // plays its close animation; nothing else
  void ShowMenuMapBottom();       // hides the current menu and opens the menu of disabledObjects[9]
  void ShowMenuStory();           // closes the current menu (left shown), shows that of disabledObjects[10]

  // Panels and popups, by their animators' "IsOpen".
  void PlayOpenAnimation(
      platform::Animator* animator);  // opens a panel, closing the open one; the open one closes instead
  void PlayStopAnimation(platform::Animator* animator);    // closes a panel; its node hides 1 s later
  void PlayOpenInAnimation(platform::Animator* animator);  // opens a popup; the tracked one closes instead
  void PlayStopInAnimation(
      platform::Animator* animator);  // closes a popup (untracked if it was tracked); hides 1 s later
  // Opening a panel or popup again drops the hide its last closing asked for.
  void PlayStopAnimationChangeMenu();  // closes and hides the open panel and popup at once

  // Other.
  void EnableObject(platform::Node* node);               // shows it if given and hidden
  void DisableObject(platform::Node* node);              // hides it if given and shown
  void PlayAnimation(const std::string& stateName);      // fires that trigger on menuAnimator
  void LoadScene(const std::string& levelName);          // switches at the end of the frame; logs a bad name
  void LoadSceneAsync(const std::string& levelName);     // builds in the background; logs a bad name or build
  float loadProgress() const;                            // 0..1 of the background load in progress; 0 before one starts
  bool startedLoad() const { return load_ != nullptr; }  // a background load started here is under way
  void ParticleManager();  // stops the other menus' particles, plays the current one's 1.2 s later

  void awake() override;      // instance := this; hides disabledObjects
  void start() override;      // shows the first menu; the "Loading" scene then loads "GameScene"
  void update() override;     // reports a background load that failed
  void onDestroy() override;  // forgets the instance if it is this one
  void dumpSummary(nlohmann::json& top) const override;  // "menu": the current menu, "popup": the open popup

 private:
  void open(Menu* menu);                                    // makes it current, shows it, sets its IsOpen
  static void releaseLeftScreen(const Menu* shown);         // the hidden menu's textures go
  void prepareOpening(platform::Animator* animator) const;  // logs the opening and shows the node
  Menu* menuAt(std::size_t index) const;          // the Menu of disabledObjects[index]; logs when there is none
  void openPanel(platform::Animator* animator);   // IsOpen := true; a pending hide of it is dropped
  void closePanel(platform::Animator* animator);  // IsOpen := false; its node hides 1 s later
  // 1 s, then hides its node, unless it was opened or closed again since (`closing` counts that).
  platform::Task WaitForAnimation(platform::Animator* animator, unsigned closing);
  platform::Task WaitForLoadScene();  // 0.1 s, then loads "GameScene" in the background
  platform::Task WaitForParticles();  // 1.2 s, then plays the set of the menu current by then

  std::shared_ptr<platform::SceneLoad> load_;  // the background load this manager started
  // Per panel or popup, how many times it was opened or closed: a hide whose count is stale
  // belongs to an earlier closing.
  std::map<const platform::Animator*, unsigned> changes_;
};
