// The balance texts are found once, by the names the hub's layout gives them; a credit that
// lands while coins are still flying starts no second flight, so a burst of credits stays calm.
#include "home/HubBalance.h"

#include <algorithm>

#include "core/CommonExtensions.h"
#include "core/LocalPlayer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"

namespace home {
namespace {

// Keeps the balance texts equal to the player's balance and flies coins to the header when it
// rises. Start gathers the labels and draws them once; Update then compares the balance with
// shown_ each frame and redraws on a change. Because it watches the value itself, code that pays
// or charges the player need not call it.
struct LabelPath {
  const char* path;
  bool shortWithTrillions;
};

// The flag picks the format: true gives ToKMBT without a dollar sign, false gives ToMBT with one.
constexpr LabelPath kLabels[] = {
    {"HomeCanvas/Header/PlayerBalance", false}, {"RewardsPanel/Board/Balance", false},
    {"BounsPanel/Board/BalanceText", false},    {"DailyTask/Board/Balance", false},
    {"StatisticsPanel/Board/PlayerBalance", false}, {"RankPanel/Panel/Board/balance", true},
};

// Takes the middle of the local rectangle into world space, so corners (0,0) and (100,40) give
// local (50,20) whatever the pivot.
engine::Vec2 Centre(const engine::GameObject& object) {
  const auto& rect = object.transform;
  return object.WorldMatrix().Apply((rect.RectMin() + rect.RectMax()) * 0.5f);
}

}  // namespace

void HubBalance::Start() {
  for (const LabelPath& label : kLabels)
    if (auto* object = engine::GameObject::Require(label.path))
      if (auto* text = object->GetComponent<engine::Text>()) labels_.push_back({text, label.shortWithTrillions});
  flight_ = gameObject().FindChild("CoinFlight");
  if (auto* coin = engine::GameObject::Require("HomeCanvas/Header/Coin")) target_ = Centre(*coin);
  // Fills shown_, so the opening balance is not taken for a credit in the first Update.
  Refresh();
}

void HubBalance::Update() {
  const std::int64_t balance = core::LocalPlayer::Get().balance;
  if (shown_ == balance) return;
  // Must be worked out before Refresh, which overwrites shown_. A falling balance redraws without
  // coins.
  const bool credited = shown_ && balance > *shown_;
  Refresh();
  if (credited && CoinsInFlight() == 0) StartCoroutine(FlyCoins());
}

void HubBalance::Refresh() {
  const std::int64_t balance = core::LocalPlayer::Get().balance;
  for (const Label& label : labels_)
    label.text->text = label.shortWithTrillions ? core::CommonExtensions::ToKMBT(balance)
                                                : "$" + core::CommonExtensions::ToMBT(balance);
  shown_ = balance;
}

// Counts the children of CoinFlight, so that object must hold nothing but flying coins.
std::size_t HubBalance::CoinsInFlight() const { return flight_ ? flight_->childCount() : 0; }

engine::Routine HubBalance::FlyCoins() {
  if (!flight_) co_return;
  const engine::Vec2 start = Centre(*flight_);
  std::vector<engine::GameObject*> coins;
  for (int i = 0; i < kCoins; ++i) {
    auto& coin = flight_->AddChild("Coin" + std::to_string(i));
    coin.transform.size = {kCoinSize, kCoinSize};
    coin.AddComponent<engine::Image>("coin").raycastTarget = false;
    coin.SetWorldPosition(start);
    coins.push_back(&coin);
  }
  // The last coin leaves kCoinStagger * (kCoins - 1) late and still needs a full flight.
  const float total = kFlightSeconds + kCoinStagger * (kCoins - 1);
  for (float elapsed = 0; elapsed < total;) {
    co_await engine::NextFrame{};
    elapsed += static_cast<float>(engine::Time::deltaTime());
    for (int i = 0; i < kCoins; ++i) {
      // Clamping holds a coin at the start until its turn and at the target once it arrives, even
      // after a long frame.
      float t = std::clamp((elapsed - kCoinStagger * static_cast<float>(i)) / kFlightSeconds, 0.f, 1.f);
      float eased = t * t;  // slow at first, fast into the balance
      coins[static_cast<std::size_t>(i)]->SetWorldPosition(start + (target_ - start) * eased);
    }
  }
  for (auto* coin : coins) {
    coin->SetActive(false);
    engine::GameObject::Destroy(coin);
  }
}

}  // namespace home
