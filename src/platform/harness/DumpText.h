#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

// `text` with every byte that is not part of well-formed UTF-8 written as "\xNN" (a
// backslash, x and two upper-case hex digits), so text from a callback or a file in another
// encoding can go into the dump and still be read.
std::string escapeMalformedUtf8(std::string_view text);

// The same for every string and object key inside `value`, in place.
void escapeMalformedUtf8(nlohmann::json& value);

}  // namespace platform
