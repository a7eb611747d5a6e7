// Opening a duel and handing its result back to whoever opened it.
#include "app/shared_procedures.h"
#include "app/state.h"
#include "duel/hand_over.h"
#include "duel/vantra_form.h"

void StartDuel(const QString& name, int16_t face, int32_t paramA, int32_t paramB, int32_t paramC, int16_t music) {
    DuelFoeName = name;
    DuelFoeFace = face;
    DuelParamA = ToParamByte(paramA);
    DuelParamB = ToParamByte(paramB);
    DuelParamC = ToParamByte(paramC);
    DuelMusic = music;
    Forms::Get<VantraForm>().Show();
}

void DuelEnd(bool won, int32_t score) {
    Shared.LastDuel = DuelOutcome{won, score};
    // Taken first: the opener may open the next duel, with an opener of its own.
    const auto back = std::move(DuelOpenedBy.back);
    DuelOpenedBy = DuelOpener{};
    if (back) back(won, score);
}
