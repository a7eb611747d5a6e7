/*
 * Keeps the running duel's recording in one static Recording. ReplayBeginDuel resets it and starts
 * it only when seeded draws can begin. ReplayNote, ReplayTickStarts and DuelClock append events
 * timed in milliseconds since the start, and ReplayEndDuel adds the result and writes LastReplay.
 * During playback, SetReplayClockReads makes DuelClock return the recorded readings in order, and
 * ReplayTickEnded runs the hook set by SetReplayTickHook.
 */
#include "duel/replay_record.h"

#include "app/state.h"
#include "platform/random.h"
#include "platform/scheduler.h"

#include <optional>

namespace {
// start is the clock when the duel began, and ticks counts ticks begun since then.
struct Recording {
    std::optional<Replay> replay;  // empty when the draws cannot be reproduced
    uint32_t start = 0;
    uint64_t ticks = 0;
    std::function<void()> hook;
    std::optional<std::vector<uint32_t>> reads;  // a playback's recorded clock readings
    size_t nextRead = 0;
};

Recording& Current() {
    static Recording r;
    return r;
}
}  // namespace

void ReplayBeginDuel() {
    Recording& rec = Current();
    rec.replay.reset();
    rec.ticks = 0;
    rec.nextRead = 0;
    rec.start = host::Clock();
    // Without a seed the replay stays empty: nothing is noted, and ReplayEndDuel clears
    // LastReplay.
    const std::optional<host::DrawSeed> seed = host::BeginSeededDraws();
    if (!seed) return;
    Replay r;
    r.seed = seed->seed;
    r.reseeds = seed->reseeds;
    r.gameMode = DuelOpenedBy.mode;
    r.stageNo = DuelOpenedBy.stage;
    r.foeName = DuelFoeName;
    r.face = DuelFoeFace;
    r.paramA = DuelParamA;
    r.paramB = DuelParamB;
    r.paramC = DuelParamC;
    r.music = DuelMusic;
    r.inputDevice = InputDevice;
    for (size_t i = 0; i < r.keys.size(); ++i) r.keys[i] = PlayKeys[i];
    rec.replay = std::move(r);
}

void ReplayNote(ReplayInput kind, int32_t a, int32_t b) {
    Recording& rec = Current();
    if (!rec.replay) return;
    // Unsigned difference: the clock's wrap in the middle of a duel does not matter.
    rec.replay->events.push_back(ReplayEvent{host::Clock() - rec.start, rec.ticks, kind, a, b});
}

void ReplayEndDuel(bool won, int32_t score, int32_t myCount, int32_t foeCount, const Table& table) {
    Recording& rec = Current();
    host::EndSeededDraws();
    if (!rec.replay) {
        LastReplay.clear();
        return;
    }
    ReplayEnd end{won, score, myCount, foeCount, {}};
    // The table is read from index 1, so its entries 1..10 fill end.table from 0.
    for (size_t i = 0; i < end.table.size(); ++i) end.table[i] = table[i + 1];
    rec.replay->end = end;
    LastReplay = WriteReplay(*rec.replay);
    rec.replay.reset();
}

uint32_t ReplayClockStart() {
    return Current().start;
}

void ReplayTickStarts(int timer) {
    Recording& rec = Current();
    // Counted even with no recording, since ReplayTicks reports it.
    ++rec.ticks;
    if (rec.replay)
        rec.replay->events.push_back(ReplayEvent{host::Clock() - rec.start, 0, ReplayInput::Tick, timer, 0});
}

uint32_t DuelClock() {
    Recording& rec = Current();
    // Readings are stored relative to start; once they run out, the real clock is read again.
    const uint32_t now =
        rec.reads && rec.nextRead < rec.reads->size() ? rec.start + (*rec.reads)[rec.nextRead++] : host::Clock();
    // A played-back duel records too, so the value returned is noted as its own Clock event.
    if (rec.replay) rec.replay->events.push_back(ReplayEvent{now - rec.start, 0, ReplayInput::Clock, 0, 0});
    return now;
}

void SetReplayClockReads(std::optional<std::vector<uint32_t>> reads) {
    Current().reads = std::move(reads);
    Current().nextRead = 0;
}

void ReplayTickEnded() {
    if (Current().hook) Current().hook();
}

uint64_t ReplayTicks() {
    return Current().ticks;
}

void SetReplayTickHook(std::function<void()> hook) {
    Current().hook = std::move(hook);
}
