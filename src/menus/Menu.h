#pragma once

#include <functional>
#include <string>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// A full-screen menu: its animator's "IsOpen" plays its open and close animation. The menu
// named "BlackScreen" is the transition screen: half a second after it opens it moves on
// to its nextMenu.
class Menu : public platform::Component {
 public:
  // What PlayDay shows: the daily reward's day mark. The coins manager (economy, a layer
  // above) sets it while it lives; without it PlayDay does nothing.
  static inline std::function<void()> dayMark;
  // Where the black screen moves on to its nextMenu: the menu manager sets it while it lives
  // (it includes this header, so a menu does not include it back).
  static inline std::function<void(Menu*)> moveOn;

  platform::Animator* _animtor = nullptr;  // the menu's own animator, taken when it is created
  Menu* nextMenu = nullptr;                // shown after the black screen

  bool IsOpen() const;  // the animator's "IsOpen"
  void setIsOpen(bool open);

  void setNextMenu(Menu* m);                     // nextMenu := m (bound in the scene before the black screen opens)
  void ResetObject();                            // hides the menu's own node
  void LoadScene(const std::string& levelName);  // switches scenes at the end of the frame, unchecked
  void LoadSceneAsync(const std::string& levelName);      // builds the scene in the background, unchecked
  void DisableObject(const std::string& gameObjectName);  // hides the active node of that name, if any
  void PlayDay();              // shows the daily reward's day mark (bound to the reward popup's animation)
  bool isBlackScreen() const;  // the transition screen, named "BlackScreen"

  void awake() override;   // takes the animator, fills the anchor area, starts the black screen closed
  void update() override;  // the black screen starts a WaitForTransition each frame it is open

 private:
  platform::Task WaitForTransition();  // 0.5 s, then the next menu if still open
};
