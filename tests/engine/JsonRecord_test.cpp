// JSON records: key order, round trips, overwriting, and refusing wrong types and deep nesting.
#include "engine/JsonRecord.h"

#include <gtest/gtest.h>

namespace {
using engine::json::Field;

// Checks how records turn into JSON text and back, using small structs that list their members in
// a static Fields() tuple. That tuple decides which members are written, under which key and in
// what order; Write, ToJson, Read and Overwrite work from it. Failures come back as an empty
// result plus an error text, and the tests look for a fragment of that text. Parse is also tested
// alone, for the depth limit it sets on nested brackets.
struct Inner {
  std::string name;
  int32_t count = 0;
  static constexpr auto Fields() { return std::tuple{Field("name", &Inner::name), Field("count", &Inner::count)}; }
};

struct Outer {
  std::string _balance;
  int64_t id = 0;
  bool flag = false;
  double ratio = 0;
  std::vector<Inner> items;
  Inner single;
  // Left out of Fields(), so it is neither written nor read; Overwrite must leave it as it was.
  std::string notSerialised = "kept";
  static constexpr auto Fields() {
    return std::tuple{Field("_balance", &Outer::_balance), Field("id", &Outer::id), Field("flag", &Outer::flag),
                      Field("ratio", &Outer::ratio),       Field("items", &Outer::items), Field("single", &Outer::single)};
  }
};

TEST(JsonRecord, WritesKeysInDeclarationOrderWithoutWhitespace) {
  Outer o;
  o._balance = "50000";
  // The lowest int64 is built by subtraction, because the literal 9223372036854775808 does not fit
  // a long long before the minus sign is applied.
  o.id = -9223372036854775807LL - 1;
  o.flag = true;
  o.ratio = 0.5;
  o.items = {{"a", 1}, {"b", 2}};
  EXPECT_EQ(engine::json::Write(o),
            R"({"_balance":"50000","id":-9223372036854775808,"flag":true,"ratio":0.5,)"
            R"("items":[{"name":"a","count":1},{"name":"b","count":2}],"single":{"name":"","count":0}})");
}

struct Lists {
  std::vector<bool> flags;
  std::vector<double> values;
  std::vector<uint64_t> big;
  static constexpr auto Fields() {
    return std::tuple{Field("flags", &Lists::flags), Field("values", &Lists::values), Field("big", &Lists::big)};
  }
};

// Records are written without building a JSON value; the text must stay byte for byte what
// dumping the value gave, which stored profiles and the wire were written with.
TEST(JsonRecord, WritesTheSameTextAsDumpingTheJsonValue) {
  // The NUL text gives its length, 3 + 1 + 1 = 5, since a plain literal would end at the NUL. The
  // broken UTF-8 entries are matched against a dump that puts a replacement character in place of
  // bad bytes instead of throwing.
  const std::vector<std::string> texts = {
      "",        "plain text 123", "quote \" and backslash \\", "tab\tnew\nline\r\b\f", std::string("nul\0x", 5),
      "\x01\x1f", "del \x7f",     "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x83\x8f", "bad \xff\xfe byte",
      "cut \xe2\x82", "\xc3", "overlong \xc0\xaf", "</script>",
  };
  std::vector<std::string> all = texts;
  all.emplace_back();
  for (int c = 0; c < 0x80; ++c) all.back() += static_cast<char>(c);  // every ASCII byte, escaped or not
  for (const auto& text : all) {
    Outer o;
    o._balance = text;
    o.single.name = text;
    o.items = {{text, -1}};
    o.ratio = 1e21;
    EXPECT_EQ(engine::json::Write(o),
              engine::json::ToJson(o).dump(-1, ' ', false, engine::json::Json::error_handler_t::replace))
        << text;
  }
  // 18446744073709551615 is the top of uint64 and would turn negative if it were written through a
  // signed type.
  Lists lists{{true, false}, {0.1, -2.5e-300, 3.0}, {0, 18446744073709551615ULL}};
  EXPECT_EQ(engine::json::Write(lists), engine::json::ToJson(lists).dump());
  EXPECT_EQ(engine::json::Write(Lists{}), R"({"flags":[],"values":[],"big":[]})");
}

TEST(JsonRecord, RoundTripsThroughReadAndOverwriteChangesOnlyPresentKeys) {
  Outer o;
  o._balance = "7";
  o.id = 42;
  o.items = {{"x", 3}};
  auto back = engine::json::Read<Outer>(engine::json::Write(o));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->_balance, "7");
  EXPECT_EQ(back->id, 42);
  ASSERT_EQ(back->items.size(), 1u);
  EXPECT_EQ(back->items[0].count, 3);

  // An unknown key is skipped and a null is accepted without an error, while _balance is absent
  // from the text and so keeps "7".
  auto status = engine::json::Overwrite(o, R"({"id":5,"unknown":[1,2],"flag":null})");
  ASSERT_TRUE(status) << status.error;
  EXPECT_EQ(o.id, 5);
  EXPECT_EQ(o._balance, "7");
  EXPECT_EQ(o.notSerialised, "kept");
}

struct BadCase {
  const char* text;
  const char* errorFragment;
};

TEST(JsonRecord, ReportsWrongTypesAndMalformedTextWithoutThrowing) {
  // The message names the key at fault where there is one. 99999999999999999999 is too large even
  // for uint64, so it must be refused rather than rounded or wrapped.
  const BadCase cases[] = {
      {R"({"id":"12"})", "\"id\" should be an integer"},
      {R"({"_balance":12})", "\"_balance\" should be a string"},
      {R"({"flag":1})", "\"flag\" should be true or false"},
      {R"({"id":1.5})", "\"id\" should be an integer"},
      {R"({"items":{}})", "\"items\" should be an array"},
      {R"({"items":[{"count":"x"}]})", "count"},
      {R"({"id":99999999999999999999})", "id"},
      {"<html>oops</html>", "malformed"},
      {"[1,2]", "expected a JSON object"},
      {"{\"id\":", "malformed"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::json::Read<Outer>(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.errorFragment), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(JsonRecord, RefusesDeepNesting) {
  // The text is also unclosed, yet the error has to speak of nesting: the depth must be caught
  // before recursion on 100,000 levels could use up the stack.
  std::string deep(100000, '[');
  std::string error;
  EXPECT_FALSE(engine::json::Parse(deep, &error));
  EXPECT_NE(error.find("nested"), std::string::npos);
  EXPECT_TRUE(engine::json::Parse("[[[1]]]"));
  // Exactly the limit is taken; brackets inside strings, escaped quotes included, are text.
  std::string limit = std::string(64, '[') + std::string(64, ']');
  EXPECT_TRUE(engine::json::Parse(limit));
  // One more pair makes 65 levels, just over the limit.
  EXPECT_FALSE(engine::json::Parse("[" + limit + "]"));
  // The string value holds 104 opening brackets after an escaped quote. A scan that took that
  // quote for the end of the string would count them and refuse the text.
  std::string inString = R"({"a":"\"[[[[)" + std::string(100, '{') + R"("})";
  EXPECT_TRUE(engine::json::Parse(inString));
}

TEST(JsonRecord, Int32RangeIsChecked) {
  std::string error;
  // 2147483648 is one above the int32 maximum, while -2147483648 is exactly the minimum and fits.
  EXPECT_FALSE(engine::json::Read<Inner>(R"({"count":2147483648})", &error));
  auto ok = engine::json::Read<Inner>(R"({"count":-2147483648})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->count, INT32_MIN);
}
}  // namespace
