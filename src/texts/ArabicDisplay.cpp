/*
 * Prepares texts for right-to-left display by shaping strings and swapping left and right
 * alignment; other alignments pass through unchanged.
 */
#include "texts/ArabicDisplay.h"

#include "platform/text/ArabicShaper.h"

std::string shapedForDisplay(const std::string& text) {
  return platform::shapeArabic(text, /*showTashkeel=*/false, /*useEasternDigits=*/false);
}

bool readRightToLeft(const std::string& language) { return language == "_ar"; }

platform::TextAlignment mirrored(platform::TextAlignment alignment) {
  using platform::HorizontalAlign;
  // The else matters: two separate tests would turn Left into Right and straight back.
  if (alignment.horizontal == HorizontalAlign::Left)
    alignment.horizontal = HorizontalAlign::Right;
  else if (alignment.horizontal == HorizontalAlign::Right)
    alignment.horizontal = HorizontalAlign::Left;
  return alignment;
}
