// vpcoach: the exact value of every hold of a dealt hand, or a machine's return (see CoachCommand.h).
#include <iostream>
#include <string_view>
#include <vector>

#include "CoachCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return vpcoach::RunCommand(args, std::cout, std::cerr);
}
