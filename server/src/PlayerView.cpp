// Mapping between the synced session, the public row and the profile copy.
#include "server/PlayerView.h"

#include "server/RequestBody.h"

namespace server {

// Builds the public row and the profile that describe a player, from a synced session or from the
// stored player record. PublicRow copies a session field by field but takes the id and account
// from its arguments. PublicRowOf prefers the row text kept in the record, and ProfileOf lays the
// stored session text over a fresh session before copying from it. In all three the userid is the
// account handed in or stored in the record, whatever the session or row text says.
online::DashboardPayload PublicRow(const online::UserSession& session, int64_t playerId, const std::string& account) {
  online::DashboardPayload row;
  row.appid = kAppId;
  row.balance = session.balance;
  row.userstats = session.userstats;
  row.gameplayedOffline = session.gameplayedOffline;
  row.losecount = session.losecount;
  row.ddnq = session.ddnq;
  row.foldcount = session.foldcount;
  row.bonusplay = session.bonusplay;
  row.bonusfold = session.bonusfold;
  row.gameplayedonline = session.gameplayedonline;
  row.gameplayedpractice = session.gameplayedpractice;
  row.id = playerId;
  row.level = session.level;
  row.login_count = session.login_count;
  row.userid = account;
  row.username = session.username;
  row.wins = session.wins;
  row.avatar_id = session.avatar_id;
  row.multibalance = session.multibalance;
  return row;
}

online::DashboardPayload PublicRowOf(const PlayerRecord& player) {
  online::DashboardPayload row;
  if (!player.publicRow.empty() && engine::json::Overwrite(row, player.publicRow)) {
    row.userid = player.account;
    return row;
  }
  // Starts again from an empty row, since a failed read may have filled some fields already.
  row = {};
  row.appid = kAppId;
  row.id = player.id;
  row.username = player.username;
  row.userid = player.account;
  row.balance = std::to_string(player.balance);
  return row;
}

online::RegisterUserPayload ProfileOf(const PlayerRecord& player, const std::string& token) {
  online::UserSession session;
  // Set before the session text is read in, so a player with no stored session still gets the name
  // from the record.
  session.username = player.username;
  if (!player.session.empty()) engine::json::Overwrite(session, player.session);
  online::RegisterUserPayload profile;
  // The session keeps its balance as text. Without a stored session it is empty, and the record's
  // number is used.
  profile.balance = session.balance.empty() ? std::to_string(player.balance) : session.balance;
  profile.userstats = session.userstats;
  profile.avatar_id = session.avatar_id;
  profile.id = player.id;
  profile.level = session.level;
  profile.login_count = session.login_count;
  profile.userid = player.account;
  profile.username = session.username;
  profile.gameplayedoffline = session.gameplayedOffline;
  profile.wincount = session.wins;
  profile.losecount = session.losecount;
  profile.gameplayedonline = session.gameplayedonline;
  profile._rewardprevious = session._rewardprevious;
  profile._rewardsatus = session._rewardsatus;
  profile._rewarddata = session._rewarddata;
  // The cast narrows the assignment to the RewardTaskFields part of the profile, so the other
  // fields keep their values.
  static_cast<online::RewardTaskFields&>(profile) = session;  // the reward tasks as the game sent them
  // "_lastbonus" is the time of the last timed bonus, and the game sends that time in
  // "_dailybettask1" (its daily bet amount never leaves the device).
  profile._lastbonus = session._dailybettask1;
  profile.token = token;
  return profile;
}

}  // namespace server
