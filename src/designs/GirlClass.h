#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/LookKeeper.h"
#include "platform/Forward.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class GameManager;
class Menu;
class MenuManager;
class ObjectContainer;

// The design controller: keeps the design record of the finished look, restores a stored
// design onto the main and dress-up stages by looking its sprite names up in the carousels,
// stores it in the first free of five save slots, and writes the look in progress as the
// last design whenever the app is paused, to offer it again at the next start.
class GirlClass : public platform::Component, public LookKeeper {
 public:
  class Girl;  // the design record (Girl.h)

  static GirlClass* instance;  // the live controller; set when it is created

  using Items = std::vector<platform::Image*>;

  platform::Animator* success = nullptr;    // the notice shown after a save
  platform::Animator* failed = nullptr;     // the notice shown when all five slots are used
  platform::Animator* lDesign = nullptr;    // the prompt to continue the last design
  platform::Animator* notOpened = nullptr;  // the notice that a design could not be opened
  platform::Animator* notSaved = nullptr;   // the notice that the design could not be saved
  platform::Event opened;                   // what follows a design opened by openDesign (the screen to show)
  platform::Node* lookStage = nullptr;      // the stage a pause draws as the last design's picture
  platform::Image* lookPicture = nullptr;   // shows that picture on the lDesign prompt

  platform::Color color{0, 0, 0, 0};  // the tint last parsed by a restore
  ObjectContainer* objC = nullptr;    // ObjectContainer::instance, taken at start
  MenuManager* mm = nullptr;          // MenuManager::instance, taken at start
  GameManager* gm = nullptr;          // GameManager::instance, taken at start
  std::unique_ptr<Girl> g;            // the controller's design record, created at start

  GirlClass();
  ~GirlClass() override;

  // The Image of each direct child of gm, in child order, leaving out a child named
  // "BgHolder"; a child without an Image gives a null entry. `images` plays no part.
  static std::vector<platform::Image*> getImages(platform::Node* gm, const std::vector<platform::Image*>& images);
  // Replaces each entry in place by the Image found below it along "Image", then "Image"
  // again (null when that path or its Image is missing); returns the same list.
  static std::vector<platform::Image*>& getMakeUpImages(std::vector<platform::Image*>& images);

  // The carousel content whose scene field is `stem` + "ScrollContent" ("bottom", "shoesBack":
  // the items stems of the category and body rows): its direct children are one category's
  // items, in carousel order ("BgHolder" is not an item). "background" holds the photo
  // settings' tiles.
  platform::Node*& content(std::string_view stem);
  // The items' images of that content, gathered when the controller is created (for the
  // make-up, the pictures two "Image" levels below each item); null entries are skipped.
  // Empty for a content the scene does not set.
  const Items& items(std::string_view stem) const;

  void fillWithData();  // reads the capture stage into g (the save control, before SaveGirl)
  // Restores the design of data-folder file `save` onto the main and dress-up stages. A name
  // that is not a plain file name, or a file that cannot be read as a whole record, is
  // logged and changes nothing.
  void LoadGirl(const std::string& save);
  // LoadGirl, then `opened` when it restored the design, else the notOpened notice (the
  // player stays where she is). Bound to the load controls of the slots.
  void openDesign(const std::string& save);
  // Puts `look` on the stages as an opened design is (the dress-up stage cleared first) and
  // goes on with `opened`; `look` becomes the controller's record.
  void wearLook(const std::function<void(Girl&)>& look);

  void SaveGirl();  // g into the first free slot with a thumbnail of "temp.png"; success or failed notice
  // The look of the phase on screen (for the load menu, the screen it was opened from; for the
  // black screen, the one it leads to) as "lastDesign.xml" with its picture of lookStage as
  // "lastDesign.png", "LastDesign" := 1. A look without
  // a body writes nothing; the look of a fresh start writes nothing and "LastDesign" := 0.
  void saveLastDesign();
  // g into slot `slot` (1 to 5), used or not, with its thumbnail: the success notice, or
  // the notSaved notice when it cannot be written (the slot keeps its old design).
  void replaceSave(int slot);
  // Once per written last design: "LastDesign" := 0, and the lDesign prompt opens, with the
  // look's picture, when the file reads back with a girl who is not a fresh start.
  void lastDesign();
  void loadLastDesign();  // restores "lastDesign.xml" (the prompt's continue control)
  // The player chose to leave (the exit dialog's yes): "LastDesign" := 0, saved, and no pause
  // of this run writes the last design again.
  void playerLeaves() override;

  void awake() override;               // instance := this, the live LookKeeper; gathers the item images
  void start() override;               // takes the controllers, creates g (the wallet offers the last design)
  void onPause(bool paused) override;  // pausing writes the last design
  void onDestroy() override;           // forgets the instance if it is this one

 private:
  void gatherImages();
  bool restoreDesign(const std::string& save);                     // LoadGirl; false when nothing was restored
  void putOnStages(const std::function<void(Girl&)>& fillRecord);  // clears dress-up, fills g, restores it
  bool writeSlot(int slot);  // g and its thumbnail into a free slot; false when it cannot be written
  const Menu* phaseOnScreen();
  // The look of a fresh start: the editor's default body, hands, make-up and white-tinted
  // hair, nothing worn.
  struct FreshLook {
    std::string body;
    std::string hands;
    std::string makeUp;
    std::string hair;
  };
  static FreshLook freshLook(const GameManager& editor);
  // What makes a last design worth continuing (GirlClassLastDesign.cpp): a girl with a body,
  // and a look that differs from the one every fresh start shows (which "continue" would only
  // repeat).
  static bool hasBody(const Girl& record);  // the body is a sprite, not empty or the clear picture
  static bool isFreshStart(const Girl& record, const FreshLook& fresh);
  static bool worthContinuing(const Girl& record, const FreshLook& fresh);  // a body, and not a fresh start
  // Puts the design held in g onto the main stage (body, hands, make-up, hair) and the
  // dress-up stage (GirlClassRestore.cpp): each stored sprite name is looked up among the
  // items of its category's carousel, whose sprite (and second picture) the layer takes,
  // with the stored tints. A stored name that no item shows leaves that category's layers
  // as they are. A layer the restore writes that lacks its picture (a fault of the scene)
  // throws PlatformError before anything is put back; a stored colour that is no colour
  // string (a fault of the record) is logged and the layer keeps its tint.
  void applyRecord();
  bool waitingDesignWorthContinuing();  // "lastDesign.xml" reads, has a girl, is no fresh start
  Girl& record();                       // g, created if a call comes before start
  void openNotice(platform::Animator* notice);
  MenuManager* menus();

  bool leaving_ = false;                                          // playerLeaves was called
  std::map<std::string, platform::Node*, std::less<>> contents_;  // by items stem
  std::map<std::string, Items, std::less<>> items_;
};
