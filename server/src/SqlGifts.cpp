// The gifts table; a gift is consumed by one conditional update, so two claims never both win.
#include "server/SqlGifts.h"

#include "server/SqlRows.h"

namespace server {

// Creates gifts, lists those an account has not consumed yet, and consumes them. The id that
// CreateGift returns is the one ConsumeGift takes, and it also orders and pages the list. Consumed
// gifts stay in the table with consumed = 1, which is how a repeated claim can be told from an
// unknown id.
std::optional<int64_t> SqlGifts::CreateGift(int64_t senderId, const GiftRecord& gift, int64_t nowMicros) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  auto inserted = db->Run(
      "INSERT INTO gifts (sender_id, giftfrom, giftto, from_username, giftname, gifttype, created_at)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING giftid",
      {senderId, gift.giftfrom, gift.giftto, gift.fromUsername, gift.giftname, gift.gifttype, nowMicros});
  if (!LoggedResult(inserted) || inserted.rows.empty()) return std::nullopt;
  return ToInt(inserted.rows[0][0]);
}

std::optional<std::vector<GiftRecord>> SqlGifts::OpenGifts(const std::string& account, int64_t beforeGiftId,
                                                          int limit) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  // An id of 0 asks for the first page; after that the caller passes the last id it got. With open
  // gifts 9, 8, 7, 5 and limit 2, 0 gives 9 and 8, then 8 gives 7 and 5.
  auto rows = db->Run(
      "SELECT giftid, giftfrom, giftto, from_username, giftname, gifttype FROM gifts"
      " WHERE giftto = $1 AND consumed = 0 AND ($2 = 0 OR giftid < $2) ORDER BY giftid DESC LIMIT $3",
      {account, beforeGiftId, static_cast<int64_t>(limit)});
  if (!LoggedResult(rows)) return std::nullopt;
  std::vector<GiftRecord> gifts;
  for (const auto& row : rows.rows)
    gifts.push_back(GiftRecord{ToInt(row[0]), row[1], row[2], row[3], row[4], ToInt(row[5])});
  return gifts;
}

ConsumeOutcome SqlGifts::ConsumeGift(int64_t giftid, const std::string& account) {
  auto db = pool_.Borrow();
  if (!db) return ConsumeOutcome::Failed;
  auto consumed =
      db->Run("UPDATE gifts SET consumed = 1 WHERE giftid = $1 AND giftto = $2 AND consumed = 0 RETURNING giftid",
              {giftid, account});
  if (!LoggedResult(consumed)) return ConsumeOutcome::Failed;
  if (!consumed.rows.empty()) return ConsumeOutcome::Consumed;
  // The update has already decided that nothing is consumed; this read just finds the reason.
  // Ownership is checked before the consumed state, so another account learns nothing about
  // whether the gift was used.
  auto gift = db->Run("SELECT giftto, consumed FROM gifts WHERE giftid = $1", {giftid});
  if (!LoggedResult(gift)) return ConsumeOutcome::Failed;
  if (gift.rows.empty()) return ConsumeOutcome::NotFound;
  if (gift.rows[0][0] != account) return ConsumeOutcome::NotYours;
  return ConsumeOutcome::AlreadyConsumed;
}

}  // namespace server
