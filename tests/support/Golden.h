#pragma once

#include <string>

#include "platform/image/Picture.h"

namespace testing_support {

// Compares a drawn picture with tests/golden/<name>.png, allowing the small differences of
// fonts and SDL's blitters between builds; on a mismatch the drawn picture is written to the
// temporary folder and named in the failure. With MIRELLE_UPDATE_GOLDEN=1 the golden picture
// is written instead and the test skipped: look at every one before committing it.
void expectMatchesGolden(const platform::Picture& drawn, const std::string& name);

}  // namespace testing_support
