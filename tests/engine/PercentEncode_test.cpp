// Percent-encoding: the unreserved characters pass, every other byte is %XX in capitals.
#include "engine/PercentEncode.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(PercentEncode, KeepsTheUnreservedAndEncodesEveryOtherUtf8Byte) {
  const std::pair<const char*, const char*> cases[] = {
      {"You Win!", "You%20Win%21"},
      {"a&tl=vi-VN#x", "a%26tl%3Dvi-VN%23x"},
      {"Th\xe1\xba\xafng", "Th%E1%BA%AFng"},
      {"-_.~", "-_.~"},
      {"100%+/?", "100%25%2B%2F%3F"},
  };
  for (auto [phrase, encoded] : cases) EXPECT_EQ(engine::PercentEncode(phrase), encoded) << phrase;
}

}  // namespace
