// Percent-encoding of text for URLs: one encoder for query values, form fields and path
// segments alike.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every byte of the UTF-8 text but A-Z a-z 0-9 - _ . ~ as %XX, hex digits in capitals.
std::string PercentEncode(std::string_view text);

}  // namespace engine
