// The census of every five-card hand pins the whole ranking ladder at once: any change to a
// class test moves these counts.
#include <gtest/gtest.h>

#include "HandCensus.h"
#include "crazy4/Scoring.h"

namespace {

using crazy4::Scoring;

TEST(HandCensus, CountsEveryClassOverAllHands) {
  const c4count::HandCensus census = c4count::CountAllHands();
  EXPECT_EQ(census.hands, 2598960);

  const std::map<std::int32_t, std::int64_t> points{
      {Scoring::FOUROFAKIND, 624},  {Scoring::STRAIGHTFLUSH, 2072}, {Scoring::THREEOFAKIND, 58656},
      {Scoring::FLUSH, 114616},     {Scoring::STRAIGHT, 101808},    {Scoring::TWOPAIR, 123552},
      {Scoring::PAIR, 1047552},     {Scoring::HIGHCARD, 1150080}};
  EXPECT_EQ(census.points, points);

  // Queens Up differs only in the pairs: those below queens drop to -1.
  std::map<std::int32_t, std::int64_t> queens = points;
  queens[Scoring::PAIR] = 242916;
  queens[Scoring::HIGHCARD] = 1150080 + 1047552 - 242916;
  EXPECT_EQ(census.queensPoints, queens);

  const std::map<float, std::int64_t> super{
      {Scoring::SUPERFOURACES, 48},       {Scoring::SUPERFOUROFAKIND, 576},
      {Scoring::SUPERSTRAIGHTFLUSH, 2072}, {Scoring::SUPERTHREEOFAKIND, 58656},
      {Scoring::SUPERFLUSH, 114616},       {Scoring::SUPERSTRAIGHT, 101808},
      {Scoring::SUPERNONE, 123552 + 1047552 + 1150080}};
  EXPECT_EQ(census.superPoints, super);

  EXPECT_EQ(census.dealerQualifies, 2202480);
}

}  // namespace
