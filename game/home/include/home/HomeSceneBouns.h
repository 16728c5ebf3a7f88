// The timed-bonus panel: one pull of the lever rolls a reel of 101 coin amounts drawn from the
// level's prize table and pays the amount that stops on the prize line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace home {

class HomeSceneBouns : public engine::BehaviourOf<HomeSceneBouns> {
 public:
  static constexpr int kReelCopies = 100;        // added after the template entry
  static constexpr int kRelabelled = 8;          // entries given fresh prizes at the stop
  static constexpr int kPrizeEntry = 2;          // the entry on the prize line
  static constexpr float kReelSpeed = 4000;      // canvas pixels per second
  static constexpr float kReelTravel = 11520;    // how far the reel runs before it stops
  static constexpr float kFrameSeconds = 0.1f;   // lever frame time
  static constexpr float kCloseSeconds = 3;      // real time from the payout to closing

  bool isActive = false;
  bool canRoll = false;
  std::int64_t valuetoupdate = 0;
  engine::GameObject* panel = nullptr;
  engine::GameObject* contentPage = nullptr;
  engine::Image* SlotImage = nullptr;
  engine::Text* BalanceText = nullptr;
  std::vector<std::string> frames{"button/gold", "button/gold/pressed", "button/red/pressed", "button/gold/pressed",
                                  "button/gold"};

  const char* TypeName() const override { return "HomeSceneBouns"; }
  void Awake() override;

  void Display();
  void Hide();
  void OnUIButtonClick(const std::string& btnName);
  static std::span<const std::int64_t> GetBounsArray();

 private:
  engine::Routine Roll();
  static std::string RandomPrizeLabel(std::span<const std::int64_t> table);
  void SetEntryLabel(std::size_t index, const std::string& label);
  engine::Vec2 reelStart_{};
};

}  // namespace home
