// Opens addresses on the desktop by starting xdg-open with the address as its one argument:
// fork and exec, never a shell, so no character of the address can become a command.
#pragma once

#include <string>

#include "services/UrlOpener.h"

namespace services {

class XdgUrlOpener : public UrlOpener {
 public:
  // `program` is looked up on PATH unless it is a path; tests pass a stand-in.
  explicit XdgUrlOpener(std::string program = "xdg-open");
  bool Open(std::string_view url) override;

 private:
  std::string program_;
};

}  // namespace services
