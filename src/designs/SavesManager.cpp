/*
 * Lists the five save slots in the load menu and acts on the chosen card, with the key-value store
 * deciding which slots are in use and the data folder holding their files. checkForSaved comes
 * first on each opening: it resets the two mode flags and redraws the slots, after which
 * chooseToReplace or makeRoom may set one. Those flags then steer slotChosen and backFromLoadMenu.
 * Deleting takes two steps, askToDelete remembering a key and deleteAsked passing it to
 * deleteSave.
 */
#include "designs/SavesManager.h"

#include <array>
#include <utility>

#include "designs/GirlClass.h"
#include "designs/SaveSlots.h"
#include "editor/Layers.h"
#include "menus/MenuManager.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/anim/Animator.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

namespace {

using SlotNode = platform::Node* SavesManager::*;

const platform::Registration<SavesManager> kSavesManager("SavesManager", [](auto& c) {
  c.field("delSave1", &SavesManager::delSave1);
  c.field("delSave2", &SavesManager::delSave2);
  c.field("delSave3", &SavesManager::delSave3);
  c.field("delSave4", &SavesManager::delSave4);
  c.field("delSave5", &SavesManager::delSave5);
  c.field("loadSave1", &SavesManager::loadSave1);
  c.field("loadSave2", &SavesManager::loadSave2);
  c.field("loadSave3", &SavesManager::loadSave3);
  c.field("loadSave4", &SavesManager::loadSave4);
  c.field("loadSave5", &SavesManager::loadSave5);
  c.field("imgSave1", &SavesManager::imgSave1);
  c.field("imgSave2", &SavesManager::imgSave2);
  c.field("imgSave3", &SavesManager::imgSave3);
  c.field("imgSave4", &SavesManager::imgSave4);
  c.field("imgSave5", &SavesManager::imgSave5);
  c.op("checkForSaved", &SavesManager::checkForSaved);
  c.field("deleteQuestion", &SavesManager::deleteQuestion);
  c.field("title", &SavesManager::title);
  c.field("replaceTitle", &SavesManager::replaceTitle);
  c.field("photoPanel", &SavesManager::photoPanel);
  c.op("deleteSave", &SavesManager::deleteSave);
  c.op("askToDelete", &SavesManager::askToDelete);
  c.op("deleteAsked", &SavesManager::deleteAsked);
  c.op("chooseToReplace", &SavesManager::chooseToReplace);
  c.op("makeRoom", &SavesManager::makeRoom);
  c.op("slotChosen", &SavesManager::slotChosen);
  c.op("backFromLoadMenu", &SavesManager::backFromLoadMenu);
});

// The scene nodes of one slot.
struct SlotNodes {
  SlotNode del;
  SlotNode load;
  SlotNode img;
};

// Ordered by slot number, since nodesOf finds an entry by position alone: "Save3" gives slot 3,
// which reads index 2.
constexpr std::array<SlotNodes, saveslots::kSlots> kSlotNodes = {{
    {&SavesManager::delSave1, &SavesManager::loadSave1, &SavesManager::imgSave1},
    {&SavesManager::delSave2, &SavesManager::loadSave2, &SavesManager::imgSave2},
    {&SavesManager::delSave3, &SavesManager::loadSave3, &SavesManager::imgSave3},
    {&SavesManager::delSave4, &SavesManager::loadSave4, &SavesManager::imgSave4},
    {&SavesManager::delSave5, &SavesManager::loadSave5, &SavesManager::imgSave5},
}};

// `slot` must be 1 to kSlots, as there is no range check; callers pass a loop counter or a number
// that slotOf accepted.
const SlotNodes& nodesOf(int slot) { return kSlotNodes[static_cast<std::size_t>(slot - 1)]; }

}  // namespace

// Dropping both flags makes a fresh opening list designs to open, so chooseToReplace and makeRoom
// have effect only when called after this.
void SavesManager::checkForSaved() {
  replacing_ = false;
  photoWaits_ = false;
  layers::show(title, true);
  layers::show(replaceTitle, false);
  platform::KeyValueStore& store = platform::engine().store();
  for (int slot = 1; slot <= saveslots::kSlots; ++slot) {
    const bool used = saveslots::used(store, slot);
    showControls(slot, used);
    if (used) showThumbnail(slot);
  }
}

void SavesManager::showControls(int slot, bool shown) {
  layers::show(this->*nodesOf(slot).del, shown);
  layers::show(this->*nodesOf(slot).load, shown);
}

// A thumbnail that cannot be read shows no picture; the other slots still list.
void SavesManager::showThumbnail(int slot) {
  platform::Image* image = layers::imageOf(this->*nodesOf(slot).img);
  const std::string file = saveslots::thumbnailFile(slot);
  const platform::DataFolder& files = platform::engine().files();
  if (!image || !files.exists(file)) return;
  try {
    // Reading, decoding and building the sprite share one try block, so a PlatformError from any
    // of them ends in the same empty picture and checkForSaved goes on to the next slot.
    image->setSprite(platform::Sprite::fromPicture(platform::decodePng(files.readAll(file)), {0, 0}, file));
  } catch (const platform::PlatformError& e) {
    platform::debugLog("checkForSaved: no thumbnail for slot " + std::to_string(slot) + ": " + file + ": " + e.what());
    image->setSprite({});
  }
}

void SavesManager::deleteSave(const std::string& save) {
  const std::optional<int> slot = saveslots::slotOf(save);
  if (!slot) {
    platform::debugLog("deleteSave: \"" + save + "\" is not a slot (Save1 ... Save5); nothing deleted");
    return;
  }
  platform::KeyValueStore& store = platform::engine().store();
  // The slot is marked free and the store saved before the files go. If the removal is cut short,
  // leftover files belong to a slot that reads as free, rather than a used slot pointing at a
  // missing record.
  store.setInt(save, 0);
  store.save();
  showControls(*slot, false);
  const platform::DataFolder& files = platform::engine().files();
  files.remove(saveslots::recordFile(*slot));
  files.remove(saveslots::thumbnailFile(*slot));
  // The picture is cleared here because checkForSaved does not touch the image of a free slot.
  if (platform::Image* image = layers::imageOf(this->*nodesOf(*slot).img)) image->setSprite({});
}

void SavesManager::askToDelete(const std::string& save) {
  if (!saveslots::slotOf(save)) {
    platform::debugLog("askToDelete: \"" + save + "\" is not a slot (Save1 ... Save5); nothing asked");
    return;
  }
  // A later request overwrites the remembered key, so a question closed with no leaves nothing
  // that could be deleted in place of the next one asked about.
  asked_ = save;
  if (MenuManager::instance && deleteQuestion) MenuManager::instance->PlayOpenInAnimation(deleteQuestion);
}

void SavesManager::deleteAsked() {
  if (MenuManager::instance && deleteQuestion) MenuManager::instance->PlayStopInAnimation(deleteQuestion);
  // The key is taken out as it is read, so a second yes finds nothing and deletes nothing.
  if (const std::optional<std::string> save = std::exchange(asked_, std::nullopt)) deleteSave(*save);
}

// Must follow checkForSaved, which would clear the flag and show the delete controls of used slots
// again.
void SavesManager::chooseToReplace() {
  replacing_ = true;
  layers::show(title, false);
  layers::show(replaceTitle, true);
  // A card now chooses the slot to replace; deleting is the other choice of the notice.
  for (int slot = 1; slot <= saveslots::kSlots; ++slot) layers::show(this->*nodesOf(slot).del, false);
}

void SavesManager::makeRoom() { photoWaits_ = true; }

void SavesManager::slotChosen(const std::string& save) {
  const std::optional<int> slot = saveslots::slotOf(save);
  if (!slot || !GirlClass::instance) {
    platform::debugLog("slotChosen: \"" + save + "\" is not a slot (Save1 ... Save5); nothing done");
    return;
  }
  // Outside replace mode a card opens its design, for example "Save2" opens "Save2.xml", and the
  // flags stay as they are.
  if (!replacing_) {
    GirlClass::instance->openDesign(saveslots::recordFile(*slot));
    return;
  }
  // Replace mode ends before the slot is overwritten, so a later card opens a design instead of
  // replacing another slot.
  replacing_ = false;
  if (MenuManager::instance) MenuManager::instance->ExitLoadMenu();
  GirlClass::instance->replaceSave(*slot);
}

void SavesManager::backFromLoadMenu() {
  // Either flag means a photo is still waiting to be saved, so the panel returns; with neither
  // set, going back just leaves the menu.
  const bool reopen = std::exchange(photoWaits_, false) || std::exchange(replacing_, false);
  if (MenuManager::instance) MenuManager::instance->ExitLoadMenu();
  if (reopen && MenuManager::instance && photoPanel) MenuManager::instance->PlayOpenInAnimation(photoPanel);
}
