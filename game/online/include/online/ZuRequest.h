// Request records of the real-time room protocol; each fills its message type when created.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonRecord.h"

namespace online::ZuRequest {

using engine::json::Field;

// Describes outgoing messages as plain structs: the caller creates one, its initialisers set the
// message type, the caller fills in the rest, and the static Fields() hands the JSON code each key
// paired with a member pointer. Two key styles coexist. Records up to UpdateRoomRequest use "TYPE"
// and upper-case keys, while those from SetPlayerInfo on use "type" and lower-case keys, so the
// spelling inside Fields() is part of the protocol. A new member needs its own entry there. No
// record checks its values, so ranges and empty texts are left to the caller.
struct Sync {
  std::string TYPE = "SYNC";
  std::string KEY, VAL;
  // Not explicit, so a lone std::string converts to a Sync with that KEY and an empty VAL; TYPE
  // keeps its initialiser either way.
  Sync(std::string key = {}, std::string val = {}) : KEY(std::move(key)), VAL(std::move(val)) {}
  static constexpr auto Fields() { return std::tuple{Field("TYPE", &Sync::TYPE), Field("KEY", &Sync::KEY), Field("VAL", &Sync::VAL)}; }
};
struct Echo {
  std::string TYPE = "ECHO";
  float MSG = 0;
  static constexpr auto Fields() { return std::tuple{Field("TYPE", &Echo::TYPE), Field("MSG", &Echo::MSG)}; }
};
// An aggregate whose first member is TYPE: SetToken{"abc"} would overwrite TYPE with "abc" and
// leave TOKEN empty. Create it empty and assign TOKEN by name; the same holds for the other
// records without a constructor.
struct SetToken {
  std::string TYPE = "SET_TOKEN";
  std::string TOKEN;
  static constexpr auto Fields() { return std::tuple{Field("TYPE", &SetToken::TYPE), Field("TOKEN", &SetToken::TOKEN)}; }
};
struct SwitchScreen {
  std::string TYPE = "SWITCH_SCREEN_MODE";
  std::string SCREEN_MODE;
  static constexpr auto Fields() {
    return std::tuple{Field("TYPE", &SwitchScreen::TYPE), Field("SCREEN_MODE", &SwitchScreen::SCREEN_MODE)};
  }
};
// A request of one type and no fields of its own.
template <const char* kType>
struct Bare {
  // Copies the text that kType points to, so each message type gives a distinct Bare type with its
  // TYPE already set.
  std::string TYPE = kType;
  static constexpr auto Fields() { return std::tuple{Field("TYPE", &Bare::TYPE)}; }
};
// Named arrays are needed because a string literal cannot be a template argument. Being inline,
// each has one address across the program, so Bare<kLobbyRooms> is the same type in every source
// file.
inline constexpr char kLobbyRooms[] = "GET_LOBBY_ROOMS";
// Used by two aliases below, which are therefore one type and cannot have separate overloads.
inline constexpr char kRoomsActivity[] = "ROOMS_ACTIVITY_REQUEST";
inline constexpr char kLeaveRoom[] = "LEAVE_ROOM_REQUEST";
inline constexpr char kJoinedRoomInfo[] = "JOINED_ROOM_INFO";
using GetLobbyRoomsFullInfo = Bare<kLobbyRooms>;
using GetLobbyRoomsActivePlayersHome = Bare<kRoomsActivity>;
using GetLobbyRoomsActivePlayers = Bare<kRoomsActivity>;
using leaveRoom = Bare<kLeaveRoom>;
using JoinedRoomInfo = Bare<kJoinedRoomInfo>;

struct JoinRoomRequest {
  std::string TYPE = "JOIN_ROOM_REQUEST";
  std::int64_t PLAYER_BALANCE = 0, PLAYER_LEVEL = 0;
  std::string ROOM_NAME, PLAYER_NAME, PLAYER_FBID;
  static constexpr auto Fields() {
    using R = JoinRoomRequest;
    return std::tuple{Field("TYPE", &R::TYPE), Field("PLAYER_BALANCE", &R::PLAYER_BALANCE),
                      Field("PLAYER_LEVEL", &R::PLAYER_LEVEL), Field("ROOM_NAME", &R::ROOM_NAME),
                      Field("PLAYER_NAME", &R::PLAYER_NAME), Field("PLAYER_FBID", &R::PLAYER_FBID)};
  }
};
// Repeats the two player numbers of JoinRoomRequest without naming a room or player.
struct UpdateRoomRequest {
  std::string TYPE = "UPDATE_ROOM_REQUEST";
  std::int64_t PLAYER_BALANCE = 0, PLAYER_LEVEL = 0;
  static constexpr auto Fields() {
    using R = UpdateRoomRequest;
    return std::tuple{Field("TYPE", &R::TYPE), Field("PLAYER_BALANCE", &R::PLAYER_BALANCE),
                      Field("PLAYER_LEVEL", &R::PLAYER_LEVEL)};
  }
};
struct SetPlayerInfo {
  std::string type = "set_player_info";
  std::string server_id, fb_id, name;
  std::int64_t balance = 0, level = 0;
  std::int32_t avatar_id = 0;
  static constexpr auto Fields() {
    using R = SetPlayerInfo;
    return std::tuple{Field("type", &R::type),       Field("server_id", &R::server_id), Field("fb_id", &R::fb_id),
                      Field("name", &R::name),       Field("balance", &R::balance),     Field("level", &R::level),
                      Field("avatar_id", &R::avatar_id)};
  }
};
// The exception to the preset type: the caller passes it, and a default-created record has an
// empty one. The explicit constructor keeps a bare string from turning into a request unnoticed.
struct DynamicRequest {
  std::string type;
  explicit DynamicRequest(std::string messageType = {}) : type(std::move(messageType)) {}
  static constexpr auto Fields() { return std::tuple{Field("type", &DynamicRequest::type)}; }
};
struct JoinStaticRoom {
  std::string type = "join_static_room";
  std::string player_id, room_name;
  static constexpr auto Fields() {
    using R = JoinStaticRoom;
    return std::tuple{Field("type", &R::type), Field("player_id", &R::player_id), Field("room_name", &R::room_name)};
  }
};
// JoinStaticRoom's fields plus room_pass, under a different type text.
struct JoinPrivateRoom {
  std::string type = "join_private_room";
  std::string player_id, room_name, room_pass;
  static constexpr auto Fields() {
    using R = JoinPrivateRoom;
    return std::tuple{Field("type", &R::type), Field("player_id", &R::player_id), Field("room_name", &R::room_name),
                      Field("room_pass", &R::room_pass)};
  }
};
struct JoinTournment {
  std::string type = "join_tournment";
  std::string tournment_name;
  static constexpr auto Fields() {
    return std::tuple{Field("type", &JoinTournment::type), Field("tournment_name", &JoinTournment::tournment_name)};
  }
};
struct BaccaratBet {
  std::string type = "BACCARAT_BET";
  std::int64_t chip_index = 0;
  std::string bet_name;
  std::int64_t bet_value = 0;
  static constexpr auto Fields() {
    using R = BaccaratBet;
    return std::tuple{Field("type", &R::type), Field("chip_index", &R::chip_index), Field("bet_name", &R::bet_name),
                      Field("bet_value", &R::bet_value)};
  }
};
struct BaccaratClearBet {
  std::string type = "BACCARAT_CLEAR";
  std::string bet_name;
  static constexpr auto Fields() {
    return std::tuple{Field("type", &BaccaratClearBet::type), Field("bet_name", &BaccaratClearBet::bet_name)};
  }
};
// Written out instead of being a Bare alias because Bare's key is "TYPE" and this message uses
// "type".
struct BaccaratClearAllBet {
  std::string type = "BACCARAT_CLEAR_ALL";
  static constexpr auto Fields() { return std::tuple{Field("type", &BaccaratClearAllBet::type)}; }
};

}  // namespace online::ZuRequest
