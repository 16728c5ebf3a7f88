// Opens an address in the system browser or mail program (the store page, sign-in pages).
#pragma once

#include <string_view>

namespace services {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Answers false, opening nothing, for anything but an http, https or mailto address.
  virtual bool Open(std::string_view url) = 0;
};

// The addresses any opener accepts: http:// or https:// with a host, or mailto: with a
// recipient; no spaces or control characters anywhere.
bool IsOpenableUrl(std::string_view url);

}  // namespace services
