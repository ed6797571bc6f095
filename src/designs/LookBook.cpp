/*
 * Keeps taken photos together with the look they show in a book of limited size, and shows that
 * book as a scrolling gallery. A new photo goes straight into the book while there is room;
 * otherwise it waits until the player agrees to let the oldest go or declines. The book runs from
 * oldest to newest, while the gallery and the selection count from the newest. A fixed pool of
 * cells is moved and refilled as the grid scrolls, and the chosen photo can be worn again or
 * exported.
 */
#include "designs/LookBook.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "designs/Capture.h"
#include "designs/GalleryWindow.h"
#include "designs/Girl.h"
#include "designs/GirlClass.h"
#include "designs/PictureNotice.h"
#include "designs/SaveSlots.h"
#include "menus/AudioManager.h"
#include "menus/MenuManager.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/anim/Animator.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PicturesFolder.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Text.h"
#include "texts/ArabicDisplay.h"
#include "texts/LocalTexts.h"

namespace {

const platform::Registration<LookBook> kLookBook("LookBook", [](auto& c) {
  c.field("gallery", &LookBook::gallery);
  c.field("question", &LookBook::question);
  c.field("photos", &LookBook::photos);
  c.field("cells", &LookBook::cells);
  c.field("pictures", &LookBook::pictures);
  c.field("dates", &LookBook::dates);
  c.field("columns", &LookBook::columns);
  c.field("emptyText", &LookBook::emptyText);
  c.field("putOnButton", &LookBook::putOnButton);
  c.field("exportButton", &LookBook::exportButton);
  c.field("notice", &LookBook::notice);
  c.field("noticeText", &LookBook::noticeText);
  c.op("keepPhoto", &LookBook::keepPhoto);
  c.op("keepAsked", &LookBook::keepAsked);
  c.op("keepNot", &LookBook::keepNot);
  c.op("open", &LookBook::open);
  c.op("select", &LookBook::select);
  c.op("putOn", &LookBook::putOn);
  c.op("exportPhoto", &LookBook::exportPhoto);
});

constexpr const char* kExportTitle = "Mirelle look";
// Tint of the chosen cell's own Image; the other cells are set back to white.
const platform::Color kChosen{1.0f, 0.75f, 0.86f, 1};

platform::DataFolder& files() { return platform::engine().files(); }

void openPopup(platform::Animator* popup) {
  if (MenuManager::instance && popup) MenuManager::instance->PlayOpenInAnimation(popup);
}

void closePopup(platform::Animator* popup) {
  if (MenuManager::instance && popup) MenuManager::instance->PlayStopInAnimation(popup);
}

}  // namespace

// The photo and the look it shows, read when it was taken: the question may be answered
// after the capture stage has changed.
struct LookBook::Waiting {
  std::vector<std::uint8_t> photo;
  GirlClass::Girl record;
  platform::DateTime taken;
};

// Checks the pool of cells once and measures it, since the gallery code later indexes cells,
// pictures and dates in parallel. With 3 columns, 9 cells pass, while 8 (a broken row) and 3 (a
// single row) are refused.
void LookBook::awake() {
  const auto fail = [this](const std::string& why) {
    throw platform::PlatformError("LookBook on '" + node().path() + "': " + why);
  };
  if (!photos || !photos->content()) fail("photos must name a scroll strip with a content");
  if (columns < 1 || cells.size() < 2 * std::size_t(columns) || cells.size() % std::size_t(columns) != 0)
    fail("cells must be whole rows of columns (" + std::to_string(columns) + "), two rows at least, got " +
         std::to_string(cells.size()));
  if (pictures.size() != cells.size() || dates.size() != cells.size())
    fail("every cell needs its picture and its date");
  for (const platform::Button* cell : cells)
    if (!cell || cell->node().parent() != photos->content()) fail("every cell must be a child of the strip's content");
  // The places from the scene are the fixed base for all later placing, so the shifts of one
  // scroll position never add up with those of the next.
  for (const platform::Button* cell : cells) places_.push_back(cell->node().rect().anchoredPosition);
  // y grows upwards: a first row at -100 and a second at -340 give a row height of 240.
  rowHeight_ = places_[0].y - places_[std::size_t(columns)].y;
  if (rowHeight_ <= 0) fail("the second row of cells must lie below the first");
  gridTop_ = grid()->rect().anchoredPosition.y;
  poolHeight_ = grid()->rect().sizeDelta.y;
  // -1 marks a cell that holds no photo; otherwise the entry is the photo's count from the newest.
  shown_.assign(cells.size(), -1);
}

// Leftovers of an unfinished photo go before the entries are read into book_.
void LookBook::start() {
  const int removed = lookbook::removeUnfinished(files());
  if (removed > 0)
    platform::debugLog("Look book: " + std::to_string(removed) + " files of an unfinished photo removed");
  book_ = lookbook::entries(files());
}

platform::Node* LookBook::grid() const { return photos ? photos->content() : nullptr; }

// Photo and record are both read before anything is decided. If either fails, the book and a photo
// already waiting stay as they were.
void LookBook::keepPhoto() {
  auto photo = std::make_shared<Waiting>();
  try {
    photo->photo = files().readAll(capture::kPhotoFile);
    photo->record.fillWithData();
  } catch (const platform::PlatformError& e) {
    platform::debugLog(std::string("Look book: the photo is not kept: ") + e.what());
    return;
  }
  photo->taken = platform::engine().clock().now();
  if (book_.size() < lookbook::kCapacity) {
    keep(*photo);
    return;
  }
  // A photo still waiting for an answer is replaced by the newer one.
  waiting_ = std::move(photo);
  openPopup(question);
}

void LookBook::keepAsked() {
  closePopup(question);
  if (!waiting_) return;
  // Moving the photo out empties waiting_, so a second yes finds nothing to keep.
  const auto photo = std::move(waiting_);
  // A loop rather than a single removal: a book read with one entry above the capacity lets two
  // go, which leaves exactly one free place.
  while (book_.size() >= lookbook::kCapacity) {
    lookbook::remove(files(), book_.front());
    platform::debugLog("Look book: the oldest photo, " + book_.front().photo() + ", let go");
    book_.erase(book_.begin());
  }
  keep(*photo);
}

void LookBook::keepNot() {
  closePopup(question);
  if (waiting_) platform::debugLog("Look book: full; the new photo is not kept");
  waiting_.reset();
}

void LookBook::keep(const Waiting& photo) {
  try {
    // book_ grows only after add has returned, so a failed write leaves no entry for it in the
    // list.
    book_.push_back(lookbook::add(files(), book_, photo.taken, photo.photo, photo.record));
    platform::debugLog("Look book: " + book_.back().photo() + " kept");
  } catch (const platform::PlatformError& e) {
    // Whatever was written of it does not count and goes at the next start.
    platform::debugLog(std::string("Look book: the photo cannot be kept: ") + e.what());
  }
}

// Choice and cells start afresh because both count from the newest: after another photo is kept,
// the former number 0 is number 1.
void LookBook::open() {
  AudioManager::PlayClick();
  selected_ = -1;
  releaseCells();
  // The grid as tall as its rows (the scene's pool height less the rows it does not need),
  // scrolled to the top.
  const int poolRows = static_cast<int>(cells.size()) / columns;
  const int rows = gallery::rowsFor(static_cast<int>(book_.size()), columns);
  // With a pool of 4 rows, 960 high, and a row height of 240, 6 rows give 960 + 2 * 240 = 1440 and
  // 1 row gives 960 - 3 * 240 = 240.
  grid()->rect().sizeDelta.y = std::max(poolHeight_ + static_cast<float>(rows - poolRows) * rowHeight_, 0.0f);
  grid()->rect().anchoredPosition.y = gridTop_;
  showCells();
  showChoice();
  openPopup(gallery);
}

// Runs the placing on every update while the gallery is visible, which is how the cells follow the
// scrolling. Once it is hidden, the thumbnails are let go.
void LookBook::update() {
  if (gallery && gallery->node().activeInHierarchy())
    showCells();
  else
    releaseCells();
}

// The argument is a place in the pool, not a photo. If cell 1 shows photo 7 after scrolling,
// selected_ becomes 7, so the choice stays with the photo when the cell is reused for another.
void LookBook::select(int cell) {
  AudioManager::PlayClick();
  if (cell < 0 || cell >= static_cast<int>(shown_.size()) || shown_[std::size_t(cell)] < 0) return;
  selected_ = shown_[std::size_t(cell)];
  showChoice();
}

// Newest first: photo i from the newest is book_[size - 1 - i].
const lookbook::Entry* LookBook::chosen() const {
  if (selected_ < 0 || std::size_t(selected_) >= book_.size()) return nullptr;
  // With 5 photos, selected_ 0 gives book_[4] and selected_ 4 gives book_[0].
  return &book_[book_.size() - 1 - std::size_t(selected_)];
}

// A reader of a right-to-left language starts each row at the right: the newest photo is at
// the top right. The columns change places, the photos stay as they are.
void LookBook::showCells() {
  // The last argument is how far the grid has moved from its top position. A result with a
  // negative entry means the cell is not needed.
  const auto placed = gallery::place(static_cast<int>(book_.size()), static_cast<int>(cells.size()), columns,
                                     rowHeight_, grid()->rect().anchoredPosition.y - gridTop_);
  const bool mirrored = readRightToLeft(LocalTexts::language());
  const auto across = static_cast<std::size_t>(columns);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    platform::Node& cell = cells[i]->node();
    const bool used = placed[i].entry >= 0;
    if (cell.activeSelf() != used) cell.setActive(used);
    if (!used) continue;
    const std::size_t column = i % across;
    // Only x is mirrored, within the same row. With 3 columns, cell 3 (column 0) takes the x of
    // place 3 - 0 + 2 = 5, and cell 4 in the middle keeps its own.
    const float x = places_[mirrored ? i - column + (across - 1 - column) : i].x;
    cell.rect().anchoredPosition = {x, places_[i].y - placed[i].shift};
    // A cell is refilled only when its photo changes; otherwise every update would read and decode
    // the files again.
    if (shown_[i] != placed[i].entry) showCell(i, placed[i].entry);
  }
  if (emptyText) emptyText->setActive(book_.empty());
}

// Reads the cell's thumbnail: only the cells in use hold one, so what the gallery keeps in
// memory does not grow with the book.
void LookBook::showCell(std::size_t cell, int fromNewest) {
  // Set before the file is read, so a thumbnail that cannot be read is logged once and not tried
  // again on each update.
  shown_[cell] = fromNewest;
  const lookbook::Entry& entry = book_[book_.size() - 1 - std::size_t(fromNewest)];
  try {
    pictures[cell]->setSprite(platform::Sprite::fromPicture(platform::decodePng(files().readAll(entry.thumbnail())),
                                                            {0.5f, 0.5f}, entry.thumbnail()));
  } catch (const platform::PlatformError& e) {
    platform::debugLog(std::string("Look book: no thumbnail: ") + e.what());
    // The empty sprite replaces the picture of the photo this cell showed before, which would
    // otherwise stand above the wrong date.
    pictures[cell]->setSprite({});
  }
  dates[cell]->setText(platform::formatPattern(entry.taken, "dd.MM.yyyy HH:mm"));
  // A reused cell still has the tint of its former photo, so it is set again here.
  if (auto* image = cells[cell]->node().getComponent<platform::Image>())
    image->setColor(fromNewest == selected_ ? kChosen : platform::kWhite);
}

// Cells already at -1 are skipped, so repeated calls while the gallery is closed change nothing.
// Dates and active states are left alone.
void LookBook::releaseCells() {
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (shown_[i] < 0) continue;
    shown_[i] = -1;
    pictures[i]->setSprite({});
  }
}

// Tints by shown_, so the cells must be filled first. The test for >= 0 matters when nothing is
// chosen: selected_ is then -1 and would match every empty cell.
void LookBook::showChoice() {
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (auto* image = cells[i]->node().getComponent<platform::Image>())
      image->setColor(shown_[i] >= 0 && shown_[i] == selected_ ? kChosen : platform::kWhite);
  const bool any = chosen() != nullptr;
  if (putOnButton) putOnButton->setInteractable(any);
  if (exportButton) exportButton->setInteractable(any);
}

void LookBook::putOn() {
  AudioManager::PlayClick();
  const lookbook::Entry* entry = chosen();
  if (!entry || !GirlClass::instance) return;
  closePopup(gallery);
  // openDesign shows its own notice when the record cannot be restored, so no result is handled
  // here.
  GirlClass::instance->openDesign(entry->record());
}

// Exports the full photo, not the thumbnail. A missing pictures folder is thrown as an error too,
// so it ends in the same failure notice as a PlatformError from reading or storing the photo.
void LookBook::exportPhoto() {
  AudioManager::PlayClick();
  const lookbook::Entry* entry = chosen();
  if (!entry) return;
  platform::Engine& engine = platform::engine();
  try {
    const auto* folder = engine.find<platform::PicturesFolder>();
    if (!folder) throw platform::PlatformError("this device has no pictures folder");
    const auto path = folder->keep(kExportTitle, entry->taken, files().readAll(entry->photo()));
    platform::debugLog("Look book: " + entry->photo() + " exported to " + path.string());
    picture_notice::open(notice, noticeText, picture_notice::whereText(path));
  } catch (const platform::PlatformError& e) {
    platform::debugLog(std::string("Look book: can't export: ") + e.what());
    picture_notice::open(notice, noticeText, localText("notice.export_failed"));
  }
}

void LookBook::dumpState(nlohmann::json& out) const {
  out["photos"] = book_.size();
  out["selected"] = selected_;
  out["waiting"] = waiting_ != nullptr;
  // Counts the cells assigned to a photo, including those whose thumbnail could not be read.
  out["loaded"] = std::count_if(shown_.begin(), shown_.end(), [](int shown) { return shown >= 0; });
}
