/*
 * Duel-end callbacks for the two castle maps: each records the result in the shared campaign
 * state, marks the briefing done and reopens its map.
 */
#include "campaign/after_duel.h"

#include "app/shared_procedures.h"
#include "app/state.h"

namespace campaign {

void FirstCastleDuelEnd(bool won, int32_t score) {
    LastWon = won;
    GainedPoint = score;
    if (StageNo < 8) {
        const int32_t face = FoeBase + FoeIndex;
        MesBox(static_cast<int16_t>(face), FoeName, FoeLine(face, won ? 1 : 2), false, false);
    }
    BriefingDone = true;
    ShowNewMap();
}

void NewCastleDuelEnd(bool won, int32_t score) {
    LastWon = won;
    BriefingDone = true;
    GainedPoint = 2 * score;
    ShowNewNewMap();
}

}  // namespace campaign
