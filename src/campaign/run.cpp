/*
 * Builds campaign runs, moves them from stage to stage, and copies them into and out of the shared
 * state. NewGame and Loaded make a run. EnterRun writes it, with its left flags and its official
 * flag, into the shared state and opens the window that RunEntryFor picks for its stage.
 * FromShared and WriteBack are the copy-in and copy-out a map does around its own work on a run.
 */
#include "campaign/run.h"

#include "app/shared_procedures.h"
#include "app/state.h"
#include "campaign/new_game_rules.h"
#include "campaign/stages.h"

namespace campaign {

std::optional<Run> Run::NewGame(int16_t level, int choice) {
    const auto start = StartOf(choice, level);
    // StartOf alone decides whether the level and choice are valid; without a start there is no
    // run.
    if (!start) return std::nullopt;
    Run r;
    r.level = level;
    r.stage = start->stage;
    r.points = start->points;
    r.left.fill(true);
    return r;
}

Run Run::Loaded(const SlotRecord& s) {
    Run r;
    r.level = s.level;
    r.stage = s.stage;
    r.points = s.points;
    r.left = s.foeLeft;
    // A loaded run keeps its briefing and won flags false.
    r.official = false;
    return r;
}

void Run::CountUp() {
    points += gained;
    gained = 0;
}

void Run::NextStage() {
    won = false;
    briefing = false;
    // The points already counted up pick the stage, so gained points that CountUp has not added
    // play no part.
    stage = campaign::NextStage(level, stage, points);
    left.fill(true);
}

bool Run::GameOver(int count) const {
    // Only the first `count` flags are read, never more than seven; a count of zero or less gives
    // true at once.
    for (int i = 0; i < count && i < static_cast<int>(left.size()); ++i)
        if (left[static_cast<size_t>(i)]) return false;
    return true;
}

Run FromShared() {
    Run r;
    r.stage = StageNo;
    r.level = LevelNo;
    r.briefing = BriefingDone;
    r.won = LastWon;
    r.points = TotalPoint;
    r.gained = GainedPoint;
    r.left = FoeLeft;
    r.official = !NotOfficial;
    return r;
}

void WriteBack(const Run& run, bool withLeft) {
    StageNo = run.stage;
    LevelNo = run.level;
    BriefingDone = run.briefing;
    LastWon = run.won;
    TotalPoint = run.points;
    GainedPoint = run.gained;
    // With withLeft false, FoeLeft keeps what it held.
    if (withLeft) FoeLeft = run.left;
}

}  // namespace campaign

void EnterRun(const campaign::Run& run) {
    campaign::WriteBack(run, true);
    NotOfficial = !run.official;
    switch (RunEntryFor(run.stage)) {
        case RunEntry::FirstCastleMap:
            ShowNewMap();
            break;
        case RunEntry::NewCastleOpening:
            ShowNewOpening();
            break;
        case RunEntry::NewCastleMap:
            ShowNewNewMap();
            break;
    }
}
