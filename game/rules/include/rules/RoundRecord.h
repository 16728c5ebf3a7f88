// One finished round as the game keeps it and exports it: what was staked, the key its deal came
// from, the cards, the player's choices, the named hands, what each stage and bet paid, the
// balance around it and the coach's verdict. The machines and the table share the type; fields a
// game does not use stay empty and are left out of its JSON line.
//
// The JSON line (one object, keys in this order): version, id, time, game, multiplier (machines)
// or table (the table), stake, seed (hex), nonce, stacked, dealt, holds, final, blue (Three Way
// Action), hands, pays, bets and dealerWins and decision and credits (the table), win, balanceBefore,
// balanceAfter, coach.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Card.h"
#include "rules/RoundKey.h"

namespace rules {

// An exact value: numerator / denominator, the denominator positive.
struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The coach's view of the round's one decision, in the coach's units: on the machines the
// expected return per unit of the round's total bet, the stake returned with a win included
// (Three Way Action: its draw and Draw Blue stages); at the table the expected net result per
// unit of Ante.
struct CoachVerdict {
  bool present = false;
  std::vector<int> bestHolds;  // machines: the slots the best hold keeps, in order
  int bestPlay = 0;            // the table: 0 fold, 1 or 3 times the Ante
  Fraction bestValue;
  Fraction chosenValue;  // the value of what the player chose
  friend bool operator==(const CoachVerdict&, const CoachVerdict&) = default;
};

// The table's four bets (the Super Bonus equals the Ante as placed; Play is 0 after a fold).
struct TableBets {
  std::int64_t ante = 0;
  std::int64_t superBonus = 0;
  std::int64_t queensUp = 0;
  std::int64_t play = 0;
  friend bool operator==(const TableBets&, const TableBets&) = default;
};

// What the table's settlement credited, stakes returned included.
struct TableCredits {
  std::int64_t main = 0;  // Ante and Play together
  std::int64_t superBonus = 0;
  std::int64_t queensUp = 0;
  friend bool operator==(const TableCredits&, const TableCredits&) = default;
};

// A tournament round, dealt by the game server: its key's seed is HMAC-SHA256 of the server seed
// over the client seed (`TournamentKey`), so the device learns it only once the server seed is
// revealed; until then the commitment shown before the deal is what the round is checked against.
struct TournamentDeal {
  std::int64_t round = 0;   // the server's id for the round; 0: not a tournament round
  std::string commitment;   // SHA-256 of the server seed, in hex
  std::string clientSeed;
  std::string serverSeed;   // in hex, once revealed; empty before
  friend bool operator==(const TournamentDeal&, const TournamentDeal&) = default;
};

inline constexpr int kRoundRecordVersion = 1;

struct RoundRecord {
  int version = kRoundRecordVersion;
  std::int64_t id = 0;  // the store's number for it; 0 until stored
  std::string time;     // local time with its offset, "2026-12-23T18:00:00+01:00"
  std::string game;     // "jacks", "deuces", "ddb", "twa", "crazy4"
  int multiplier = 0;   // the machines: 1 to 5 (Three Way Action 1)
  int table = -1;       // the table: its index, 0 to 37
  std::int64_t stake = 0;  // the machines: coins per hand before the multiplier; the table: the Ante
  RoundKey key;
  bool stacked = false;  // dealt from stacked cards: the key does not give its cards
  // The machines' five; the table's ten as arranged, the player's five first.
  std::vector<Card> dealt;
  std::vector<int> holds;   // the machines: the slots kept at the draw, in order
  std::vector<Card> final;  // the machines' five after the draw
  std::vector<Card> blue;   // Three Way Action: the seven of Draw Blue
  // The named hands: one per stage on the machines (Three Way Action: deal, draw, Draw Blue),
  // each its rule's name ("JacksOrBetter"), empty for none; at the table the player's and the
  // dealer's hand as the result panel names them.
  std::vector<std::string> hands;
  std::vector<std::int64_t> pays;  // the machines: each stage's credit, stake included
  TableBets bets;
  int dealerWins = 0;  // the table: the dealer's run of wins the deal was arranged with (its bias)
  int decision = 0;  // the table: 0 fold, 1 or 3 times the Ante
  TableCredits credits;
  std::int64_t win = 0;  // everything the round credited
  std::int64_t balanceBefore = 0;  // before the stake was taken
  std::int64_t balanceAfter = 0;
  CoachVerdict coach;
  TournamentDeal tournament;  // balances are then the tournament stack's

  bool IsTournament() const { return tournament.round != 0; }
  bool IsTable() const { return game == "crazy4"; }
  friend bool operator==(const RoundRecord&, const RoundRecord&) = default;
};

// The record as one JSON line (no newline).
std::string RoundRecordLine(const RoundRecord& record);
// The record a JSON line holds; nullopt with the reason in `error` when it is not one.
std::optional<RoundRecord> ParseRoundRecord(std::string_view line, std::string* error);

}  // namespace rules
