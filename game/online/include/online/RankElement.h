// One row of the rank panel: rank background, picture, name, level, balance and rank; the
// player's own row is highlighted, and the leader's row opens its detail card by itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace online {

class RankElement : public engine::BehaviourOf<RankElement> {
 public:
  static constexpr engine::Color kHighlight{1, 1, 0, 1};

  std::vector<std::string> rankBackground{"", "button/gold", "button/grey", "button/bronze"};  // by rank 1..3
  std::vector<std::string> generalrank{"panel", "panel/header"};
  engine::Image* rannkbgobject = nullptr;
  engine::Image* playerimg = nullptr;
  engine::Text *playername = nullptr, *playerlevel = nullptr, *playerbalance = nullptr, *playerrank = nullptr;
  bool PlayerRanke = false;  // the player's own row

  const char* TypeName() const override { return "RankElement"; }
  void Awake() override;

  // False, changing nothing, when `balance` is not a whole number.
  bool SetBlockInfo(std::int32_t rank, const std::string& fbID, const std::string& name, const std::string& level,
                    const std::string& balance, std::int32_t avatarID, bool istounment, const std::string& serverid);
  void HighLightLocalPlayer();
  engine::Routine LoadProfilePicture(std::string fbID, std::int32_t avatarid);
  engine::Routine clickFirstplayer(std::int32_t rank, std::string serverid, std::string fbid, int type);

  // The picture a row shows: the social photo of an account, a built-in avatar, or none (empty).
  // The social photo's address goes into `address` and the sprite stays empty until downloaded.
  static std::string BuiltInAvatar(std::int32_t avatarid);
  static std::string SocialPictureAddress(const std::string& fbID, std::int32_t avatarid);
  // The social network's picture host (a setting); empty shows no social pictures.
  static inline std::string pictureHost;

 private:
  void FindParts();
};

}  // namespace online
