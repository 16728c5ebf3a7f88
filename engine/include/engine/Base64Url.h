// Base64url without padding, as used in ID tokens and key sets. Decoding is strict: any
// character outside the alphabet, padding or an impossible length is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64UrlDecode(std::string_view text);

}  // namespace engine
