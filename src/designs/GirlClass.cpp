#include "designs/GirlClass.h"

#include <array>

#include "designs/Capture.h"
#include "designs/Girl.h"
#include "designs/LookPicture.h"
#include "designs/SaveSlots.h"
#include "editor/Body.h"
#include "editor/Categories.h"
#include "editor/GameManager.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/anim/Animator.h"
#include "platform/io/DataFolder.h"
#include "platform/io/FileNames.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

namespace {

// The items stems of every body and category row: the carousel contents a design is
// restored from.
std::vector<std::string_view> itemStems() {
  std::vector<std::string_view> stems;
  for (const auto& part : body::parts()) stems.push_back(part.items);
  for (const auto& c : categories::all()) {
    stems.push_back(c.front.items);
    if (c.hasBack()) stems.push_back(c.back.items);
  }
  return stems;
}

bool isMakeUp(std::string_view stem) {
  for (const auto& part : body::parts())
    if (part.items == stem) return part.makeUp;
  return false;
}

const platform::Registration<GirlClass> kGirlClass("GirlClass", [](auto& c) {
  c.fieldAt("backgroundScrollContent", [](GirlClass& g) -> platform::Node*& { return g.content("background"); });
  c.field("success", &GirlClass::success);
  c.field("failed", &GirlClass::failed);
  c.field("lDesign", &GirlClass::lDesign);
  c.field("notOpened", &GirlClass::notOpened);
  c.field("notSaved", &GirlClass::notSaved);
  c.field("opened", &GirlClass::opened);
  c.field("lookStage", &GirlClass::lookStage);
  c.field("lookPicture", &GirlClass::lookPicture);
  c.op("fillWithData", &GirlClass::fillWithData);
  c.op("LoadGirl", &GirlClass::LoadGirl);
  c.op("openDesign", &GirlClass::openDesign);
  c.op("SaveGirl", &GirlClass::SaveGirl);
  c.op("saveLastDesign", &GirlClass::saveLastDesign);
  c.op("lastDesign", &GirlClass::lastDesign);
  c.op("loadLastDesign", &GirlClass::loadLastDesign);
  // Read from the rows at each load, so that a category added later has its content too.
  c.fieldsAtLoad([](auto& rows) {
    for (std::string_view stem : itemStems()) {
      rows.fieldAt(std::string(stem) + "ScrollContent",
                   [stem](GirlClass& controller) -> platform::Node*& { return controller.content(stem); });
    }
  });
});

platform::KeyValueStore& store() { return platform::engine().store(); }
platform::DataFolder& files() { return platform::engine().files(); }

// A menu's node name, "" when there is none.
std::string nameOf(const Menu* menu) { return menu ? menu->node().name() : ""; }

}  // namespace

GirlClass* GirlClass::instance = nullptr;

GirlClass::GirlClass() = default;
GirlClass::~GirlClass() = default;

std::vector<platform::Image*> GirlClass::getImages(platform::Node* gm,
                                                   const std::vector<platform::Image*>& /*images*/) {
  return layers::childImages(gm);
}

std::vector<platform::Image*>& GirlClass::getMakeUpImages(std::vector<platform::Image*>& images) {
  return layers::makeUpPictures(images);
}

// ---- lifecycle

void GirlClass::awake() {
  instance = this;
  live = this;
  gatherImages();
}

void GirlClass::gatherImages() {
  items_.clear();
  for (const auto& [stem, node] : contents_) {
    Items& list = items_[stem];
    list = getImages(node, list);
    if (isMakeUp(stem)) getMakeUpImages(list);
  }
}

platform::Node*& GirlClass::content(std::string_view stem) {
  auto found = contents_.find(stem);
  return found != contents_.end() ? found->second : contents_[std::string(stem)];
}

const GirlClass::Items& GirlClass::items(std::string_view stem) const {
  static const Items kNone;
  auto found = items_.find(stem);
  return found != items_.end() ? found->second : kNone;
}

void GirlClass::start() {
  objC = ObjectContainer::instance;
  mm = MenuManager::instance;
  gm = GameManager::instance;
  // A record made earlier by record() gives way to an empty one here.
  g = std::make_unique<Girl>();
  color = {0, 0, 0, 0};
}

void GirlClass::onDestroy() {
  if (instance == this) instance = nullptr;
  if (live == this) live = nullptr;
}

void GirlClass::onPause(bool paused) {
  platform::debugLog(paused ? "pauzirano" : "ne pauzirano");
  // A player who chose to leave has nothing to continue: the pause of the shutdown that
  // follows (or of an ad the exit shows first) must not offer the look again.
  if (paused && !leaving_) saveLastDesign();
}

// The pointer taken at start wins; before start, or if there was no manager then, the current
// instance is used, which may also be null.
MenuManager* GirlClass::menus() { return mm ? mm : MenuManager::instance; }

void GirlClass::openNotice(platform::Animator* notice) {
  if (MenuManager* menu = menus()) menu->PlayOpenInAnimation(notice);
}

// ---- the record and the restore

GirlClass::Girl& GirlClass::record() {
  // Made on demand, because an operation can arrive before start has run.
  if (!g) g = std::make_unique<Girl>();
  return *g;
}

void GirlClass::fillWithData() { record().fillWithData(); }

void GirlClass::LoadGirl(const std::string& save) { restoreDesign(save); }

void GirlClass::openDesign(const std::string& save) {
  if (restoreDesign(save))
    opened.invoke();
  else
    openNotice(notOpened);
}

// The file is read once on its own first: one that cannot be read leaves the stages and
// the record as they were, instead of an emptied dress-up screen.
bool GirlClass::restoreDesign(const std::string& save) {
  try {
    platform::requirePlainFileName(save);
    Girl().Load(save);
  } catch (const platform::PlatformError& e) {
    platform::debugLog("LoadGirl: \"" + save + "\" cannot be opened: " + e.what());
    return false;
  }
  putOnStages([&](Girl& design) { design.Load(save); });
  return true;
}

void GirlClass::wearLook(const std::function<void(Girl&)>& look) {
  putOnStages(look);
  opened.invoke();
}

void GirlClass::putOnStages(const std::function<void(Girl&)>& fillRecord) {
  Girl& design = record();
  if (GameManager* editor = gm ? gm : GameManager::instance) editor->ClearDressUp();
  fillRecord(design);
  applyRecord();
}

// ---- save slots and the last design

void GirlClass::SaveGirl() {
  if (!saveslots::firstFreeSlot(store())) {
    openNotice(failed);
    return;
  }
  for (int slot = 1; slot <= saveslots::kSlots; ++slot) {
    if (saveslots::used(store(), slot) || !writeSlot(slot)) continue;
    openNotice(success);
    return;
  }
  openNotice(notSaved);
}

void GirlClass::replaceSave(int slot) { openNotice(writeSlot(slot) ? success : notSaved); }

// A slot whose record cannot be written (a folder in its place, a full disk) is passed over,
// so the design goes into the next free one.
bool GirlClass::writeSlot(int slot) {
  try {
    record().Save(saveslots::recordFile(slot));
  } catch (const platform::PlatformError& e) {
    platform::debugLog("SaveGirl: slot " + std::to_string(slot) + " cannot be written: " + e.what());
    return false;
  }
  store().setInt(saveslots::slotKey(slot), 1);
  // Committed at once: a slot written but forgotten by a crash would be overwritten later.
  store().save();
  const std::string thumbnail = saveslots::thumbnailFile(slot);
  try {
    if (files().exists(capture::kPhotoFile))
      files().writeAll(thumbnail, saveslots::thumbnailPng(files().readAll(capture::kPhotoFile)));
    else
      files().remove(thumbnail);  // a thumbnail left from an earlier design would not show this one
  } catch (const platform::PlatformError& e) {
    // The design itself is saved; it is listed without a picture.
    platform::debugLog(std::string("SaveGirl: no thumbnail for ") + thumbnail + ": " + e.what());
    files().remove(thumbnail);
  }
  return true;
}

// The menu whose look a pause records: the phase on screen, the one the load menu was
// opened from, or the one the black screen leads to. Their stages hold the look; the load
// menu and the black screen have none of their own.
const Menu* GirlClass::phaseOnScreen() {
  const MenuManager* menu = menus();
  const Menu* shown = menu ? menu->CurrentMenu : nullptr;
  if (shown && shown == gm->load) return menu->oldMenu;
  if (shown && shown == gm->blackScreen) return shown->nextMenu;
  return shown;
}

GirlClass::FreshLook GirlClass::freshLook(const GameManager& editor) {
  return {editor.girlDefault.name(), editor.handDefault.name(), editor.makeUpDefault.name(), editor.hairDefault.name()};
}

void GirlClass::saveLastDesign() {
  Girl fresh;
  if (!gm) return;
  const std::string phase = nameOf(phaseOnScreen());
  if (phase == "MainCustomGirl") {
    gm->mainOver();
    gm->dressUpOver();
  }
  if (phase == "MainDressUp") gm->dressUpOver();
  fresh.fillWithData();
  if (!hasBody(fresh)) {
    // Continuing it would show a dress-up screen without the girl; an earlier last design stays.
    platform::debugLog("saveLastDesign: the capture stage shows no girl; no last design written");
    return;
  }
  const bool worth = !isFreshStart(fresh, freshLook(*gm));
  if (worth) fresh.Save(saveslots::kLastDesignFile);
  store().setInt(saveslots::kLastDesignKey, worth ? 1 : 0);
  store().save();
  if (worth && lookStage) lookpicture::write(*lookStage, lookpicture::kLastDesignPicture);
}

void GirlClass::playerLeaves() {
  leaving_ = true;
  store().setInt(saveslots::kLastDesignKey, 0);
  // Saved at once: a phone may end the process right after the exit action.
  store().save();
}

void GirlClass::lastDesign() {
  if (store().getInt(saveslots::kLastDesignKey, 0) != 1) return;
  store().setInt(saveslots::kLastDesignKey, 0);
  store().save();
  if (!waitingDesignWorthContinuing()) return;
  if (lookPicture) lookpicture::show(*lookPicture, lookpicture::kLastDesignPicture);
  openNotice(lDesign);
}

// Files written before these checks existed may hold a girl without a body or a fresh start.
bool GirlClass::waitingDesignWorthContinuing() {
  Girl waiting;
  try {
    waiting.Load(saveslots::kLastDesignFile);
  } catch (const platform::PlatformError& e) {
    platform::debugLog(std::string("lastDesign: nothing to continue: ") + e.what());
    return false;
  }
  const GameManager* editor = gm ? gm : GameManager::instance;
  const bool worth = editor ? worthContinuing(waiting, freshLook(*editor)) : hasBody(waiting);
  if (!worth) platform::debugLog("lastDesign: the last design is a fresh start or has no girl; not offered");
  return worth;
}

// Does not look at the flag, so it still works after lastDesign has reset it.
void GirlClass::loadLastDesign() { LoadGirl(saveslots::kLastDesignFile); }
