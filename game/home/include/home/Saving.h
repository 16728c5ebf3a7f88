// Writes the reward records and the whole profile to the store at once, so a prize and the
// time it uses up are never saved apart.
#pragma once

namespace home {

void SaveProfileNow();

}  // namespace home
