// The proxies (addresses and CIDR ranges, IPv4 and IPv6) trusted to say, in X-Forwarded-For,
// which client a request of theirs comes from. A request from anyone else is taken to come from
// its peer, whatever the header says.
#pragma once

#include <array>
#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class TrustedProxies {
 public:
  // "10.0.0.0/8, 192.0.2.7, fd00::/8" (commas or spaces between); an empty list trusts none.
  // nullopt, with the entry named in `error`, when an entry is neither an address nor a range.
  static std::optional<TrustedProxies> Parse(const std::string& list, std::string* error);

  bool Empty() const { return ranges_.empty(); }
  bool Contains(const boost::asio::ip::address& address) const;
  // The client a request from `peer` stands for: the peer itself unless it is trusted, else the
  // rightmost entry of the X-Forwarded-For values (in order received) that is not trusted, as
  // written by the trusted hop to its right. When an entry is no address the hop to its right
  // is taken; when every entry is trusted, the leftmost.
  std::string ClientOf(const boost::asio::ip::address& peer, const std::vector<std::string>& forwardedFor) const;

 private:
  // IPv4 as mapped into IPv6, so that one comparison serves both.
  struct Range {
    std::array<uint8_t, 16> bytes{};
    int prefix = 128;
  };
  std::vector<Range> ranges_;
};

}  // namespace server
