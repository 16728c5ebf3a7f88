// How the client's request routines read an answer of the game server: the expected record,
// or nothing (logged) when no answer came or it is not that record; or, for screens that say
// why, the server's refusal in its own words.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "core/GameVar.h"
#include "engine/HttpClient.h"
#include "engine/JsonFields.h"
#include "engine/JsonRecord.h"
#include "online/ServerReply.h"

namespace online::detail {

// The answer as record R, or nullopt (logged) when no answer came or it is not that record.
template <class R>
std::optional<R> ReadAnswer(const engine::HttpResponse& answer, const char* what) {
  if (answer.connectionError) {
    core::GameVar::LogString(std::string(what) + ": no answer (" + answer.errorText + ")");
    return std::nullopt;
  }
  std::string error;
  auto record = engine::json::Read<R>(answer.body, &error);
  if (!record)
    core::GameVar::LogString(std::string(what) + ": the answer (status " + std::to_string(answer.status) +
                             ") is not the expected record: " + error);
  return record;
}

inline bool Succeeded(const engine::HttpResponse& answer) { return answer.status >= 200 && answer.status < 300; }

// The body of every refusal: {"success":false,"message":"..."}.
struct Refusal {
  bool success = false;
  std::string message;
  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("success", &Refusal::success),
                      engine::json::Field("message", &Refusal::message)};
  }
};

// Fills `reply` from `answer`: a success as record R, a refusal as the server's message.
template <class R>
void ReadReply(const engine::HttpResponse& answer, const char* what, ServerReply<R>& reply) {
  reply.answered = !answer.connectionError;
  reply.status = reply.answered ? answer.status : 0;
  if (!reply.answered) {
    core::GameVar::LogString(std::string(what) + ": no answer (" + answer.errorText + ")");
    return;
  }
  if (Succeeded(answer)) {
    reply.record = ReadAnswer<R>(answer, what);
    if (!reply.record) reply.refusal = "The game server's answer made no sense. Try again later.";
    return;
  }
  auto refusal = engine::json::Read<Refusal>(answer.body, nullptr);
  reply.refusal = refusal && !refusal->message.empty()
                      ? refusal->message
                      : "The game server refused (status " + std::to_string(answer.status) + "). Try again later.";
  core::GameVar::LogString(std::string(what) + ": refused (status " + std::to_string(answer.status) + ")");
}

}  // namespace online::detail
