// Text columns to numbers and to player records.
#include "server/SqlRows.h"

#include <charconv>

namespace server {

int64_t ToInt(const std::string& text) {
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

PlayerRecord ToPlayer(const SqlRow& row) {
  return PlayerRecord{ToInt(row[0]), row[1], row[2], ToInt(row[3]), ToInt(row[4]), ToInt(row[5]), row[6], row[7]};
}

}  // namespace server
