#pragma once

class GirlClass;

// Puts the design held in the controller's record onto the main stage (body, hands,
// make-up, hair) and the dress-up stage: each stored sprite name is looked up among the
// items of its category's carousel, whose sprite (and second picture) the layer takes,
// with the stored tints. A stored name that no item shows leaves that category's layers
// as they are. A layer the restore writes that lacks its picture (a fault of the scene)
// throws PlatformError before anything is put back; a stored colour that is no colour
// string (a fault of the record) is logged and the layer keeps its tint.
namespace restore {

void applyRecord(GirlClass& controller);

}  // namespace restore
