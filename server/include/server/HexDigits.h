// Hexadecimal digits both ways: bytes written as lower-case digits (token digests, made-up
// account ids), and the value of one digit read back (percent escapes, digests).
#pragma once

#include <string>
#include <string_view>

namespace server {

// Two lower-case digits per byte.
std::string HexOf(std::string_view bytes);
// 0-15 for a digit of either case, -1 for any other character.
int HexValue(char c);

}  // namespace server
