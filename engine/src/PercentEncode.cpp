// Percent-encoding byte by byte, the unreserved characters kept.
#include "engine/PercentEncode.h"

namespace engine {

// Encodes text for use in a URL, turning each byte outside the unreserved set into "%" and two
// uppercase hex digits.
std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    // Unsigned, so the shift below stays within kHex: 0xC3 gives 12 and 3, written "%C3".
    auto byte = static_cast<unsigned char>(c);
    bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                      byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0f];
    }
  }
  return out;
}

}  // namespace engine
