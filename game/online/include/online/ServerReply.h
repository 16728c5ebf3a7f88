// The online side's name for how a request on the player's own data ended (`core::ServerReply`,
// which the games also see through the tournament desk).
#pragma once

#include "core/ServerReply.h"

namespace online {

using core::ServerReply;

}  // namespace online
