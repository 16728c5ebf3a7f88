// How the client's request routines read an answer of the game server: the expected record,
// or nothing (logged) when no answer came or it is not that record.
#pragma once

#include <optional>
#include <string>

#include "core/GameVar.h"
#include "engine/HttpClient.h"
#include "engine/JsonRecord.h"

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

}  // namespace online::detail
