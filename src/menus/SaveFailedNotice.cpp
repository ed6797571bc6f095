/*
 * Queues messages for the player and shows them one after another on a single node. Messages go in
 * through tell; update alone takes them out, times the one on show and hides it, so what start
 * queues appears at the first update after it.
 */
#include "menus/SaveFailedNotice.h"

#include <filesystem>

#include "platform/Engine.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "texts/LocalTexts.h"

namespace {

const platform::Registration<SaveFailedNotice> kSaveFailedNotice("SaveFailedNotice", [](auto& c) {
  c.required("notice", &SaveFailedNotice::notice)
      .field("text", &SaveFailedNotice::text)
      .field("seconds", &SaveFailedNotice::seconds);
});

// Where the unreadable store was kept, as the player finds it: inside the data folder.
std::string keptAs(const std::string& file) {
  const std::filesystem::path path(file);
  const std::filesystem::path inside = path.lexically_relative(platform::engine().files().path());
  // A file outside the data folder gives an empty path or one that begins with "..", and then only
  // its file name is shown.
  return inside.empty() || *inside.begin() == ".." ? path.filename().string() : inside.string();
}

}  // namespace

void SaveFailedNotice::start() {
  if (notice) notice->setActive(false);
  const platform::KeyValueStore& store = platform::engine().store();
  if (const std::string aside = store.setAsideAs(); !aside.empty())
    tell(localText("notice.store_set_aside", {{"file", keptAs(aside)}}));
  if (!store.writable()) {
    // Set here too, so that update does not queue the same words again when a save fails.
    toldSaveFailed_ = true;
    tell(localText("notice.save_failed"));
  }
}

void SaveFailedNotice::update() {
  if (!notice) return;
  if (!toldSaveFailed_ && platform::engine().store().saveFailing()) {
    toldSaveFailed_ = true;
    tell(localText("notice.save_failed"));
  }
  if (showing_) {
    // The text's own key (and a language chosen meanwhile) would put the first notice's words back.
    if (text && text->text() != shownWords_) text->setText(shownWords_);
    shownFor_ += platform::frameTime().deltaTime;
    if (shownFor_ < seconds) return;
    showing_ = false;
    notice->setActive(false);
  }
  // Reached in the same update that hides a finished notice, so the next one follows without a
  // gap.
  if (waiting_.empty()) return;
  shownWords_ = std::move(waiting_.front());
  waiting_.pop_front();
  if (text) text->setText(shownWords_);
  showing_ = true;
  shownFor_ = 0;
  notice->setActive(true);
}

void SaveFailedNotice::tellPurchaseRefused() { tell(localText("notice.purchase_refused")); }

void SaveFailedNotice::tell(std::string words) {
  // Words on show have already left the queue, so the same words can wait behind them.
  for (const std::string& already : waiting_)
    if (already == words) return;
  waiting_.push_back(std::move(words));
}
