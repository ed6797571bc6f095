#pragma once

#include "editor/ObjectContainer.h"

// Whole stages at once: the look copied from one stage to the next as the player moves on,
// and the stages emptied for a new design. The body parts follow their rows (editor/Body),
// the categories theirs (editor/Categories).
namespace stagecopies {

// The body, hands and make-up follow the look without their tints (the make-up with its
// second picture); each category's layers as its row says (tint, second picture, back part).
void copy(const ObjectContainer& oc, Stage from, Stage to);
void clearClothes(const ObjectContainer& oc);  // every dress-up category's layers on the dress-up stage
// The dress-up stage emptied, body and hair too, with the main make-up's second picture.
void clearDressUp(const ObjectContainer& oc);
void clearCapture(const ObjectContainer& oc);  // every layer of the capture stage

}  // namespace stagecopies
