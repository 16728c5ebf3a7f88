// Fetching and playing a spoken phrase in the player's language.
#include "platform/TextToSpeech.h"

#include "core/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/PercentEncode.h"
#include "engine/Time.h"

namespace platform {

// Turns a phrase into a speech address, fetches the MP3 and plays it. TexttoSpeech checks the
// sound setting and builds the address from the player's language index, and GetAudioClip sends
// the request and waits for it or for the time limit. Failures are only logged, so the caller
// learns nothing of them. Language indexes other than 1 and 2 speak English.
std::string_view SpeechLanguageTag(std::int32_t languageIndex) {
  switch (languageIndex) {
    case 1: return "vi-VN";
    case 2: return "id-ID";
    default: return "en-US";
  }
}

// Index 1 gives tl=vi-VN. The phrase is percent-encoded, as a space or & in it would otherwise
// break the query.
std::string SpeechUrl(std::string_view host, std::int32_t languageIndex, std::string_view phrase) {
  return "https://" + std::string(host) + "/translate_tts?ie=UTF-8&tl=" + std::string(SpeechLanguageTag(languageIndex)) +
         "&client=tw-ob&q=" + engine::PercentEncode(phrase);
}

void TextToSpeech::Start() { instance = this; }

void TextToSpeech::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The phrase is taken by value, because the routine may resume after the caller's string is gone.
engine::Routine TextToSpeech::TexttoSpeech(std::string speechtext) {
  if (!core::LocalPlayer::Get().isSoundEnabled) {
    co_await engine::NextFrame{};
    co_return;
  }
  std::string url = SpeechUrl(host, core::LocalPlayer::Get().Languageindex, speechtext);
  co_await GetAudioClip(std::move(url));
}

engine::Routine TextToSpeech::GetAudioClip(std::string url) {
  // Taken before sending, so the limit covers the whole exchange.
  const double sent = engine::Time::realtimeSinceStartup();
  engine::HttpRequestSpec spec;
  spec.url = std::move(url);
  spec.headers.push_back({"Accept", "audio/mpeg"});
  std::shared_ptr<engine::HttpRequest> request = engine::Engine::Get().http().Send(std::move(spec));
  // An answer after the limit would not be played, so the wait ends there; dropping the
  // request cancels the transfer.
  auto arrivedOrLate = [request, sent] {
    return request->IsDone() || engine::Time::realtimeSinceStartup() - sent >= kTimeLimitSeconds;
  };
  co_await engine::WaitUntil(arrivedOrLate);
  // The wait also ends on the time limit, and Response may be read only once the request is done.
  if (!request->IsDone()) {
    engine::Log::Debug("Text to speech answer later than 3 s; not spoken");
    co_return;
  }
  const engine::HttpResponse& answer = request->Response();
  // Tested before the status, since a failed connection brings no HTTP status worth reading.
  if (answer.connectionError) {
    engine::Log::Debug("Text to speech response failed : " + answer.errorText);
    co_return;
  }
  if (answer.status != 200) {
    engine::Log::Debug("Exception in text to speech :HTTP status " + std::to_string(answer.status));
    co_return;
  }
  // An answer can be done and still late: if a slow frame wakes the routine past the limit, the
  // test above passes and this one keeps the phrase silent.
  if (engine::Time::realtimeSinceStartup() - sent >= kTimeLimitSeconds) co_return;
  if (!engine::Engine::Get().audio().PlayMp3(answer.body))
    engine::Log::Debug("Exception in text to speech :the answer is not MP3 audio");
}

// A fetch still waiting as a coroutine of this component ends here and never reaches PlayMp3.
void TextToSpeech::StopAudio() { StopAllCoroutines(); }

}  // namespace platform
