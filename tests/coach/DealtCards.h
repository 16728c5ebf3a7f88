// Five cards written as in the automation driver ("AS KS QS JS TS"), as coach card codes.
#pragma once

#include <array>
#include <sstream>
#include <string>

#include "coach/CardCodes.h"

namespace coach {

inline std::array<int, 5> Cards(const std::string& text) {
  std::array<int, 5> dealt{};
  std::istringstream words(text);
  for (int& code : dealt) {
    std::string word;
    words >> word;
    code = ParseCard(word).value();
  }
  return dealt;
}

}  // namespace coach
