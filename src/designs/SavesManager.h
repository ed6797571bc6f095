#pragma once

#include <optional>
#include <string>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The slot list of the load menu: shows the load and delete controls of each used slot
// with its thumbnail, and clears a slot on request.
class SavesManager : public platform::Component {
 public:
  platform::Node* delSave1 = nullptr;  // delete control of slot 1
  platform::Node* delSave2 = nullptr;
  platform::Node* delSave3 = nullptr;
  platform::Node* delSave4 = nullptr;
  platform::Node* delSave5 = nullptr;
  platform::Node* loadSave1 = nullptr;  // load control of slot 1
  platform::Node* loadSave2 = nullptr;
  platform::Node* loadSave3 = nullptr;
  platform::Node* loadSave4 = nullptr;
  platform::Node* loadSave5 = nullptr;
  platform::Node* imgSave1 = nullptr;  // its Image shows the thumbnail of slot 1
  platform::Node* imgSave2 = nullptr;
  platform::Node* imgSave3 = nullptr;
  platform::Node* imgSave4 = nullptr;
  platform::Node* imgSave5 = nullptr;
  platform::Animator* deleteQuestion = nullptr;  // asks before a slot is deleted
  platform::Node* title = nullptr;               // the load menu's title, shown when it lists the slots to open
  platform::Node* replaceTitle = nullptr;        // shown instead while a slot is chosen to be replaced
  platform::Animator* photoPanel = nullptr;      // reopened on the way back when a photo waits to be saved

  // Each used slot: controls shown, thumbnail read from "SaveN.png" (a bad file shows none
  // and is logged); each free slot: controls hidden. Bound to opening the load menu, which
  // then lists the slots to open.
  void checkForSaved();
  // The no-room notice's choices, after checkForSaved: a slot card then replaces that slot
  // with the photo's design (chooseToReplace), or the menu is opened to delete one and the
  // way back reopens the photo panel to save it (makeRoom).
  void chooseToReplace();
  void makeRoom();
  // A slot card: "SaveN". Replaces slot N with the design (GirlClass::replaceSave) and goes
  // back while choosing one to replace, else opens it (GirlClass::openDesign).
  void slotChosen(const std::string& save);
  void backFromLoadMenu();  // the load menu's back: the photo panel again when a photo waits
  // `save` is exactly "Save1" ... "Save5": that slot is freed, its files deleted, its
  // thumbnail removed. Any other value is logged and changes nothing.
  void deleteSave(const std::string& save);
  // The delete controls: `save` as deleteSave takes it is remembered and deleteQuestion
  // opens; its yes calls deleteAsked, its no (and the back key) only close it.
  void askToDelete(const std::string& save);
  void deleteAsked();  // deletes the slot askToDelete remembered, once, and closes the question

 private:
  void showControls(int slot, bool shown);
  void showThumbnail(int slot);

  std::optional<std::string> asked_;  // the slot key deleteQuestion asks about
  bool replacing_ = false;            // the cards choose the slot to replace
  bool photoWaits_ = false;           // the load menu was opened to make room for the photo
};
