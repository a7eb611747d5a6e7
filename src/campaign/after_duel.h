#pragma once
// What the campaign does with a finished duel, as the maps hand it to the
// duel when they open it (DuelOpener::back): the result into the run, the
// opponent's after-duel line, and the map again, whose Startup settles it.
#include <cstdint>

namespace campaign {
// The first castle: the opponent speaks its after-duel line before the Demon
// King's stages; the map counts the score up.
void FirstCastleDuelEnd(bool won, int32_t score);
// The new castle: no line, and the score counts double.
void NewCastleDuelEnd(bool won, int32_t score);
}  // namespace campaign
