#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "designs/LookBookFiles.h"
#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The look book: every photo taken is kept with its design record (LookBookFiles), up to
// lookbook::kCapacity; a photo taken into a full book asks first whether the oldest may go.
// The gallery, opened from the load menu, shows the photos newest first, a page of cells at a
// time, each with its date; a photo chosen there can be put on again (its design record, as
// a save slot's) or exported to the pictures folder (with its look code).
class LookBook : public platform::Component {
 public:
  platform::Animator* gallery = nullptr;   // the gallery popup
  platform::Animator* question = nullptr;  // "the book is full: let the oldest go?"
  std::vector<platform::Button*> cells;    // a page of cells, in reading order
  std::vector<platform::Image*> pictures;  // each cell's thumbnail
  std::vector<platform::Text*> dates;      // each cell's date
  platform::Text* pageText = nullptr;      // "page / pages"
  platform::Node* emptyText = nullptr;     // shown while the book is empty
  platform::Button* previousButton = nullptr;
  platform::Button* nextButton = nullptr;
  platform::Button* putOnButton = nullptr;
  platform::Button* exportButton = nullptr;
  platform::Animator* notice = nullptr;  // says where an exported photo went
  platform::Text* noticeText = nullptr;

  void keepPhoto();     // the photo just taken ("temp.png") and the capture stage's record
  void keepAsked();     // the question's yes: the oldest goes, the waiting photo is kept
  void keepNot();       // the question's no (and its back key): the waiting photo is not kept
  void open();          // the load menu's button
  void previousPage();  // newer photos
  void nextPage();      // older photos
  void select(int cell);
  void putOn();        // the chosen photo's look, as a save slot's
  void exportPhoto();  // the chosen photo into the pictures folder

  const std::vector<lookbook::Entry>& entries() const { return book_; }

  void start() override;                               // reads the book; removes what a kill cut off
  void dumpState(nlohmann::json& out) const override;  // "photos", "page", "selected", "waiting"

 private:
  struct Waiting;
  void keep(const Waiting& photo);
  void showPage();
  const lookbook::Entry* chosen() const;

  std::vector<lookbook::Entry> book_;  // oldest first
  std::shared_ptr<Waiting> waiting_;   // the photo the question is about
  int page_ = 0;
  int selected_ = -1;  // the chosen cell of the page, -1 for none
};
