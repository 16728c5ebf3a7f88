// One HTTP request to the test server from a chosen loopback address (any of 127.0.0.0/8), for
// the limits the server keeps per caller's address.
#pragma once

#include <string>

#include "LiveServer.h"

namespace servertest {

// Sends METHOD PATH with a JSON body from `source` to 127.0.0.1:`port` on a fresh connection and
// reads the answer to its end; status 0 when the exchange failed.
HttpReply CallFrom(const std::string& source, int port, const std::string& method, const std::string& path,
                   const std::string& body = "");

}  // namespace servertest
