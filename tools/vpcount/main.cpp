// vpcount LIST [--threads N]: prints "NAME COUNT" for every result that occurs over all hands of
// the list, then "total N" and the rate in hands per second.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "HandCounter.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: vpcount LIST [--threads N]\n"
               "LIST is one of: deuces jacks ddb twa-deal twa-draw twa-blue\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) return Usage();
  const auto list = vpcount::ParseListName(argv[1]);
  if (!list) return Usage();
  unsigned threads = 0;
  if (argc == 4) {
    if (std::string_view(argv[2]) != "--threads") return Usage();
    char* end = nullptr;
    const long value = std::strtol(argv[3], &end, 10);
    if (*end != '\0' || value < 1 || value > 1024) return Usage();
    threads = static_cast<unsigned>(value);
  }

  const vpcount::HandCounts counts = vpcount::CountHands(*list, threads);
  for (int value = 0; value < videopoker::kWinningHandCount; ++value) {
    if (counts.perHand[value] == 0) continue;
    const std::string name(videopoker::ToString(static_cast<videopoker::WinningHand>(value)));
    std::printf("%s %llu\n", name.c_str(), static_cast<unsigned long long>(counts.perHand[value]));
  }
  std::printf("total %llu\n", static_cast<unsigned long long>(counts.total));
  const double rate = counts.seconds > 0 ? static_cast<double>(counts.total) / counts.seconds : 0;
  std::printf("hands/s %.0f\n", rate);
  return 0;
}
