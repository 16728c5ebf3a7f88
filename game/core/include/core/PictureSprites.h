// The picture of a player who has chosen none: drawn wherever a player's picture would be, so no
// empty frame stands in for it.
#pragma once

namespace core {

inline constexpr const char* kNoPictureSprite = "avatar/none";

}  // namespace core
