// The links in use, the offline set and the stand-ins for entries an installer left empty.
#include "platform/PlatformLinks.h"

#include <type_traits>

#include "core/GameVar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/CoreAdmob.h"
#include "platform/GeneralFX.h"

namespace platform {
namespace {

// Every entry with its name, for the checks and the stand-ins.
template <class Links, class Visit>
void EachEntry(Links& links, Visit&& visit) {
  visit("CheckInternet", links.CheckInternet);
  visit("CheckNetwork", links.CheckNetwork);
  visit("UpdateUserSeesion", links.UpdateUserSeesion);
  visit("GetReceivedGifts", links.GetReceivedGifts);
  visit("DELETEACCOUNT", links.DELETEACCOUNT);
  visit("DownloadPicture", links.DownloadPicture);
  visit("SignInActive", links.SignInActive);
  visit("ResetSignInActive", links.ResetSignInActive);
  visit("SignIn", links.SignIn);
  visit("SignOut", links.SignOut);
  visit("ShowInterstitialAds", links.ShowInterstitialAds);
  visit("RequestForInterstistialAd", links.RequestForInterstistialAd);
  visit("checkRewarded", links.checkRewarded);
  visit("ShowRewardedVideo", links.ShowRewardedVideo);
  visit("VideoRewardvalue", links.VideoRewardvalue);
  visit("TexttoSpeech", links.TexttoSpeech);
  visit("DisableBGSound", links.DisableBGSound);
  visit("Version", links.Version);
  visit("OpenURL", links.OpenURL);
  visit("CancelAllNotifications", links.CancelAllNotifications);
  visit("ScheduleNotifications", links.ScheduleNotifications);
}

// The co_return makes this a coroutine, giving callers a real routine to wait on that ends without
// doing anything.
engine::Routine Nothing() { co_return; }

// The result and argument types are deduced from the entry itself, so one template fits links of
// different signatures.
template <class R, class... Args>
void StandIn(const char* name, std::function<R(Args...)>& entry) {
  // Only the pointer to the name is captured; that holds because EachEntry passes string literals,
  // which live as long as the program.
  entry = [name](Args...) -> R {
    engine::Log::Error(std::string("The platform link ") + name + " is not connected; nothing is done");
    // A routine link answers a finished routine, others a value-initialised result: checkRewarded
    // gives false, VideoRewardvalue 0, Version an empty text.
    if constexpr (std::is_same_v<R, engine::Routine>) return Nothing();
    else if constexpr (!std::is_void_v<R>) return R{};
  };
}

PlatformLinks& InUse() {
  // Built on first use, so Get() has working offline links even before Install is called.
  static PlatformLinks links = PlatformLinks::Offline();
  return links;
}

engine::Routine OfflineDeletion() {
  // Nothing is deleted here. The toast needs a living effects object, but the loading cover is
  // hidden either way, so the player is not left behind it.
  if (auto* fx = GeneralFX::instance; fx && !fx->gameObject().IsDestroyed()) fx->ShowToast("No Internet Connection", 1.5f);
  if (auto* cover = engine::GameObject::Find("loadingscreen")) cover->SetActive(false);
  co_return;
}

}  // namespace

std::vector<std::string> PlatformLinks::Unconnected() const {
  std::vector<std::string> names;
  EachEntry(*this, [&names](const char* name, const auto& entry) {
    if (!entry) names.emplace_back(name);
  });
  return names;
}

const PlatformLinks& PlatformLinks::Get() { return InUse(); }

std::vector<std::string> PlatformLinks::Install(PlatformLinks links) {
  std::vector<std::string> missing = links.Unconnected();
  EachEntry(links, [](const char* name, auto& entry) {
    if (!entry) StandIn(name, entry);
  });
  // The set is assigned in place, so a reference obtained earlier from Get() sees the new links.
  InUse() = std::move(links);
  return missing;
}

// Also drops the installed callables, along with whatever they captured.
void PlatformLinks::Reset() { InUse() = Offline(); }

PlatformLinks PlatformLinks::Offline() {
  PlatformLinks links;
  // Read at each call, not captured once, so it follows later changes of the flag.
  links.CheckInternet = [] { return core::GameVar::isConnected; };
  // Does not touch isConnected, so CheckInternet keeps answering what it did before.
  links.CheckNetwork = [] { return Nothing(); };
  links.UpdateUserSeesion = [] { core::GameVar::LogString("Session sync skipped: the game server is not available"); };
  links.GetReceivedGifts = [](std::string) { return Nothing(); };
  links.DELETEACCOUNT = [] { return OfflineDeletion(); };
  links.DownloadPicture = [](std::string, std::string*) { return Nothing(); };
  links.SignInActive = [] { return false; };
  links.ResetSignInActive = [] {};
  links.SignIn = [](const std::string&) { engine::Log::Debug("Sign-in is not available in this build"); };
  links.SignOut = [] {};
  links.ShowInterstitialAds = [] {};
  links.RequestForInterstistialAd = [](float) { return Nothing(); };
  links.checkRewarded = [] { return false; };
  links.ShowRewardedVideo = [] {};
  // The real amount even offline, as it depends only on the player's level: 5000 at level 5, 6000
  // at level 6, 7000 at level 11.
  links.VideoRewardvalue = [] { return CoreAdmob::VideoRewardvalue(); };
  links.TexttoSpeech = [](std::string) {};
  links.DisableBGSound = [] {};
  links.Version = [] { return std::string(PELMORA_VERSION); };
  links.OpenURL = [](const std::string& address) { engine::Log::Debug("Open address: " + address); };
  links.CancelAllNotifications = [] {};
  links.ScheduleNotifications = [] {};
  return links;
}

}  // namespace platform
