#pragma once

#include <filesystem>

#include "platform/store/KeyValueStore.h"

namespace testing_support {

// The entries of a store file on its own, without its write-ahead log: what a power cut
// would leave of saves that were never synced. Read from a copy beside it, so that the store
// and its log stay as they are.
platform::StoreEntries entriesOfTheFileAlone(const std::filesystem::path& file);

}  // namespace testing_support
