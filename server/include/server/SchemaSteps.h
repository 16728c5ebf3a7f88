// The store's schema as a list of numbered steps, oldest first. A database records the number of
// the last step it has run, so each step runs once; a step, once released, never changes, or
// databases made before it would differ from new ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

// One step's statements, run together. "{ID}" and "{GIFTID}" stand for each dialect's key column;
// a statement that opens with "{SQLITE} " runs on SQLite alone.
struct SchemaStep {
  int64_t number = 0;
  std::vector<std::string> statements;
  bool sqliteOnly = false;  // a step for what only SQLite has; PostgreSQL counts it as run
};

// Every step, numbered from 1 upwards.
const std::vector<SchemaStep>& SchemaSteps();

}  // namespace server
