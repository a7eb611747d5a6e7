// Throws arbitrary bytes at the replay reader, which reads any file a player
// names on the command line. Whatever it accepts must be a replay the game
// can play (every number in its range) and must come back the same through
// the writer.
#include "duel/replay_format.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ReplayRead read = ParseReplay(bytes);
    check(read.replay.has_value() == read.error.isEmpty(), "a replay or a message, never both or neither");
    if (!read.replay) return 0;
    const Replay& r = *read.replay;
    check(r.version >= 1 && r.version <= kReplayVersion, "a version this reader knows");
    check(r.face >= 0 && r.face <= 28, "a face the duel has");
    check(r.music >= 1 && r.music <= 19, "a music number with a track");
    uint32_t last = 0;
    for (const ReplayEvent& e : r.events) {
        check(e.t >= last, "events in the order they came");
        last = e.t;
        if (e.kind == ReplayInput::Tick) check(e.a >= 0 && e.a < kReplayTimers, "a tick of one of the duel's timers");
    }
    const QByteArray written = WriteReplay(r);
    const ReplayRead again = ParseReplay(written);
    check(again.replay.has_value(), "what was read is read again once written");
    check(WriteReplay(*again.replay) == written, "written twice, the same bytes");
    return 0;
}
