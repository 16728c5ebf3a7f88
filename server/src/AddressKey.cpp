// Address keys through inet_pton and inet_ntop.
#include "server/AddressKey.h"

#include <arpa/inet.h>

#include <cstring>

namespace server {

// Reduces a remote address to one counting key: text that does not parse as IPv6 stays as it is,
// an IPv4-mapped address becomes dotted IPv4, and other IPv6 addresses keep their first 64 bits.
std::string AddressKey(const std::string& remote) {
  in6_addr address{};
  if (remote.find(':') == std::string::npos || inet_pton(AF_INET6, remote.c_str(), &address) != 1) return remote;
  char text[INET6_ADDRSTRLEN] = {};
  if (IN6_IS_ADDR_V4MAPPED(&address)) {
    inet_ntop(AF_INET, address.s6_addr + 12, text, sizeof text);
    return text;
  }
  std::memset(address.s6_addr + 8, 0, 8);
  inet_ntop(AF_INET6, &address, text, sizeof text);
  return std::string(text) + "/64";
}

}  // namespace server
