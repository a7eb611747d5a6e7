#pragma once
// A campaign run as one value: where it stands, what it has won, whom of the
// stage it has still to meet and whether its record counts. The new-game
// window and the slot window make one and enter it; each map copies the
// shared run in when it loads, works on its copy, and writes it back where it
// hands the run on. No Qt here.
#include "campaign/slot_record.h"

#include <array>
#include <cstdint>
#include <optional>

namespace campaign {

struct Run {
    int16_t level = 0;
    int16_t stage = 0;
    int32_t points = 0;
    int32_t gained = 0;          // won in the last duel, not yet counted up
    std::array<bool, 7> left{};  // the stage's opponents still to meet
    bool official = true;        // a loaded run never counts for the record
    bool briefing = false;       // the stage's briefing was given
    bool won = false;            // the last duel was won

    // A new game at a level (1..3) from a start choice (0..2); empty outside.
    static std::optional<Run> NewGame(int16_t level, int choice);
    // The run a save slot holds.
    static Run Loaded(const SlotRecord& r);

    // The won points go into the run.
    void CountUp();
    bool Cleared(int32_t clearPoint) const { return clearPoint <= points; }
    // On to the stage the points reach, with everyone to meet and a briefing to hear.
    void NextStage();
    // Nobody of the stage's `count` opponents is left to meet: the run is over.
    bool GameOver(int count) const;
    // The record a save slot keeps of it at `when`.
    SlotWrite Save(const SlotTime& when) const { return MakeSlotRecord(level, stage, points, left, when); }

    bool operator==(const Run&) const = default;
};

// The run the shared state holds, and back into it. The new castle keeps no
// left flags, so its map leaves them alone.
Run FromShared();
void WriteBack(const Run& run, bool withLeft);

}  // namespace campaign

// Puts a run that a new game or a load has just made into the shared state
// and opens it: the first castle's map below the passage, the new castle's
// opening at the passage, the new castle's map after it.
void EnterRun(const campaign::Run& run);
