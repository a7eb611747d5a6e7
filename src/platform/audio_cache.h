#pragma once
// Music rendered once and played many times. A track is synthesised from its
// start to its end, with the SoundFont and settings the engine plays it
// with, and kept as a FLAC file under $XDG_CACHE_HOME/vantrax/. Played from
// there, a track costs a FLAC decoder instead of a synthesizer, and when every
// track comes from the cache the SoundFont is never loaded at all.
//
// FLAC is lossless: a track from its cache is the live rendering rounded to
// 16 bits, sample for sample, and it starts and ends on the same frames.
// Every file carries its key and its length and is decoded once, with its
// checksum, before a run first plays it: a damaged, truncated or foreign file
// is removed and rendered again, and the track plays live meanwhile. A cache
// folder that cannot be written only means live synthesis. No Qt here.
#include "platform/audio_midi_file.h"

#include <FLAC/stream_decoder.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace audio {

// A float sample as the cache keeps it: rounded to 16 bits.
float QuantizeSample(float v);

// What one rendering depends on. `track` hashes the track's bytes with the
// synthesis settings, `font` the SoundFont's path, size and time; a file is
// named after both, so the renderings of one track can be found without a
// SoundFont.
struct RenderKey {
    std::string track;
    std::string font;
    std::string tag() const { return track + "-" + font; }
    std::string fileName() const { return tag() + ".flac"; }
};
// `soundFont` empty: no SoundFont; the key then has an empty `font`.
RenderKey MakeRenderKey(const std::vector<uint8_t>& bytes, const std::string& settings, const std::string& soundFont);

// A cache file being played, decoded a block at a time: a three-minute track
// never sits in memory whole.
class CachedTrack {
public:
    // Null when the file does not open as the FLAC the cache writes.
    static std::unique_ptr<CachedTrack> Open(const std::string& path, uint64_t frames);
    ~CachedTrack();
    CachedTrack(const CachedTrack&) = delete;
    CachedTrack& operator=(const CachedTrack&) = delete;

    // Adds the next `frames` frames, times `gain`, to `out`. Past the end, or
    // once the file has failed, it adds nothing.
    void mix(float* out, int frames, float gain);
    // Moves on without decoding (nobody listens); the next mix seeks.
    void skip(int frames);
    bool seek(uint64_t frame);
    bool failed() const { return failed_; }
    // Played to its last frame, or failed.
    bool done() const { return failed_ || position_ >= frames_; }

private:
    CachedTrack() = default;
    struct Meta;
    static FLAC__StreamDecoderWriteStatus onWrite(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                  const FLAC__int32* const buffer[], void* self);
    static void onError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* self);
    bool fill();

    FLAC__StreamDecoder* decoder_ = nullptr;
    uint64_t frames_ = 0;
    uint64_t position_ = 0;  // the frame the next mix starts at
    bool stale_ = false;     // position_ moved without decoding
    bool failed_ = false;
    std::vector<float> block_;  // decoded frames from blockStart_ on
    uint64_t blockStart_ = 0;
    Meta* meta_ = nullptr;
};

// Decodes the whole file and checks its checksum, its format, its length
// (`frames`) and the key it was written under.
bool VerifyCacheFile(const std::string& path, const std::string& tag, uint64_t frames);

// Writes `frames` frames, pulled from `source` in blocks (it fills the
// buffer and returns how many frames it wrote, 0 at the end), as the cache
// file `path`: into a temporary file of the same folder, checked, then
// renamed, so the cache never holds a half-written file under a real name.
// False, with nothing left behind, when anything fails (a full disk, a folder
// that cannot be written) or `cancel` is set.
bool WriteCacheFile(const std::string& path, const std::string& tag, uint64_t frames,
                    const std::function<int(float*, int)>& source, const std::atomic<bool>* cancel = nullptr);

// One cache folder, its bound and the background renderer.
class RenderCache {
public:
    // Enough for all the game's tracks with the installed SoundFont (about
    // 300 MB as FLAC); a smaller bound would make a campaign render its duel
    // tracks again and again.
    static constexpr uint64_t kDefaultLimitBytes = 400ull << 20;
    // $XDG_CACHE_HOME/vantrax, or ~/.cache/vantrax; empty without either.
    static std::string DefaultFolder();

    explicit RenderCache(std::string folder, uint64_t limitBytes = kDefaultLimitBytes);
    ~RenderCache();
    RenderCache(const RenderCache&) = delete;
    RenderCache& operator=(const RenderCache&) = delete;
    const std::string& folder() const { return folder_; }

    // The checked file holding this rendering, or empty. Without a SoundFont
    // (an empty `key.font`) the newest rendering of the track with any
    // SoundFont. A file that fails its check is removed. Each file is checked
    // once a run; a file played is marked as used, so the oldest used go first.
    std::string find(const RenderKey& key, uint64_t frames);

    struct Job {
        RenderKey key;
        std::vector<uint8_t> bytes;
        MidiInfo info;
        std::string soundFont;
        std::vector<std::string> songs;  // as the engine has them, for the same cut of the SoundFont
    };
    // Renders in the background, on a thread at the lowest priority, once a
    // run for each key (also when the first try failed).
    void request(Job job);
    // Renders on the calling thread; true when the file was written.
    bool render(const Job& job, const std::atomic<bool>* cancel = nullptr);
    // Waits until the background has nothing left to do (tests, tools).
    void waitIdle();
    // How many renderings the background has finished, written or not (tests).
    int jobsDone() const;

private:
    void workerMain();
    void trim(const std::string& keep);

    const std::string folder_;
    const uint64_t limit_;
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::set<std::string> requested_;
    std::set<std::string> checked_;  // path, size and time of files that passed
    std::thread worker_;
    bool working_ = false;
    int jobsDone_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace audio
