// A rank row: backgrounds by rank, highlight of the own row, and the picture source rule.
#include "online/RankElement.h"

#include "core/CommonExtensions.h"
#include "core/LocalPlayer.h"
#include "core/ValueText.h"
#include "online/CoreWebAPI.h"
#include "online/HomeSceneRank.h"
#include "online/WebUrls.h"
#include "SceneRefs.h"

namespace online {

// Fills one leaderboard row from the values of a ranking answer. SetBlockInfo checks the balance,
// finds the child components if needed, sets backgrounds and texts, then starts coroutines for
// what takes time: the picture and, for the first row, opening the player's details. Component
// pointers are checked before use, so a layout may leave parts out.
void RankElement::Awake() { FindParts(); }

void RankElement::FindParts() {
  auto& root = gameObject();
  rannkbgobject = root.GetComponent<engine::Image>();
  playerimg = engine::ComponentAt<engine::Image>(root, "playerimg");
  playername = engine::ComponentAt<engine::Text>(root, "playername");
  playerlevel = engine::ComponentAt<engine::Text>(root, "playerlevel");
  playerbalance = engine::ComponentAt<engine::Text>(root, "playerbalance");
  playerrank = engine::ComponentAt<engine::Text>(root, "playerrank");
}

bool RankElement::SetBlockInfo(std::int32_t rank, const std::string& fbID, const std::string& name,
                               const std::string& level, const std::string& balance, std::int32_t avatarID,
                               bool istounment, const std::string& serverid) {
  // Parsed before anything is touched, so a balance that is not a number returns false and leaves
  // the row as it was.
  auto coins = core::ValueText::ParseInt64(balance);
  if (!coins) return false;
  // A row can be filled before its Awake has run; a null playername is taken as the sign that the
  // parts were not looked up yet.
  if (!playername) FindParts();
  // With PlayerRanke set, the row keeps its authored background and its rank text stays visible
  // whatever the rank.
  if (!PlayerRanke) {
    const bool podium = rank >= 1 && rank < 4;
    if (rannkbgobject) {
      if (podium && static_cast<std::size_t>(rank) < rankBackground.size())
        rannkbgobject->sprite = rankBackground[static_cast<std::size_t>(rank)];
      else if (!podium && generalrank.size() == 2)
        rannkbgobject->sprite = generalrank[rank % 2 == 1 ? 1 : 0];
    }
    if (playerrank) playerrank->gameObject().SetActive(!podium);
  }
  if (serverid == core::LocalPlayer::Get().serverID) HighLightLocalPlayer();
  detail::SetText(playerrank, PlayerRanke && rank <= 0 ? "#--" : "#" + std::to_string(rank));  // own row, unranked
  detail::SetText(playername, name);
  detail::SetText(playerlevel, "LEVEL : " + level);
  if (playerlevel) playerlevel->gameObject().SetActive(!istounment);  // a tournament row ranks by stack alone
  detail::SetText(playerbalance, "$" + core::CommonExtensions::ToKMB(*coins));
  StartCoroutine(LoadProfilePicture(fbID, avatarID));
  // Only a list row of rank 1 does this; the last argument is 2 for a tournament row and 0
  // otherwise.
  if (!PlayerRanke && rank == 1) StartCoroutine(clickFirstplayer(1, serverid, fbID, istounment ? 2 : 0));
  return true;
}

void RankElement::HighLightLocalPlayer() {
  for (auto* text : {playername, playerlevel, playerbalance, playerrank})
    if (text) text->color = kHighlight;
}

std::string RankElement::BuiltInAvatar(std::int32_t avatarid) {
  static const std::vector<std::string> sprites{"avatar/0", "avatar/1", "avatar/2", "avatar/3", "avatar/4"};
  // Ids 0 to 4 have a sprite; a negative or larger id gives an empty string, which
  // LoadProfilePicture treats as no picture.
  if (avatarid < 0 || static_cast<std::size_t>(avatarid) >= sprites.size()) return {};
  return sprites[static_cast<std::size_t>(avatarid)];
}

std::string RankElement::SocialPictureAddress(const std::string& fbID, std::int32_t avatarid) {
  // Only avatar id -2 selects the social picture, and it also needs a configured host and an fbID
  // that is neither empty nor "0".
  if (avatarid != -2 || fbID.empty() || fbID == "0" || pictureHost.empty()) return {};
  return pictureHost + "/" + WebUrls::PathSegment(fbID) + "/picture?type=large";
}

// The strings are taken by value because the coroutine outlasts the call that started it, when the
// caller's references may be gone.
engine::Routine RankElement::LoadProfilePicture(std::string fbID, std::int32_t avatarid) {
  if (!playerimg) co_return;
  // The social address is tried first. If id -2 yields none, BuiltInAvatar(-2) is empty too, so
  // the last branch clears the sprite and makes the image transparent.
  if (auto address = SocialPictureAddress(fbID, avatarid); !address.empty()) {
    std::string sprite;
    co_await CoreWebAPI::Get().DownloadPicture(address, &sprite);
    if (sprite.empty()) co_return;  // a failed download leaves the picture as it was
    playerimg->sprite = sprite;
    playerimg->color = engine::Color::White();
  } else if (auto avatar = BuiltInAvatar(avatarid); !avatar.empty()) {
    playerimg->sprite = avatar;
    playerimg->color = engine::Color::White();
  } else {
    playerimg->sprite.clear();
    playerimg->color = engine::Color::Clear();
  }
}

engine::Routine RankElement::clickFirstplayer(std::int32_t rank, std::string serverid, std::string fbid, int type) {
  co_await engine::WaitForSeconds{2};
  // The panel is looked up after the wait, so a row that has no HomeSceneRank above it by then
  // does nothing.
  if (auto* panel = engine::ComponentInParent<HomeSceneRank>(gameObject())) panel->OnPlayerInfoClick(rank, serverid, fbid, type);
}

}  // namespace online
