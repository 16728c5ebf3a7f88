// Fuzz target: every request-body reader, and the session's field rules, on the same bytes.
// They must refuse or accept, never crash, and an accepted record must write back as JSON that
// reads again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/RequestBody.h"
#include "server/SessionCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto session = server::ReadSession(body, &error)) {
    if (!server::ReadSession(engine::json::Write(*session), &error)) std::abort();
    server::SessionFieldProblem(*session);
  }
  server::ReadFeedback(body, &error);
  server::ReadGift(body, &error);
  server::ReadRegistration(body, &error);
  server::ParseId(body, 1, INT64_MAX);
  return 0;
}
