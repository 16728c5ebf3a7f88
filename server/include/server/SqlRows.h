// Reading the store's rows back: every column arrives as text, numbers included.
#pragma once

#include <cstdint>
#include <string>

#include "server/SqlConnection.h"
#include "server/Storage.h"

namespace server {

// The columns ToPlayer reads, in its order.
inline constexpr const char* kPlayerColumns =
    "id, username, COALESCE(account, ''), balance, last_sync_at, sync_week, session, public_row";

// The number a column holds; 0 for NULL.
int64_t ToInt(const std::string& text);

PlayerRecord ToPlayer(const SqlRow& row);

}  // namespace server
