// The round record's JSON line, written and read with the keys in declaration order.
#include "rules/RoundRecord.h"

#include <nlohmann/json.hpp>

namespace rules {
namespace {

using Json = nlohmann::ordered_json;

// Turns a round record into one line of JSON and back. RoundRecordLine writes only the keys that
// suit the kind of round, and ParseRoundRecord reads them into a fresh record, leaving defaults
// where an optional key is absent. The helpers come in pairs, one writing a part and one reading
// it, so a change to one side needs the same change on the other. The ordered JSON type keeps keys
// as inserted, which makes the order of the statements the order in the text.
Json CardsJson(const std::vector<Card>& cards) { return Json(CardTexts(cards)); }

Json FractionJson(const Fraction& value) { return Json::array({value.numerator, value.denominator}); }

// Reading throws nlohmann's exceptions on a wrong shape; ParseRoundRecord turns them into the
// error text, so none leaves this file.
std::vector<Card> CardsFrom(const Json& value) {
  std::vector<Card> cards;
  for (const Json& text : value) {
    auto card = CardFromText(text.get<std::string>());
    if (!card) throw std::invalid_argument("'" + text.get<std::string>() + "' is not a card");
    cards.push_back(*card);
  }
  return cards;
}

Fraction FractionFrom(const Json& value) {
  Fraction fraction{value.at(0).get<std::int64_t>(), value.at(1).get<std::int64_t>()};
  // The two at calls already throw on fewer than two entries, so the size test is there for longer
  // arrays. A denominator of zero or less is refused, while the numerator may have either sign.
  if (value.size() != 2 || fraction.denominator <= 0) throw std::invalid_argument("a value is not a fraction");
  return fraction;
}

Json TournamentJson(const TournamentDeal& deal) {
  Json tournament{{"round", deal.round}, {"commitment", deal.commitment}, {"clientSeed", deal.clientSeed}};
  // The key is left out until the seed is revealed, and TournamentFrom reads its absence back as
  // an empty string.
  if (!deal.serverSeed.empty()) tournament["serverSeed"] = deal.serverSeed;
  return tournament;
}

TournamentDeal TournamentFrom(const Json& value) {
  TournamentDeal deal{value.at("round").get<std::int64_t>(), value.at("commitment").get<std::string>(),
                      value.at("clientSeed").get<std::string>(), value.value("serverSeed", std::string())};
  if (deal.round <= 0) throw std::invalid_argument("a tournament round's number is not positive");
  return deal;
}

template <typename T>
void ReadIf(const Json& object, const char* key, T& field) {
  // An absent key leaves the field at its present value, but a key of the wrong type still throws.
  if (auto found = object.find(key); found != object.end()) found->get_to(field);
}

}  // namespace

std::string RoundRecordLine(const RoundRecord& record) {
  Json line;
  line["version"] = record.version;
  line["id"] = record.id;
  line["time"] = record.time;
  line["game"] = record.game;
  // A table round carries its table and a machine round its multiplier, never both.
  if (record.IsTable()) {
    line["table"] = record.table;
  } else {
    line["multiplier"] = record.multiplier;
  }
  line["stake"] = record.stake;
  // A tournament round's seed is known only once its server seed is revealed.
  if (!record.IsTournament() || !record.tournament.serverSeed.empty()) line["seed"] = SeedHex(record.key.seed);
  line["nonce"] = record.key.nonce;
  line["stacked"] = record.stacked;
  if (record.IsTournament()) line["tournament"] = TournamentJson(record.tournament);
  line["dealt"] = CardsJson(record.dealt);
  if (!record.IsTable()) {
    line["holds"] = record.holds;
    line["final"] = CardsJson(record.final);
    // Draw Blue cards are written only when there are some, so a record without them has no "blue"
    // key.
    if (!record.blue.empty()) line["blue"] = CardsJson(record.blue);
  }
  line["hands"] = record.hands;
  if (record.IsTable()) {
    line["bets"] = {{"ante", record.bets.ante},
                    {"superBonus", record.bets.superBonus},
                    {"queensUp", record.bets.queensUp},
                    {"play", record.bets.play}};
    line["dealerWins"] = record.dealerWins;
    line["decision"] = record.decision;
    line["credits"] = {{"main", record.credits.main},
                       {"superBonus", record.credits.superBonus},
                       {"queensUp", record.credits.queensUp}};
  } else {
    line["pays"] = record.pays;
  }
  line["win"] = record.win;
  line["balanceBefore"] = record.balanceBefore;
  line["balanceAfter"] = record.balanceAfter;
  if (record.coach.present) {
    Json coach;
    // The best choice is a single number for a table and a list of held slots for a machine. The
    // reader tells them apart by whether the value is an array.
    if (record.IsTable()) {
      coach["best"] = record.coach.bestPlay;
    } else {
      coach["best"] = record.coach.bestHolds;
    }
    coach["bestValue"] = FractionJson(record.coach.bestValue);
    coach["chosenValue"] = FractionJson(record.coach.chosenValue);
    line["coach"] = std::move(coach);
  }
  return line.dump();
}

std::optional<RoundRecord> ParseRoundRecord(std::string_view text, std::string* error) {
  try {
    const Json line = Json::parse(text);
    RoundRecord record;
    line.at("version").get_to(record.version);
    // The version is checked before the other fields, so a line in another layout is refused for
    // its version and not for some missing key.
    if (record.version != kRoundRecordVersion)
      throw std::invalid_argument("version " + std::to_string(record.version) + " is not one this program reads");
    ReadIf(line, "id", record.id);
    ReadIf(line, "time", record.time);
    line.at("game").get_to(record.game);
    ReadIf(line, "multiplier", record.multiplier);
    ReadIf(line, "table", record.table);
    ReadIf(line, "stake", record.stake);
    // This must be read before the seed, because IsTournament decides below whether a missing seed
    // is allowed.
    if (auto tournament = line.find("tournament"); tournament != line.end())
      record.tournament = TournamentFrom(*tournament);
    // Outside a tournament the seed is required, and at throws when it is absent. A tournament
    // round may lack it, and then the key's seed keeps its default.
    if (line.contains("seed") || !record.IsTournament()) {
      auto seed = SeedFromHex(line.at("seed").get<std::string>());
      if (!seed) throw std::invalid_argument("the seed is not 64 hex digits");
      record.key.seed = *seed;
    }
    record.key.nonce = line.at("nonce").get<std::uint64_t>();
    line.at("stacked").get_to(record.stacked);
    record.dealt = CardsFrom(line.at("dealt"));
    ReadIf(line, "holds", record.holds);
    // On a const object operator[] must not be given an absent key, so contains is asked first.
    if (line.contains("final")) record.final = CardsFrom(line["final"]);
    if (line.contains("blue")) record.blue = CardsFrom(line["blue"]);
    ReadIf(line, "hands", record.hands);
    ReadIf(line, "pays", record.pays);
    if (auto bets = line.find("bets"); bets != line.end()) {
      // The object as a whole is optional, but once present it must hold all four bets, since at
      // throws on a missing one.
      record.bets = {bets->at("ante"), bets->at("superBonus"), bets->at("queensUp"), bets->at("play")};
    }
    ReadIf(line, "dealerWins", record.dealerWins);
    ReadIf(line, "decision", record.decision);
    if (auto credits = line.find("credits"); credits != line.end()) {
      record.credits = {credits->at("main"), credits->at("superBonus"), credits->at("queensUp")};
    }
    line.at("win").get_to(record.win);
    line.at("balanceBefore").get_to(record.balanceBefore);
    line.at("balanceAfter").get_to(record.balanceAfter);
    if (auto coach = line.find("coach"); coach != line.end()) {
      record.coach.present = true;
      const Json& best = coach->at("best");
      if (best.is_array()) {
        best.get_to(record.coach.bestHolds);
      } else {
        best.get_to(record.coach.bestPlay);
      }
      record.coach.bestValue = FractionFrom(coach->at("bestValue"));
      record.coach.chosenValue = FractionFrom(coach->at("chosenValue"));
    }
    return record;
  } catch (const std::exception& failure) {
    // Both nlohmann's exceptions and the invalid_argument thrown here derive from std::exception,
    // so one handler serves both. The half-filled record is dropped, and a caller who wants no
    // text may pass null.
    if (error != nullptr) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace rules
