// House ads: load and show bookkeeping, with every event posted to the main-thread queue.
#include "services/HouseAds.h"

namespace services {

// Serves the game's own promotions, picked from a fixed list, in the shape of an ad network. Load
// fills the slot of a format with the next catalogue entry; Show empties the slot and hands that
// entry to the presenter. Events are raised from queued calls, not from inside Load or Show, and
// those calls hold the shared state weakly, so they do nothing once the HouseAds object is gone.
const std::array<HouseAd, 6>& HouseAdCatalogue() {
  static const std::array<HouseAd, 6> ads{{
      {"Jacks or Better", "A pair of Jacks pays. Sit down at the classic machine!", "theme/Normal"},
      {"Deuces Wild", "Every 2 is wild. Chase the four deuces!", "theme/Aqua"},
      {"Double Double Bonus", "Four Aces with a kicker pay big.", "theme/Dragon"},
      {"Three Way Action", "Three stages, and the seven-card Draw Blue.", "theme/Jungle"},
      {"Crazy 4 Poker", "Beat the dealer on 38 tables. Unlock new tables!", "table/0/open"},
      {"Crazy 4 Poker", "Big bets, newer tables, waiting for you.", "table/12/open"},
  }};
  return ads;
}

namespace detail {

struct HouseAdsState {
  using Listener = AdNetwork::Listener;
  struct Slot {
    bool loaded = false;
    std::size_t ad = 0;
    unsigned generation = 0;  // a load or show ends the loads started before it
  };
  // Both are references, so the queue and the presenter must outlive the state.
  engine::MainThreadQueue& queue;
  HouseAdPresenter& presenter;
  bool failLoads;
  bool initialised = false;
  bool pauseWhileCovered = true;
  Listener listener;
  std::array<Slot, 2> slots;
  std::size_t nextAd = 0;

  HouseAdsState(engine::MainThreadQueue& q, HouseAdPresenter& p, bool fail) : queue(q), presenter(p), failLoads(fail) {}
  Slot& SlotOf(AdFormat format) { return slots[format == AdFormat::RewardedVideo ? 0 : 1]; }
};

}  // namespace detail

namespace {

using State = detail::HouseAdsState;

void Post(const std::shared_ptr<State>& state, std::function<void(State&)> call) {
  std::weak_ptr<State> weak = state;
  state->queue.Post([weak, call = std::move(call)] {
    if (auto alive = weak.lock()) call(*alive);
  });
}

void Raise(State& state, AdFormat format, AdEvent event) {
  if (state.listener) state.listener(format, event);
}

}  // namespace

HouseAds::HouseAds(engine::MainThreadQueue& queue, HouseAdPresenter& presenter, bool failLoads)
    : state_(std::make_shared<State>(queue, presenter, failLoads)) {}

HouseAds::~HouseAds() = default;

void HouseAds::Initialise(const AdNetworkConfig& config, std::function<void()> ready) {
  state_->pauseWhileCovered = config.pauseWhileCovered;
  Post(state_, [ready = std::move(ready)](State& state) {
    // Set from the queue, not at once: a load whose call runs before this one ends in
    // FailedToLoad.
    state.initialised = true;
    if (ready) ready();
  });
}

void HouseAds::SetListener(Listener listener) { state_->listener = std::move(listener); }

void HouseAds::Load(AdFormat format) {
  State::Slot& slot = state_->SlotOf(format);
  slot.loaded = false;
  // Starting from 0, two quick loads bring the generation to 2; the first call carries 1 and
  // returns without an event, so just the second raises Loaded or FailedToLoad.
  unsigned generation = ++slot.generation;
  Post(state_, [format, generation](State& state) {
    State::Slot& current = state.SlotOf(format);
    if (current.generation != generation) return;
    if (state.failLoads || !state.initialised) {
      Raise(state, format, AdEvent::FailedToLoad);
      return;
    }
    current.loaded = true;
    // The counter is shared by both slots: a rewarded load may take entry 0 and a load of the
    // other slot entry 1; the seventh successful load is back at 0.
    current.ad = state.nextAd++ % HouseAdCatalogue().size();
    Raise(state, format, AdEvent::Loaded);
  });
}

bool HouseAds::IsLoaded(AdFormat format) const { return state_->SlotOf(format).loaded; }

void HouseAds::Show(AdFormat format) {
  State::Slot& slot = state_->SlotOf(format);
  if (!slot.loaded) return;
  slot.loaded = false;  // an ad is shown once
  ++slot.generation;
  // Opening is posted before Present is called, so it is queued ahead of whatever the outcome
  // callback posts.
  Post(state_, [format](State& state) { Raise(state, format, AdEvent::Opening); });
  // The presenter may report twice (Earned, then Closed); the reward is reported once per show.
  auto earnedOnce = std::make_shared<bool>(false);
  // The callback may outlive this object, so it holds the state weakly; copies of it share one
  // earnedOnce flag.
  std::weak_ptr<State> weak = state_;
  state_->presenter.Present(format, HouseAdCatalogue()[slot.ad], state_->pauseWhileCovered,
                            [weak, format, earnedOnce](HouseAdOutcome outcome) {
                              auto state = weak.lock();
                              if (!state) return;
                              if (outcome == HouseAdOutcome::Closed) {
                                Post(state, [format](State& s) { Raise(s, format, AdEvent::Closed); });
                                return;
                              }
                              // A reward counts only for the rewarded format and the first time;
                              // Closed above has no such guard and is passed on each time.
                              if (format != AdFormat::RewardedVideo || *earnedOnce) return;
                              *earnedOnce = true;
                              Post(state, [format](State& s) { Raise(s, format, AdEvent::EarnedReward); });
                            });
}

}  // namespace services
