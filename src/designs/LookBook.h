#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "designs/LookBookFiles.h"
#include "platform/Forward.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

// The look book: every photo taken is kept with its design record (LookBookFiles), up to
// lookbook::kCapacity; a photo taken into a full book asks first whether the oldest may go.
// The gallery, opened from the load menu, is a grid of the photos, newest first, each with
// its date, scrolled by a finger (the scene's strip, which glides on when flung). A few rows
// of cells are reused as the grid scrolls (GalleryWindow), so only the thumbnails of the
// rows in and next to the view are read; a full book costs what a screenful does. A photo
// tapped there is chosen and can be put on again (its design record, as a save slot's) or
// exported to the pictures folder (with its look code).
class LookBook : public platform::Component {
 public:
  platform::Animator* gallery = nullptr;    // the gallery popup
  platform::Animator* question = nullptr;   // "the book is full: let the oldest go?"
  platform::ScrollStrip* photos = nullptr;  // the scrolling grid; its content holds the cells
  std::vector<platform::Button*> cells;     // whole rows of cells in reading order, laid out as the grid's first rows
  std::vector<platform::Image*> pictures;   // each cell's thumbnail
  std::vector<platform::Text*> dates;       // each cell's date
  int columns = 3;                          // cells a row
  platform::Node* emptyText = nullptr;      // shown while the book is empty
  platform::Button* putOnButton = nullptr;
  platform::Button* exportButton = nullptr;
  platform::Animator* notice = nullptr;  // says where an exported photo went
  platform::Text* noticeText = nullptr;

  void keepPhoto();  // the photo just taken ("temp.png") and the capture stage's record
  void keepAsked();  // the question's yes: the oldest goes, the waiting photo is kept
  void keepNot();    // the question's no (and its back key): the waiting photo is not kept
  void open();       // the load menu's button
  void select(int cell);
  void putOn();        // the chosen photo's look, as a save slot's
  void exportPhoto();  // the chosen photo into the pictures folder

  const std::vector<lookbook::Entry>& entries() const { return book_; }

  void awake() override;   // checks the grid the scene gives
  void start() override;   // reads the book; removes what a kill cut off
  void update() override;  // while the gallery is shown, its cells follow the scroll
  // "photos", "selected" (from the newest, -1 for none), "waiting", "loaded" (thumbnails read)
  void dumpState(nlohmann::json& out) const override;

 private:
  struct Waiting;
  void keep(const Waiting& photo);
  void showCells();
  void showCell(std::size_t cell, int fromNewest);
  void releaseCells();
  void showChoice();
  const lookbook::Entry* chosen() const;
  platform::Node* grid() const;  // the strip's content

  std::vector<lookbook::Entry> book_;   // oldest first
  std::shared_ptr<Waiting> waiting_;    // the photo the question is about
  int selected_ = -1;                   // the chosen photo, from the newest; -1 for none
  std::vector<int> shown_;              // per cell, the photo it shows (from the newest), -1 for none
  std::vector<platform::Vec2> places_;  // per cell, where the scene put it
  float rowHeight_ = 0;                 // layout units between rows, as the scene lays the cells
  float gridTop_ = 0;                   // the grid's anchored y at the top of the list
  float poolHeight_ = 0;                // the grid's height as the scene gives it, for the pool's rows
};
