/*
 * Fails each commit with the stored reason, ignoring the changes passed in.
 */
#include "platform/store/UnavailableStore.h"

#include "platform/Error.h"

namespace platform {

void UnavailableStore::commit(const Changes&) { throw PlatformError(reason_); }

}  // namespace platform
