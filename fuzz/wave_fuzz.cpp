// Throws arbitrary bytes at the wave reader, which decodes the game's sound
// effects from their files. A wave it gives must be playable as it stands:
// some samples, no more than the longest sound kept, every one a number.
#include "fuzz_check.h"
#include "platform/audio_wave.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::shared_ptr<const audio::Wave> wave = audio::DecodeWave(data, size);
    if (!wave) return 0;
    check(wave->samples.size() % 2 == 0, "stereo frames");
    check(wave->frames() > 0, "a wave has a sample");
    check(wave->frames() <= audio::kMaxWaveFrames, "no longer than the longest sound kept");
    for (float s : wave->samples) check(std::isfinite(s), "every sample a number");
    return 0;
}
