#pragma once

#include <vector>

#include "editor/BodyChoices.h"
#include "editor/Buttons.h"
#include "editor/MyType.h"
#include "editor/PendingNavigation.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

class Menu;
class ObjectContainer;
namespace categories {
struct Category;
}

// The dress-up editor as the scene sees it: the operations its buttons and the other
// components call. It opens, switches and confirms the choosers of both screens
// (GameManagerChoosers.cpp), applies a chosen item or offers it for sale
// (GameManagerSelection.cpp), and moves the look from the main stage to dress-up and on to
// capture, a navigation waiting while an open chooser is settled (GameManagerNavigation.cpp),
// with the resets and clears of the stages (GameManagerStages.cpp).
// The skin tone, make-up and hair rules are BodyChoices'; whole-stage copies and clears are
// editor/StageCopies'; what a category's layers do is editor/CategoryLayers'.
class GameManager : public platform::Component {
 public:
  static GameManager* instance;  // the live editor; set when it is created

  platform::Sprite girlDefault;    // body of a fresh design
  platform::Sprite handDefault;    // hands of a fresh design
  platform::Sprite hairDefault;    // hair of a fresh design
  platform::Sprite makeUpDefault;  // make-up of a fresh design, both pictures
  platform::Node* loadButton = nullptr;
  platform::Node* resetButton = nullptr;
  platform::Node* resetButtonDressUp = nullptr;
  platform::Node* cancelScrollButton = nullptr;         // main screen; shown while a carousel chooser is open
  platform::Node* cancelScrollButtonDressUp = nullptr;  // dress-up screen
  platform::Node* makeUpContent = nullptr;              // parent of the make-up buttons
  Menu* load = nullptr;                                 // the load menu
  platform::Animator* exit = nullptr;                   // the exit dialog
  Menu* blackScreen = nullptr;                          // the black transition screen between phases
  bool askToBuy = false;                                // a make-up tried on the preview waits for the purchase dialog
  std::vector<platform::Button*> listButtons;           // made non-interactable during the button lock

  // Category buttons and editor state.
  void buttonClicked(int value);      // a category button (or a navigation closing a chooser)
  void cancelChooser();               // presses the open chooser's button again
  void cancelScroll();                // the cancel buttons: close the chooser, applying only an owned item
  void setContainerFalse(Buttons i);  // what opening chooser i does to the layers
  void changeInteraction(bool t);     // every button of listButtons (non-)interactable
  void ExitApp();  // nothing left to continue (LookKeeper::playerLeaves), then the content service's exit action

  // Applying a selection.
  void setData(MyType& mt);  // a carousel hands over its record (every frame it rests)
  // What confirming the chooser of `category` does with `record`: checkDataForBuy, then the
  // category's layers shown again. Opening that chooser first (setContainerFalse) makes a whole choice.
  void confirmCategory(const categories::Category& category, MyType& record);
  void checkDataForBuy(MyType& record);        // owned: apply and run the pending navigation; else buy or cancel
  void runPendingNavigation();                 // the navigation waiting for the chooser, once; then none waits
  void buyData();                              // click, then checkDataForBuy of the pending record
  void setMakeUp(platform::Image* im);         // try a make-up on the preview; apply it when owned, else offer it
  void setMakeUpReal();                        // previewed make-up onto the main stage
  void clearMakeUpPreview();                   // empties the make-up preview
  void checkMakeUpLock();                      // hides the lock sign of every owned make-up
  void setSkinTone(platform::Image* im);       // body picture onto the preview
  void setSkinToneHands(platform::Image* im);  // hands picture onto the preview
  void setSkinToneReal();                      // previewed body and hands onto the main stage

  // Phase transitions and clearing.
  void loadClicked(bool t);                // load button of the main screen
  void nextMainClicked(bool t);            // next button of the main screen
  void backDressUpClicked(bool t);         // back button of the dress-up screen
  void nextDressUpClicked(bool t);         // next button of the dress-up screen
  void mainOver();                         // copies main -> dress-up
  void dressUpOver();                      // copies dress-up -> capture
  void resetMain();                        // main and preview stages back to the defaults
  void resetDressUp();                     // empties the clothing of the dress-up stage
  void ClearDressUp();                     // empties the dress-up stage and the main make-up's second picture
  void ClearCapture();                     // deletes "temp.png", empties the capture stage, resets the main stage
  void FrameOn(bool t);                    // frame := t
  void toggleCapture(platform::Node* gm);  // shows or hides gm by the frame flag

  Buttons openChooser() const { return oldFlag; }         // the open chooser; closed when none
  Buttons current() const { return pending_.waiting(); }  // the navigation that waits; closed when none
  const MyType& pendingRecord() const { return *dataToSet; }

  void awake() override;                               // instance := this
  void start() override;                               // fresh state, the make-up list, the main make-up hidden
  void update() override;                              // the back key toggles the exit dialog
  void onDestroy() override;                           // forgets the instance if it is this one
  void dumpState(nlohmann::json& out) const override;  // "oldFlag", "current", "frame", "askToBuy", "cancelingScroll"

 private:
  platform::Task WaitForEnablingButtons();        // ends the button lock 1.1 s after a press
  platform::Task WaitForHair();                   // hides the main hair 1.11 s after the hair chooser opens
  void confirmChooser(Buttons value);             // its button pressed again: confirm the open chooser
  void leaveChooser(Buttons old, Buttons value);  // another category's button: leave old for value

  // A navigation pressed in the scene (t) closes the panels; with a chooser open it waits
  // (pending_) while the chooser is settled. Returns whether it waits (or was ignored,
  // another one waiting for the purchase dialog).
  bool waitsForChooser(bool t, Buttons navigation);
  bool navigationWaits() const;       // a navigation waits for the purchase dialog's decision
  void navigate(Buttons navigation);  // what load, next and back do once nothing holds them
  bool backKeyReachesExit() const;    // no popup other than the exit dialog is open on top
  void showBlackScreen();
  void showResetButtons(bool shown);
  void showCancelButtons(bool shown);

  BodyChoices body_;                  // skin tone, make-up and hair
  PendingNavigation pending_;         // the navigation waiting for the open chooser
  Buttons oldFlag = Buttons::closed;  // the open chooser; closed when none
  ObjectContainer* objectContainer = nullptr;
  MyType* dataToSet = nullptr;   // the pending record: the one last handed over
  bool frame = false;            // capture toggle flag
  bool cancelingScroll = false;  // the open chooser is being closed by its cancel button
  MyType startRecord_;           // the pending record until a carousel hands one over
};
