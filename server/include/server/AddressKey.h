// The key by which the per-address rate limits count a caller.
#pragma once

#include <string>

namespace server {

// IPv4 as it is (also when mapped into IPv6), IPv6 by its /64 prefix, which one subscriber
// usually holds whole; anything else unchanged.
std::string AddressKey(const std::string& remote);

}  // namespace server
