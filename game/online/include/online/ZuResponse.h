// Response records of the real-time room protocol, read from the raw messages that
// ServerResponseHandler delivers.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"

namespace online::ZuResponse {

using engine::json::Field;
using Int64s = std::vector<std::int64_t>;
using Texts = std::vector<std::string>;

// Gives each incoming message a struct to be read into, with Fields() pairing every JSON key with
// its member. Most records hold no message type, so the receiver has to choose the struct from the
// type it subscribed to; the struct itself cannot tell. Upper-case records are mostly flat and
// spread their data over separate lists, while the lower-case ones nest: LobbyInfo holds Room
// values, and TableInfo and PlayerSuccessMsgResponse hold ServerPlayer values. Numbers start at 0
// and flags at false, so an unfilled record looks the same as one that carried those values.
struct ZuServerResponse {
  std::string TYPE, TOKEN;
  static constexpr auto Fields() {
    return std::tuple{Field("TYPE", &ZuServerResponse::TYPE), Field("TOKEN", &ZuServerResponse::TOKEN)};
  }
};
// Differs from ZuServerResponse in more than key case: token is a number here and text there, so
// the two are not interchangeable.
struct ZuServerBaseResponse {
  std::string type;
  std::int64_t token = 0, id = 0;
  static constexpr auto Fields() {
    using R = ZuServerBaseResponse;
    return std::tuple{Field("type", &R::type), Field("token", &R::token), Field("id", &R::id)};
  }
};
// Four separate lists, with nothing here keeping their lengths equal; compare the sizes before
// using one index across them. Room carries the same four values as a single object.
struct LobbyRoomsFullInfo {
  Texts ROOMS_NAME;
  Int64s ROOMS_MIN_BET, ROOMS_MAX_BET, ROOMS_MAX_PLAYERS;
  static constexpr auto Fields() {
    using R = LobbyRoomsFullInfo;
    return std::tuple{Field("ROOMS_NAME", &R::ROOMS_NAME), Field("ROOMS_MIN_BET", &R::ROOMS_MIN_BET),
                      Field("ROOMS_MAX_BET", &R::ROOMS_MAX_BET), Field("ROOMS_MAX_PLAYERS", &R::ROOMS_MAX_PLAYERS)};
  }
};
// Bare numbers with no room names beside them, so matching them to rooms needs another message.
struct LobbyRoomsActivePlayers {
  Int64s ACTIVE_PLAYERS;
  static constexpr auto Fields() { return std::tuple{Field("ACTIVE_PLAYERS", &LobbyRoomsActivePlayers::ACTIVE_PLAYERS)}; }
};
// Easily confused with RoomJoinSuccess: MAX_BET is a number here and text there.
struct JoinRoomSuccess {
  std::int64_t MAX_BET = 0;
  Int64s CHIPS_ARR;
  static constexpr auto Fields() {
    return std::tuple{Field("MAX_BET", &JoinRoomSuccess::MAX_BET), Field("CHIPS_ARR", &JoinRoomSuccess::CHIPS_ARR)};
  }
};
// MAX_BET is text, so convert it before comparing amounts: as strings, "500" sorts after "1000".
struct RoomJoinSuccess {
  std::string MAX_BET, ROUND_ID, DICE;
  Int64s CHIPS_ARR;
  static constexpr auto Fields() {
    using R = RoomJoinSuccess;
    return std::tuple{Field("MAX_BET", &R::MAX_BET), Field("ROUND_ID", &R::ROUND_ID), Field("DICE", &R::DICE),
                      Field("CHIPS_ARR", &R::CHIPS_ARR)};
  }
};
struct PlayerJoined {
  std::string NAME, FBID;
  std::int64_t LEVEL = 0, MONEY = 0;
  static constexpr auto Fields() {
    using R = PlayerJoined;
    return std::tuple{Field("NAME", &R::NAME), Field("FBID", &R::FBID), Field("LEVEL", &R::LEVEL),
                      Field("MONEY", &R::MONEY)};
  }
};
using PlayerUpdated = PlayerJoined;
// Messages that carry no fields of their own.
struct Empty {
  // An empty tuple lets a message without fields offer the same Fields() as the others. The three
  // aliases below are one type, so code cannot tell them apart by overload.
  static constexpr auto Fields() { return std::tuple{}; }
};
using PlayerConnected = Empty;
using PlayerLeft = Empty;
using BaccaratClearAllBet = Empty;
// COUNT is a value of its own, not derived from the list sizes, so bound any loop by the list
// being read. Bets are split over BETS_T, BETS_L and BETS_V, the same split as TableInfo's bets_t,
// bets_l and bets_v.
struct JoinRoomInfo {
  std::int32_t COUNT = 0, DECK = 0;
  Int64s BETS, CHIPS, MONEIES, LEVELS, BETS_V;
  Texts NAMES, FBIDS, TOKENS, BETS_T, BETS_L;
  static constexpr auto Fields() {
    using R = JoinRoomInfo;
    return std::tuple{Field("COUNT", &R::COUNT),   Field("DECK", &R::DECK),       Field("BETS", &R::BETS),
                      Field("CHIPS", &R::CHIPS),   Field("MONEIES", &R::MONEIES), Field("LEVELS", &R::LEVELS),
                      Field("BETS_V", &R::BETS_V), Field("NAMES", &R::NAMES),     Field("FBIDS", &R::FBIDS),
                      Field("TOKENS", &R::TOKENS), Field("BETS_T", &R::BETS_T),   Field("BETS_L", &R::BETS_L)};
  }
};
// Shares its name with the request record but not its keys: the request uses "bet_name" and
// "bet_value", this one "LINE" and "AMOUNT". Qualify the namespace where both headers are
// included.
struct BaccaratBet {
  std::string LINE;
  std::int32_t AMOUNT = 0;
  static constexpr auto Fields() { return std::tuple{Field("LINE", &BaccaratBet::LINE), Field("AMOUNT", &BaccaratBet::AMOUNT)}; }
};
struct BaccaratClearBet {
  std::string LINE;
  static constexpr auto Fields() { return std::tuple{Field("LINE", &BaccaratClearBet::LINE)}; }
};
// TOTAL is 0 until filled, so test it before dividing TIME by it.
struct ClockUpdate {
  std::int32_t TIME = 0, TOTAL = 0;
  static constexpr auto Fields() { return std::tuple{Field("TIME", &ClockUpdate::TIME), Field("TOTAL", &ClockUpdate::TOTAL)}; }
};
struct RoundFinishedMark {
  Texts CARDS;
  static constexpr auto Fields() { return std::tuple{Field("CARDS", &RoundFinishedMark::CARDS)}; }
};
struct Echo {
  float MSG = 0;
  static constexpr auto Fields() { return std::tuple{Field("MSG", &Echo::MSG)}; }
};
// Held by value in LobbyInfo's vector, and its five keys reappear in TableInfo.
struct Room {
  std::string name;
  std::int64_t min_bet = 0, max_bet = 0, max_players = 0, active_players = 0;
  static constexpr auto Fields() {
    return std::tuple{Field("name", &Room::name), Field("min_bet", &Room::min_bet), Field("max_bet", &Room::max_bet),
                      Field("max_players", &Room::max_players), Field("active_players", &Room::active_players)};
  }
};
// Has the keys of SetPlayerInfo except "type", plus "token" and "id". Note that server_id and id
// are two separate texts.
struct ServerPlayer {
  std::string server_id, token;
  std::int64_t balance = 0;
  std::string fb_id, name;
  std::int64_t level = 0;
  std::string id;
  std::int32_t avatar_id = 0;
  static constexpr auto Fields() {
    using R = ServerPlayer;
    return std::tuple{Field("server_id", &R::server_id), Field("token", &R::token), Field("balance", &R::balance),
                      Field("fb_id", &R::fb_id),         Field("name", &R::name),   Field("level", &R::level),
                      Field("id", &R::id),               Field("avatar_id", &R::avatar_id)};
  }
};
struct LobbyInfo {
  std::vector<Room> rooms;
  static constexpr auto Fields() { return std::tuple{Field("rooms", &LobbyInfo::rooms)}; }
};
// success starts false, so a record that was never filled reads as a failure.
struct SuccessMsgResponse {
  bool success = false;
  std::string msg;
  static constexpr auto Fields() {
    return std::tuple{Field("success", &SuccessMsgResponse::success), Field("msg", &SuccessMsgResponse::msg)};
  }
};
// player is a value and can never be null, so its presence proves nothing; look at success before
// using it.
struct PlayerSuccessMsgResponse {
  ServerPlayer player;
  bool success = false;
  std::string msg;
  static constexpr auto Fields() {
    using R = PlayerSuccessMsgResponse;
    return std::tuple{Field("player", &R::player), Field("success", &R::success), Field("msg", &R::msg)};
  }
};
// Repeats Room's five fields without deriving from it, so a key changed in one must be changed in
// the other by hand. active_players is stored separately from players and need not equal
// players.size(). can_bet starts false, so an unfilled table reads as closed to bets.
struct TableInfo {
  std::string name;
  std::int64_t min_bet = 0, max_bet = 0;
  Int64s chips;
  std::int64_t max_players = 0, active_players = 0;
  std::string card;
  bool can_bet = false, is_private = false;
  std::int64_t round_time = 0;
  std::vector<ServerPlayer> players;
  Texts bets_t, bets_l;
  Int64s bets_v;
  static constexpr auto Fields() {
    using R = TableInfo;
    return std::tuple{Field("name", &R::name),
                      Field("min_bet", &R::min_bet),
                      Field("max_bet", &R::max_bet),
                      Field("chips", &R::chips),
                      Field("max_players", &R::max_players),
                      Field("active_players", &R::active_players),
                      Field("card", &R::card),
                      Field("can_bet", &R::can_bet),
                      Field("is_private", &R::is_private),
                      Field("round_time", &R::round_time),
                      Field("players", &R::players),
                      Field("bets_t", &R::bets_t),
                      Field("bets_l", &R::bets_l),
                      Field("bets_v", &R::bets_v)};
  }
};

}  // namespace online::ZuResponse
