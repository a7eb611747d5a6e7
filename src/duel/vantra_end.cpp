// The end of a match as its window sees it: closing three seconds after the
// result, the score and the hand-back.
#include "duel/vantra_form.h"

#include "app/shared_procedures.h"
#include "app/state.h"
#include "duel/replay_record.h"
#include "platform/scheduler.h"

void VantraForm::closed() {
    Unload();
}

void VantraForm::Form_Unload(bool&) {
    host::Timer::disableAllOwnedBy(this);
    hide();
    host::DoEvents();
    StopMusic(DuelMusic);
    const int32_t score = match_.Score();
    // The hand-back waits in message windows, counts points up and may start
    // the next duel at once: it runs once this window is gone and no wait is
    // running, so StartDuel gets a fresh window and nothing runs inside a
    // dying one. A quit question open meanwhile is answered first.
    const bool won = match_.Won;
    ReplayEndDuel(won, score, match_.MyCount, match_.FoeCount, match_.slots());
    host::Defer([won, score] { DuelEnd(won, score); });
}
