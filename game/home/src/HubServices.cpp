// The "not available" defaults of the hub's outside calls: the server is never reached (the
// reachability test reports the last probe's outcome, true until a probe says otherwise), no
// video is ever ready, no sign-in runs, and the platform calls only log.
#include "home/HubServices.h"

#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "home/HubFx.h"

namespace home {
namespace {

// Holds one replaceable implementation for each outside service of the hub, with a quiet default.
// The static Current functions hand out whatever is installed, and Install swaps it. Each pair of
// interface and default gets its own slot, so Current and Install must name the same default or
// they would work on different objects.
template <class Interface, class Default>
struct Slot {
  static std::unique_ptr<Interface>& Get() {
    // Built on first use, so it does not depend on the initialization order of other globals.
    static std::unique_ptr<Interface> installed = std::make_unique<Default>();
    return installed;
  }
  static void Install(std::unique_ptr<Interface> replacement) {
    // A null replacement restores the default, so the slot is never left empty and Current can
    // dereference it without a test. The previous object is destroyed here, which ends any
    // reference obtained from Current earlier.
    Get() = replacement ? std::move(replacement) : std::make_unique<Default>();
  }
};

class OfflineWebApi final : public HubWebApi {
 public:
  bool CheckInternet() override { return core::GameVar::isConnected; }
  engine::Routine CheckNetwork() override { co_return; }
  engine::Routine UpdateUserSeesion() override {
    core::GameVar::LogString("Session sync skipped: the game server is not available");
    co_return;
  }
  engine::Routine GetReceivedGifts(std::string) override { co_return; }
  engine::Routine DELETEACCOUNT() override {
    HubFx::Toast("No Internet Connection", 1.5f);
    // Takes the loading cover down, so the player is not left behind it when the deletion cannot
    // run.
    if (auto* cover = engine::GameObject::Find("loadingscreen")) cover->SetActive(false);
    co_return;
  }
  // Leaves the output string untouched, so a caller that passed an empty one can read that as no
  // picture.
  engine::Routine DownloadPicture(std::string, std::string*) override { co_return; }
};

class NoVideo final : public RewardedVideo {
 public:
  bool checkRewarded() override { return false; }
  void ShowRewardedVideo() override {}
  std::int64_t VideoRewardvalue() override {
    std::int64_t level = core::LocalPlayer::level;
    // Levels up to 5 give 5000, levels 6 to 10 give 6000, and 11 upwards give 7000.
    return level < 6 ? 5000 : (level <= 10 ? 6000 : 7000);
  }
};

class NoAccount final : public AccountLink {
 public:
  bool SignInActive() override { return false; }
  void ResetSignInActive() override {}
  void SignIn(const std::string&) override { engine::Log::Debug("Sign-in is not available in this build"); }
  void SignOut() override {}
};

class DesktopPlatform final : public HubPlatform {
 public:
  std::string Version() override { return PELMORA_VERSION; }
  void OpenURL(const std::string& address) override { engine::Log::Debug("Open address: " + address); }
  void CancelAllNotifications() override {}
  void ScheduleNotifications() override {}
};

}  // namespace

// The reference is good until the next Install; fetch it anew rather than storing it.
HubWebApi& HubWebApi::Current() { return *Slot<HubWebApi, OfflineWebApi>::Get(); }
void HubWebApi::Install(std::unique_ptr<HubWebApi> api) { Slot<HubWebApi, OfflineWebApi>::Install(std::move(api)); }
RewardedVideo& RewardedVideo::Current() { return *Slot<RewardedVideo, NoVideo>::Get(); }
void RewardedVideo::Install(std::unique_ptr<RewardedVideo> video) {
  Slot<RewardedVideo, NoVideo>::Install(std::move(video));
}
AccountLink& AccountLink::Current() { return *Slot<AccountLink, NoAccount>::Get(); }
void AccountLink::Install(std::unique_ptr<AccountLink> link) { Slot<AccountLink, NoAccount>::Install(std::move(link)); }
HubPlatform& HubPlatform::Current() { return *Slot<HubPlatform, DesktopPlatform>::Get(); }
void HubPlatform::Install(std::unique_ptr<HubPlatform> platform) {
  Slot<HubPlatform, DesktopPlatform>::Install(std::move(platform));
}

}  // namespace home
