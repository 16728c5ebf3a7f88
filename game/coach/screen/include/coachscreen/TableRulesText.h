// The table's rules as a player reads them: how a round goes, what each bet pays (from the
// table's own pay factors), the plain rule closest to the exact play and the house edge of
// each bet under that play.
#pragma once

#include <string>

namespace coach {

std::string TableRulesText();

}  // namespace coach
