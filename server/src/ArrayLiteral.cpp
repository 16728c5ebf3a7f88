// Building PostgreSQL array literals.
#include "server/ArrayLiteral.h"

#include <utility>

namespace server {

// Builds an array literal step by step: Separate opens the brace or adds a comma, each Add appends
// an element, and Take closes the text and empties the builder.
void ArrayLiteral::Add(int64_t number) {
  Separate();
  text_ += std::to_string(number);
}

void ArrayLiteral::Add(const std::string& element) {
  Separate();
  text_ += '"';
  for (char c : element) {
    if (c == '"' || c == '\\') text_ += '\\';
    text_ += c;
  }
  text_ += '"';
}

std::string ArrayLiteral::Take() {
  if (text_.empty()) text_ += '{';
  text_ += '}';
  return std::exchange(text_, {});
}

void ArrayLiteral::Separate() { text_ += text_.empty() ? '{' : ','; }

}  // namespace server
