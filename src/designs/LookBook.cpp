#include "designs/LookBook.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "designs/Capture.h"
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
#include "platform/ui/Text.h"
#include "texts/LocalTexts.h"

namespace {

const platform::Registration<LookBook> kLookBook("LookBook", [](auto& c) {
  c.field("gallery", &LookBook::gallery);
  c.field("question", &LookBook::question);
  c.field("cells", &LookBook::cells);
  c.field("pictures", &LookBook::pictures);
  c.field("dates", &LookBook::dates);
  c.field("pageText", &LookBook::pageText);
  c.field("emptyText", &LookBook::emptyText);
  c.field("previousButton", &LookBook::previousButton);
  c.field("nextButton", &LookBook::nextButton);
  c.field("putOnButton", &LookBook::putOnButton);
  c.field("exportButton", &LookBook::exportButton);
  c.field("notice", &LookBook::notice);
  c.field("noticeText", &LookBook::noticeText);
  c.op("keepPhoto", &LookBook::keepPhoto);
  c.op("keepAsked", &LookBook::keepAsked);
  c.op("keepNot", &LookBook::keepNot);
  c.op("open", &LookBook::open);
  c.op("previousPage", &LookBook::previousPage);
  c.op("nextPage", &LookBook::nextPage);
  c.op("select", &LookBook::select);
  c.op("putOn", &LookBook::putOn);
  c.op("exportPhoto", &LookBook::exportPhoto);
});

constexpr const char* kExportTitle = "Mirelle look";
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

void LookBook::start() {
  const int removed = lookbook::removeUnfinished(files());
  if (removed > 0)
    platform::debugLog("Look book: " + std::to_string(removed) + " files of an unfinished photo removed");
  book_ = lookbook::entries(files());
}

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
  waiting_ = std::move(photo);
  openPopup(question);
}

void LookBook::keepAsked() {
  closePopup(question);
  if (!waiting_) return;
  const auto photo = std::move(waiting_);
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
    book_.push_back(lookbook::add(files(), book_, photo.taken, photo.photo, photo.record));
    platform::debugLog("Look book: " + book_.back().photo() + " kept");
  } catch (const platform::PlatformError& e) {
    // Whatever was written of it does not count and goes at the next start.
    platform::debugLog(std::string("Look book: the photo cannot be kept: ") + e.what());
  }
}

void LookBook::open() {
  AudioManager::PlayClick();
  page_ = 0;
  selected_ = -1;
  showPage();
  openPopup(gallery);
}

void LookBook::previousPage() {
  AudioManager::PlayClick();
  if (page_ == 0) return;
  --page_;
  selected_ = -1;
  showPage();
}

void LookBook::nextPage() {
  AudioManager::PlayClick();
  if (cells.empty() || (page_ + 1) * cells.size() >= book_.size()) return;
  ++page_;
  selected_ = -1;
  showPage();
}

void LookBook::select(int cell) {
  AudioManager::PlayClick();
  if (cell < 0 || cell >= static_cast<int>(cells.size())) return;
  selected_ = cell;
  showPage();
  if (!chosen()) selected_ = -1;
}

// Newest first: cell i of page p shows the entry (p * cells + i) from the newest.
const lookbook::Entry* LookBook::chosen() const {
  if (selected_ < 0) return nullptr;
  const std::size_t fromNewest = std::size_t(page_) * cells.size() + std::size_t(selected_);
  return fromNewest < book_.size() ? &book_[book_.size() - 1 - fromNewest] : nullptr;
}

void LookBook::showPage() {
  const std::size_t perPage = std::max<std::size_t>(cells.size(), 1);
  const std::size_t pages = std::max<std::size_t>((book_.size() + perPage - 1) / perPage, 1);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::size_t fromNewest = std::size_t(page_) * perPage + i;
    const bool used = fromNewest < book_.size();
    if (cells[i]) cells[i]->node().setActive(used);
    if (!used) continue;
    const lookbook::Entry& entry = book_[book_.size() - 1 - fromNewest];
    if (i < pictures.size() && pictures[i]) {
      try {
        pictures[i]->setSprite(platform::Sprite::fromPicture(platform::decodePng(files().readAll(entry.thumbnail())),
                                                             {0.5f, 0.5f}, entry.thumbnail()));
      } catch (const platform::PlatformError& e) {
        platform::debugLog(std::string("Look book: no thumbnail: ") + e.what());
        pictures[i]->setSprite({});
      }
    }
    if (i < dates.size() && dates[i]) dates[i]->setText(platform::formatPattern(entry.taken, "dd.MM.yyyy HH:mm"));
    if (auto* image = cells[i] ? cells[i]->node().getComponent<platform::Image>() : nullptr)
      image->setColor(static_cast<int>(i) == selected_ ? kChosen : platform::kWhite);
  }
  if (pageText) pageText->setText(std::to_string(page_ + 1) + " / " + std::to_string(pages));
  if (emptyText) emptyText->setActive(book_.empty());
  if (previousButton) previousButton->setInteractable(page_ > 0);
  if (nextButton) nextButton->setInteractable(std::size_t(page_) + 1 < pages);
  const bool any = chosen() != nullptr;
  if (putOnButton) putOnButton->setInteractable(any);
  if (exportButton) exportButton->setInteractable(any);
}

void LookBook::putOn() {
  AudioManager::PlayClick();
  const lookbook::Entry* entry = chosen();
  if (!entry || !GirlClass::instance) return;
  closePopup(gallery);
  GirlClass::instance->openDesign(entry->record());
}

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
  out["page"] = page_;
  out["selected"] = selected_;
  out["waiting"] = waiting_ != nullptr;
}
