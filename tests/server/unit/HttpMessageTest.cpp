// Decoding of paths, query strings and form bodies, malformed escapes included, and header
// lookup without case.
#include <gtest/gtest.h>

#include "server/HttpMessage.h"

namespace {

// Checks how request text is decoded and looked up, with small tables and literal inputs. An
// escape counts only as a percent sign with two hex digits; otherwise the text stays as written. A
// plus turns into a space only when asked, and one that comes out of %2b stays a plus.
TEST(HttpMessageTest, PercentDecodingKeepsWhatIsNotAnEscape) {
  struct Case {
    const char* text;
    bool plusIsSpace;
    const char* decoded;
  };
  const Case cases[] = {
      {"a%20b", false, "a b"}, {"a+b", false, "a+b"}, {"a+b", true, "a b"},    {"%E2%82%AC", false, "\xE2\x82\xAC"},
      {"100%", false, "100%"}, {"%4", false, "%4"},   {"%zz1", false, "%zz1"}, {"%2b", true, "+"},
  };
  for (const auto& c : cases) EXPECT_EQ(server::PercentDecode(c.text, c.plusIsSpace), c.decoded) << c.text;
}

TEST(HttpMessageTest, UrlEncodedFieldsKeepEveryValueInOrder) {
  std::multimap<std::string, std::string> params;
  // The empty piece between the two ampersands adds no field, which leaves five: a twice, b, flag
  // and c. Splitting comes before decoding, so %3D%26 ends up inside c's value and separates
  // nothing.
  server::AddUrlEncodedParams("a=1&&b=x+y&a=2&flag&c=%3D%26", params);
  auto [first, last] = params.equal_range("a");
  ASSERT_EQ(std::distance(first, last), 2);
  EXPECT_EQ(first->second, "1");
  EXPECT_EQ(std::next(first)->second, "2");
  EXPECT_EQ(params.find("b")->second, "x y");
  EXPECT_EQ(params.find("flag")->second, "");
  EXPECT_EQ(params.find("c")->second, "=&");
  EXPECT_EQ(params.size(), 5u);
}

TEST(HttpMessageTest, HeadersAreFoundWithoutCase) {
  server::HttpRequest request;
  request.headers = {{"x-device", "phone"}, {"X-Device", "tablet"}, {"Authorization", "Bearer t"}};
  // Both spellings of the name match, and the first one in the list wins.
  EXPECT_EQ(request.Header("X-DEVICE"), "phone");
  EXPECT_EQ(request.Header("authorization"), "Bearer t");
  EXPECT_EQ(request.Header("X-Sync-Seq"), "");
}

}  // namespace
