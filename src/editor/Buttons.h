#pragma once

#include <string>

// The category and navigation buttons of the editor; the integer values are the ones the
// scene binds to GameManager.buttonClicked.
enum class Buttons {
  closed = 0,       // no chooser open; no pending navigation
  load = 1,         // navigation: load button of the main screen
  skintone = 2,     // chooser: skin tone
  makeup = 3,       // chooser: make-up
  hair = 4,         // chooser: "HairstylePanel"
  nextmain = 5,     // navigation: next button of the main screen
  backdressup = 6,  // navigation: back button of the dress-up screen
  belts = 7,
  hairaccess = 8,
  bracelets = 9,
  earings = 10,
  glasses = 11,
  necklaces = 12,
  dresses = 13,
  tshirt = 14,
  bottom = 15,
  shoes = 16,
  purses = 17,
  nextdressup = 18,  // navigation: next button of the dress-up screen
  veil = 19,         // chooser: "HairAccessories3Front"
};

std::string buttonName(Buttons value);  // "hair", "nextmain", ...; the number for values outside the list
