// c4count: prints how the table's ranking sorts every five-card hand, for checking pay tables
// and house edge against the ranking actually shipped.
#include <cstdio>
#include <map>
#include <string>

#include "HandCensus.h"
#include "crazy4/Scoring.h"

namespace {

using crazy4::Scoring;

// A point value without an entry comes back as ?, so an unexpected class shows up in the table
// instead of stopping the run.
std::string ClassName(std::int32_t point) {
  static const std::map<std::int32_t, std::string> names{
      {Scoring::FOUROFAKIND, "four of a kind"}, {Scoring::STRAIGHTFLUSH, "straight flush"},
      {Scoring::THREEOFAKIND, "three of a kind"}, {Scoring::FLUSH, "flush"},
      {Scoring::STRAIGHT, "straight"}, {Scoring::TWOPAIR, "two pair"},
      {Scoring::PAIR, "pair"}, {Scoring::HIGHCARD, "high card"}};
  const auto found = names.find(point);
  return found == names.end() ? "?" : found->second;
}

template <typename Key>
void PrintTable(const char* title, const std::map<Key, std::int64_t>& counts, std::int64_t hands,
                bool withClass) {
  std::printf("%s\n", title);
  // The map sorts its keys upwards, so walking it backwards prints the highest value first.
  for (auto it = counts.rbegin(); it != counts.rend(); ++it) {
    const std::string label = withClass ? ClassName(static_cast<std::int32_t>(it->first)) : "";
    // The key is cast to double so that one format serves integer and float keys. The share is
    // computed in floating point: 1 hand in 2,598,960 prints as 0.00004%.
    std::printf("  %6g  %-16s %9lld  %8.5f%%\n", static_cast<double>(it->first), label.c_str(),
                static_cast<long long>(it->second), 100.0 * static_cast<double>(it->second) / static_cast<double>(hands));
  }
}

}  // namespace

int main() {
  const c4count::HandCensus census = c4count::CountAllHands();
  std::printf("five-card hands: %lld\n", static_cast<long long>(census.hands));
  // Class names are asked for in this table alone, because its keys are the CalculatePoints values
  // that ClassName looks up; the other two tables are keyed by factors.
  PrintTable("CalculatePoints", census.points, census.hands, true);
  PrintTable("CalculateQueensPoints", census.queensPoints, census.hands, false);
  PrintTable("CalculateSuperPoints", census.superPoints, census.hands, false);
  std::printf("DealerQualify: %lld of %lld (%.5f%%)\n", static_cast<long long>(census.dealerQualifies),
              static_cast<long long>(census.hands),
              100.0 * static_cast<double>(census.dealerQualifies) / static_cast<double>(census.hands));
  return 0;
}
