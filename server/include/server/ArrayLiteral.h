// A PostgreSQL array literal, built element by element, for statements that take a whole
// column of values as one parameter (`unnest($1::bigint[], ...)`): texts are quoted, with their
// quotes and backslashes escaped, so that no text can end an element or the array.
#pragma once

#include <cstdint>
#include <string>

namespace server {

class ArrayLiteral {
 public:
  void Add(int64_t number);
  void Add(const std::string& element);
  // The literal ("{}" when empty); the builder is empty again after.
  std::string Take();

 private:
  void Separate();

  std::string text_;
};

}  // namespace server
