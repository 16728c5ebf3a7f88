// Range matching on the 16 bytes of IPv6, IPv4 mapped into them; X-Forwarded-For read from
// its right end, where the entries nearest to this server are.
#include "server/TrustedProxies.h"

#include <charconv>

namespace server {
namespace {

namespace ip = boost::asio::ip;

ip::address_v6 AsV6(const ip::address& address) {
  return address.is_v4() ? ip::make_address_v6(ip::v4_mapped, address.to_v4()) : address.to_v6();
}

// One address as a peer would show it: IPv4 mapped into IPv6 as plain IPv4.
ip::address Plain(const ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, address.to_v6());
  return address;
}

std::optional<ip::address> AddressOf(std::string_view text) {
  boost::system::error_code error;
  auto address = ip::make_address(std::string(text), error);
  if (error) return std::nullopt;
  return Plain(address);
}

// The entries of comma- or space-separated lists, in order.
std::vector<std::string_view> Entries(std::string_view list) {
  std::vector<std::string_view> entries;
  for (size_t at = 0; at < list.size();) {
    size_t end = list.find_first_of(", \t", at);
    if (end == std::string_view::npos) end = list.size();
    if (end > at) entries.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return entries;
}

}  // namespace

std::optional<TrustedProxies> TrustedProxies::Parse(const std::string& list, std::string* error) {
  TrustedProxies proxies;
  for (std::string_view entry : Entries(list)) {
    size_t slash = entry.find('/');
    // Without a slash, `slash` is npos and the whole entry is taken as the address.
    auto address = AddressOf(entry.substr(0, slash));
    Range range;
    int bits = address && address->is_v4() ? 32 : 128;
    int prefix = bits;
    if (address && slash != std::string_view::npos) {
      std::string_view digits = entry.substr(slash + 1);
      auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), prefix);
      if (digits.empty() || code != std::errc() || end != digits.data() + digits.size() || prefix < 0 || prefix > bits)
        address.reset();
    }
    if (!address) {
      if (error) *error = "\"" + std::string(entry) + "\" is not an address or a CIDR range";
      return std::nullopt;
    }
    range.bytes = AsV6(*address).to_bytes();
    // An IPv4 prefix also covers the 96 bits of the mapping: /8 is kept as 104. Host bits stay in
    // `bytes`, as Contains compares only the prefix.
    range.prefix = prefix + (128 - bits);
    proxies.ranges_.push_back(range);
  }
  return proxies;
}

bool TrustedProxies::Contains(const ip::address& address) const {
  auto bytes = AsV6(address).to_bytes();
  for (const Range& range : ranges_) {
    int whole = range.prefix / 8;
    int rest = range.prefix % 8;
    bool inside = std::equal(bytes.begin(), bytes.begin() + whole, range.bytes.begin());
    if (inside && rest > 0) {
      auto mask = static_cast<uint8_t>(0xff << (8 - rest));
      inside = (bytes[whole] & mask) == (range.bytes[whole] & mask);
    }
    if (inside) return true;
  }
  return false;
}

std::string TrustedProxies::ClientOf(const ip::address& peer, const std::vector<std::string>& forwardedFor) const {
  ip::address client = Plain(peer);
  if (!Contains(client)) return client.to_string();
  std::vector<std::string_view> hops;
  for (const auto& value : forwardedFor) {
    auto entries = Entries(value);
    hops.insert(hops.end(), entries.begin(), entries.end());
  }
  for (auto hop = hops.rbegin(); hop != hops.rend() && Contains(client); ++hop) {
    auto address = AddressOf(*hop);
    // An unreadable entry ends the walk at the last address reached.
    if (!address) break;
    client = *address;
  }
  return client.to_string();
}

}  // namespace server
