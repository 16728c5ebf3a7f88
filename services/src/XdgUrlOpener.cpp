// The opener forks twice: the middle child exits at once and is reaped here, so the program
// it started is adopted by init and never lingers as a zombie of the game.
#include "services/XdgUrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Log.h"

namespace services {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) return false;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithNoCase(url, scheme)) {
      std::string_view rest = url.substr(scheme.size());
      return !rest.empty() && rest[0] != '/' && rest[0] != '?' && rest[0] != '#';
    }
  }
  return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

XdgUrlOpener::XdgUrlOpener(std::string program) : program_(std::move(program)) {}

bool XdgUrlOpener::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    engine::Log::Warn("refused to open an address that is not http, https or mailto");
    return false;
  }
  // Everything the children use is made before fork, which allows only a few calls after it.
  std::string address(url);
  char* argv[] = {program_.data(), address.data(), nullptr};
  pid_t child = fork();
  if (child < 0) {
    engine::Log::Warn("cannot start " + program_ + " to open an address");
    return false;
  }
  if (child == 0) {
    if (fork() == 0) {
      setsid();
      int devNull = open("/dev/null", O_RDWR);
      if (devNull >= 0) dup2(devNull, STDIN_FILENO);
      execvp(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace services
