// Chunked requests whose trailers, chunk extensions or chunk framing go past the limits, sent
// by ten clients at once over HTTP and HTTPS: each is refused as it arrives, the server keeps
// answering, and its memory stays flat.
#include <gtest/gtest.h>

#include <thread>

#include "LiveServer.h"
#include "LiveTest.h"
#include "RawHttp.h"
#include "RawStream.h"

namespace servertest {
namespace {

constexpr const char* kHead =
    "POST /usercreate HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
// A valid registration as one chunk of 0x21 bytes.
constexpr const char* kChunk = "21\r\n{\"username\":\"Guest\",\"appid\":\"15\"}\r\n";

// A request sent as `start`, then `piece` `repeat` times, then `end`: large requests are
// made as they are sent, and sending stops where the server stops reading.
struct Row {
  const char* name;
  std::string start;
  std::string piece;
  int repeat = 0;
  std::string end;
  int status = 0;
};

// Appends in one place: GCC 12 sees false bounds errors in chains of + on literals.
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (auto part : parts) joined.append(part);
  return joined;
}

std::string TinyChunks(const std::string& body, size_t count) {
  std::string chunks;
  for (size_t i = 0; i < count; ++i) chunks += Cat({"1\r\n", std::string(1, i < body.size() ? body[i] : ' '), "\r\n"});
  return chunks;
}

std::vector<Row> Rows() {
  std::string trailer = Cat({kHead, kChunk, "0\r\nX-T: "});
  std::string chunkData = std::string(kChunk).substr(2);
  return {
      {"a trailer field of 65,500 bytes", trailer, std::string(65'500, 'a'), 1, "\r\n\r\n", 431},
      {"a trailer field of 65,535 bytes", trailer, std::string(65'535, 'a'), 1, "\r\n\r\n", 431},
      {"a trailer field of 1 MB", trailer, std::string(64 * 1024, 'a'), 16, "\r\n\r\n", 431},
      {"4 MB of 1,000-byte trailer fields", Cat({kHead, kChunk, "0\r\n"}),
       Cat({"X-F: ", std::string(993, 'f'), "\r\n"}), 4000, "\r\n", 431},
      {"a chunk extension of 1 KB", Cat({kHead, "21;e=", std::string(1024, 'e')}), "", 0, Cat({chunkData, "0\r\n\r\n"}),
       400},
      {"a chunk extension of 10 MB", Cat({kHead, "21;e="}), std::string(64 * 1024, 'e'), 160,
       Cat({chunkData, "0\r\n\r\n"}), 400},
      {"20,000 chunks of one byte", Cat({kHead, TinyChunks(R"({"username":"Guest","appid":"15"})", 20'000)}), "", 0,
       "0\r\n\r\n", 413},
  };
}

// The status of the answer to one row's request sent whole, or as far as the server reads it.
int Send(int port, bool tls, const Row& row) {
  RawStream stream(port, tls);
  bool open = stream.Send(row.start);
  for (int i = 0; open && i < row.repeat; ++i) open = stream.Send(row.piece);
  if (open) stream.Send(row.end);
  return FirstStatus(stream.ReadAnswer());
}

class BodyFramingLimits : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      dir_ = MakeTempDir();
      ASSERT_TRUE(MakeDevCert(dir_)) << "openssl could not make the test certificate";
      server_.UseHttps(dir_ + "/dev-cert.pem", dir_ + "/dev-key.pem");
    }
    std::string skip;
    ASSERT_TRUE(server_.Start("sqlite", kNow, &skip)) << skip;
  }
  void TearDown() override { RemoveTree(dir_); }

  std::string dir_;
  LiveServer server_;
};

TEST_P(BodyFramingLimits, TenAtOnceAreRefusedAndLeaveMemoryFlat) {
  constexpr int kClients = 10;
  for (const Row& row : Rows()) {
    long before = server_.Process().PeakResidentBytes();
    std::vector<int> statuses(kClients);
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
      clients.emplace_back([&, i] { statuses[i] = Send(server_.Port(), GetParam(), row); });
    for (auto& client : clients) client.join();
    for (int status : statuses) EXPECT_EQ(status, row.status) << row.name;
    ASSERT_EQ(server_.Call("GET", "/health").status, 200) << row.name << " stopped the server";
    EXPECT_LT(server_.Process().PeakResidentBytes() - before, 16L << 20) << row.name;
  }
  EXPECT_EQ(server_.Register().id, 1) << "a refused request registered a player";
}

INSTANTIATE_TEST_SUITE_P(Schemes, BodyFramingLimits, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Https" : "Http"; });

}  // namespace
}  // namespace servertest
