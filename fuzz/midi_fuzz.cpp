// Throws arbitrary bytes at the MIDI reader, which checks every music file
// before the synthesizer gets it. A file it accepts has a length, its presets
// always hold the two every channel starts on, and the file cut at any tick
// is one the reader accepts again.
#include "fuzz_check.h"
#include "platform/audio_midi_file.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte chooses where the file is cut, as a share of its length.
    if (size < 1) return 0;
    const uint8_t at = data[0];
    ++data;
    --size;
    const std::optional<audio::MidiInfo> info = audio::ReadMidiInfo(data, size);
    if (!info) {
        check(audio::MidiFrom(data, size, 0).empty(), "no cut of a file the reader refuses");
        check(audio::MidiPresets(data, size).empty(), "no presets of a file the reader refuses");
        return 0;
    }
    check(info->endTick >= 0, "the end lies after the start");
    const double length = info->lengthMs();
    check(std::isfinite(length) && length >= 0, "a length in milliseconds");
    check(!info->tempo.empty() && info->tempo.front().tick == 0, "a tempo from the start");
    const std::set<audio::Preset> presets = audio::MidiPresets(data, size);
    check(presets.count({0, 0}) && presets.count({128, 0}), "the piano and the first kit are always in");
    const int64_t tick = info->endTick * at / 255;
    const std::vector<uint8_t> cut = audio::MidiFrom(data, size, tick);
    check(!cut.empty(), "a file the reader accepts can be cut");
    const std::optional<audio::MidiInfo> cutInfo = audio::ReadMidiInfo(cut);
    check(cutInfo.has_value(), "the cut is a file the reader accepts");
    return 0;
}
