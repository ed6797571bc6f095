#pragma once

#include <string>

namespace testing_support {

// Long runs are asked for through the environment (`make soak` sets these): a positive whole
// number in `variable`, else `fallback`. A value that is not one fails loudly rather than
// quietly running the short version.
long long soakCount(const char* variable, long long fallback);
bool soakRequested(const char* variable);  // `variable` holds a positive whole number

// Fails the test for every component call that failed since the last look ("Exception in"
// lines of the captured log), then forgets the captured lines, so that a long run holds no
// more of the log than a stretch of it.
void expectNoFailedCallLogged();

// One line on standard output that `make soak` picks up for its table: "SOAK <what>: <count>".
void reportSoakFigure(const std::string& what, long long count);

}  // namespace testing_support
