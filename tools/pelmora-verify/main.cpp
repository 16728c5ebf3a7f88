// pelmora-verify FILE: checks a file of exported round records (pelmora --export-history) against
// the games' rules. Exit 0 when every record agrees, 1 naming the first that does not, 2 when the
// file cannot be read or holds a line that is no record.
#include <fstream>
#include <iostream>
#include <string_view>

#include "RoundVerifier.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string_view(argv[1]) == "--help") {
    std::cout << "usage: pelmora-verify FILE\n"
                 "Recomputes every round of FILE (JSON lines from pelmora --export-history): the deal from its seed\n"
                 "and nonce, each hand and pay from the games' rules, the win and the balance after. A tournament\n"
                 "round is checked through its revealed server seed (its SHA-256 the commitment, the round's key\n"
                 "from it, the client seed and the nonce); one not revealed yet is listed as waiting, not failed.\n"
                 "Exit 0: all agree; 1: a round does not (named); 2: the file is unreadable.\n";
    return argc == 2 ? 0 : 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "pelmora-verify: cannot read '" << argv[1] << "'\n";
    return 2;
  }
  const verify::Outcome outcome = verify::CheckLines(file);
  (outcome.exitCode == 0 ? std::cout : std::cerr) << (outcome.exitCode == 0 ? "" : "pelmora-verify: ") << outcome.message
                                                 << "\n";
  return outcome.exitCode;
}
