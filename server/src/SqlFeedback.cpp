// The feedback table's writes and reads; a conversation's order is the rows' insertion order.
#include "server/SqlFeedback.h"

#include "server/SqlRows.h"

namespace server {

// Stores messages between players and the operator in one table and reads them back, either as one
// player's whole conversation or as a list of conversations by their newest message. Operator
// messages go through AddFeedback like a player's own and differ by their messagetype. The time
// stored is nowMicros; the one inside the record is not used for writing.
bool SqlFeedback::AddFeedback(int64_t playerId, const FeedbackRecord& message, int64_t nowMicros) {
  auto db = pool_.Borrow();
  return db && LoggedResult(db->Run(
                   "INSERT INTO feedback (player_id, messagetype, name, message, location, language, created_at,"
                   " round_record) VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
                   {playerId, message.messagetype, message.name, message.message, message.location, message.language,
                    nowMicros, message.round}));
}

bool SqlFeedback::AddOperatorMessage(int64_t playerId, const std::string& message, int64_t nowMicros) {
  // Type "2" keeps these rows out of the daily feedback count, which takes messagetype '1'.
  return AddFeedback(playerId, FeedbackRecord{"2", "Admin", message, "", "", nowMicros, ""}, nowMicros);
}

std::optional<std::vector<FeedbackRecord>> SqlFeedback::Conversation(int64_t playerId) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  auto rows = db->Run(
      "SELECT messagetype, name, message, location, language, created_at, round_record FROM feedback"
      " WHERE player_id = $1 ORDER BY id",
      {playerId});
  if (!LoggedResult(rows)) return std::nullopt;
  std::vector<FeedbackRecord> messages;
  for (const auto& row : rows.rows)
    messages.push_back(FeedbackRecord{row[0], row[1], row[2], row[3], row[4], ToInt(row[5]), row[6]});
  return messages;
}

std::optional<std::vector<ConversationSummary>> SqlFeedback::Conversations(int limit) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  // The highest id per player picks the newest message. If one player wrote rows 3 and 7 and
  // another row 5, the list is 7, then 5.
  auto rows = db->Run(
      "SELECT f.player_id, p.username, f.messagetype, f.name, f.message, f.location, f.language, f.created_at"
      " FROM feedback f JOIN players p ON p.id = f.player_id"
      " WHERE f.id IN (SELECT MAX(id) FROM feedback GROUP BY player_id) ORDER BY f.id DESC LIMIT $1",
      {static_cast<int64_t>(limit)});
  if (!LoggedResult(rows)) return std::nullopt;
  std::vector<ConversationSummary> list;
  // The query leaves out round_record, so the record's last field is empty here; Conversation
  // reads it.
  for (const auto& row : rows.rows)
    list.push_back({ToInt(row[0]), row[1], FeedbackRecord{row[2], row[3], row[4], row[5], row[6], ToInt(row[7]), ""}});
  return list;
}

}  // namespace server
