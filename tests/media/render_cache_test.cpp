// Tracks rendered once into the cache and played from it: the same samples as
// live, the same end, and any file the cache cannot trust is left for live
// synthesis and rendered again.
#include "audio_fixtures.h"
#include "platform/audio_cache.h"
#include "platform/audio_commands.h"
#include "support/full_disk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

using namespace fixtures;
using audio::AudioEngine;
using audio::RenderCache;

namespace {

namespace fs = std::filesystem;

// An RMS above this level counts as sound, which tells live synthesis or cached playback apart
// from silence.
constexpr double kAudibleRms = 0.01;

// A short track whose string chord is still held when the track ends: its
// release and reverb ring on after the end.
std::vector<uint8_t> Chord() {
    Track t;
    // Program 48 and three note-ons at tick 0 have no matching note-offs, so all three notes are
    // still sounding when the end event comes at tick 960.
    t.ev(0, {0xC0, 48}).ev(0, {0x90, 60, 100}).ev(0, {0x90, 64, 100}).ev(0, {0x90, 67, 100}).end(960);
    return Smf({t});
}

// Each test gets a fresh temporary directory, and the cache folder is made inside it, so no
// rendering carries over from one test to the next.
class RenderCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        font = AudioEngine().findSoundFont();
        ASSERT_FALSE(font.empty()) << "no SoundFont: run scripts/deps";
        folder = dir.filePath(QStringLiteral("cache")).toStdString();
        bytes = Chord();
        // Chord() is well-formed, so the optional is dereferenced without a check.
        info = *audio::ReadMidiInfo(bytes);
        frames = AudioEngine::TrackFrames(info);
    }
    RenderCache::Job job(const std::string& soundFont) const {
        // The key is made from the track bytes, the synthesis settings and the SoundFont path, so
        // the same bytes under another SoundFont path get another key and another file.
        return {audio::MakeRenderKey(bytes, AudioEngine::SynthesisSettings(), soundFont), bytes, info, soundFont, {}};
    }
    // The test builds the entry's path itself, which lets it find, harm or check a file without
    // asking the cache.
    std::string entry(const std::string& soundFont) const { return folder + "/" + job(soundFont).key.fileName(); }
    // An engine as the game's, with only `soundFont` to load and `cache`.
    static void setUp(AudioEngine& e, const std::string& soundFont, std::shared_ptr<RenderCache> cache) {
        // An empty `soundFont` leaves the engine with no candidates at all, so only the cache can
        // make it sound.
        e.setSoundFontCandidates(soundFont.empty() ? std::vector<std::string>{} : std::vector<std::string>{soundFont});
        e.setRenderCache(std::move(cache));
    }
    void open(AudioEngine& e) const {
        // An ASSERT here only returns from this helper, and the test goes on after it.
        ASSERT_TRUE(e.openSequence("t", bytes, info));
        ASSERT_TRUE(e.playSequence("t", 0.0, std::nullopt));
    }
    // The whole track and its tail, and the frame it stopped playing on.
    static std::vector<float> play(AudioEngine& e, uint64_t frames, uint64_t* endedAt = nullptr) {
        std::vector<float> out;
        const int total = static_cast<int>(frames + AudioEngine::kMaxTailFrames);
        // The loop renders 441-frame blocks and keeps going while `done < total`, so the length
        // rounds up to a whole block. For example, a total of 1000 frames renders three blocks,
        // 1323 frames.
        for (int done = 0; done < total; done += 441) {
            std::vector<float> block = Render(e, 441);
            // The recorded value is the start of the first block after which the sequence has
            // stopped, so the end is only known to 441 frames. It is recorded only while
            // `*endedAt` is still 0, so callers must pass 0.
            if (endedAt && *endedAt == 0 && !e.isPlaying("t")) *endedAt = static_cast<uint64_t>(done);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }

    QTemporaryDir dir;
    std::string font, folder;
    std::vector<uint8_t> bytes;
    audio::MidiInfo info;
    uint64_t frames = 0;
};

TEST_F(RenderCacheTest, FromItsCacheATrackIsTheLiveRenderingSampleForSampleAndEndsOnTheSameFrame) {
    std::vector<float> live;
    uint64_t liveEnd = 0;
    {
        AudioEngine e;
        // The live reference engine has no cache and is destroyed before the cache is built, so it
        // cannot write anything into the folder.
        setUp(e, font, nullptr);
        e.startLoading();
        ASSERT_TRUE(e.waitForSoundFont());
        open(e);
        live = play(e, frames, &liveEnd);
    }
    auto cache = std::make_shared<RenderCache>(folder);
    ASSERT_TRUE(cache->render(job(font)));

    AudioEngine e;
    setUp(e, font, cache);
    open(e);
    ASSERT_TRUE(e.playsFromCache("t"));
    uint64_t cachedEnd = 0;
    std::vector<float> cached = play(e, frames, &cachedEnd);
    // Played from a file, no SoundFont was needed.
    EXPECT_EQ(e.soundFontState(), audio::SoundFontState::Idle);
    // Both ends are block starts from play(), so this checks that playback stopped within the same
    // 441-frame block.
    EXPECT_EQ(cachedEnd, liveEnd);
    ASSERT_EQ(cached.size(), live.size());
    size_t differing = 0;
    for (size_t i = 0; i < live.size(); ++i)
        if (cached[i] != audio::QuantizeSample(live[i])) ++differing;
    EXPECT_EQ(differing, 0u) << "of " << live.size();
    // This is the body of the track. The tail check below starts where the body ends.
    EXPECT_GT(Rms(cached, 0, frames * 2), kAudibleRms);
    // Its tail rings on after the end, as the synthesizer's does.
    EXPECT_GT(Rms(cached, frames * 2, frames * 2 + 4410), 1e-4);

    // Started again, it plays the very same samples.
    ASSERT_TRUE(e.playSequence("t", 0.0, std::nullopt));
    std::vector<float> again = play(e, frames);
    // Only the body is compared, against the first pass.
    EXPECT_TRUE(std::equal(again.begin(), again.begin() + static_cast<long>(frames * 2), cached.begin()));
}

TEST_F(RenderCacheTest, AFileTheCacheCannotTrustIsRemovedTheTrackPlaysLiveAndIsRenderedAgain) {
    auto setupCache = [this] {
        // The folder is wiped before each case, so each case harms a single fresh rendering.
        fs::remove_all(folder);
        ASSERT_TRUE(RenderCache(folder).render(job(font)));
    };
    struct Case {
        const char* name;
        std::function<void(const std::string&)> harm;
    };
    const std::vector<Case> cases = {
        {"a byte changed in the middle",
         [](const std::string& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(static_cast<std::streamoff>(fs::file_size(p) / 2));
             char c = 0;
             f.read(&c, 1);
             f.seekp(-1, std::ios::cur);
             // XOR with the nonzero 0x5a always changes the byte that was read, and the write goes
             // back over the same offset after seeking back one.
             c = static_cast<char>(c ^ 0x5a);
             f.write(&c, 1);
         }},
        {"cut to half", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"cut to nothing", [](const std::string& p) { fs::resize_file(p, 0); }},
        {"not FLAC at all", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "RIFF....WAVEfmt "; }},
        {"another track's rendering",
         [this](const std::string& p) {
             RenderCache::Job other = job(font);
             other.bytes = OneNote();
             other.info = *audio::ReadMidiInfo(other.bytes);
             other.key = audio::MakeRenderKey(other.bytes, AudioEngine::SynthesisSettings(), font);
             RenderCache(folder).render(other);
             // The result is a well-formed rendering of OneNote() sitting under Chord()'s file
             // name, so it can only be caught by what it holds.
             fs::rename(folder + "/" + other.key.fileName(), p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setupCache();
        const std::string path = entry(font);
        c.harm(path);
        // A new cache object is made for each case, so nothing carries over from the object that
        // rendered in setupCache.
        auto cache = std::make_shared<RenderCache>(folder);
        AudioEngine e;
        setUp(e, font, cache);
        open(e);
        EXPECT_FALSE(e.playsFromCache("t"));
        // Opening the track must have deleted the untrusted file, not just skipped it.
        EXPECT_FALSE(fs::exists(path));
        ASSERT_TRUE(e.waitForSoundFont());
        EXPECT_GT(Rms(Render(e, Frames(500))), kAudibleRms);  // live
        cache->waitIdle();
        // After the background work settles, exactly one rendering has been done, and the new file
        // must verify against the key's tag and the track's frame count.
        EXPECT_EQ(cache->jobsDone(), 1);
        EXPECT_TRUE(audio::VerifyCacheFile(path, job(font).key.tag(), frames));
    }
}

TEST_F(RenderCacheTest, AFullOrUnwritableCacheFolderOnlyMeansLiveSynthesis) {
    struct Case {
        const char* name;
        std::string folder;
        bool full;
    };
    // A folder that cannot be made: its parent is a file (as root, which
    // may write anywhere, a read-only folder would not stop it).
    std::ofstream(dir.filePath(QStringLiteral("plain")).toStdString()) << "x";
    const std::vector<Case> cases = {
        {"full", folder, true},
        {"cannot be made", dir.filePath(QStringLiteral("plain/cache")).toStdString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cache = std::make_shared<RenderCache>(c.folder);
        {
            std::optional<FullDisk> full;
            if (c.full) full.emplace(4096);
            // The FullDisk lives only inside this block, so render() must fail while it exists,
            // and the later playback runs without it.
            EXPECT_FALSE(cache->render(job(font)));
        }
        std::error_code ec;
        // A set error code also passes, because the folder that cannot be made does not exist and
        // so cannot be checked for emptiness.
        EXPECT_TRUE(fs::is_empty(c.folder, ec) || ec) << "nothing half-written is left";
        AudioEngine e;
        setUp(e, font, cache);
        open(e);
        EXPECT_FALSE(e.playsFromCache("t"));
        ASSERT_TRUE(e.waitForSoundFont());
        EXPECT_GT(Rms(Render(e, Frames(500))), kAudibleRms);
    }
}

TEST_F(RenderCacheTest, EachSoundFontHasItsOwnRenderingAndAChangedOneRendersAgain) {
    const std::string mine = dir.filePath(QStringLiteral("mine.sf2")).toStdString();
    // The copy has the same content at another path, which gives it a different key.
    fs::copy_file(font, mine);
    auto cache = std::make_shared<RenderCache>(folder);
    ASSERT_TRUE(cache->render(job(font)));
    EXPECT_NE(entry(font), entry(mine));
    EXPECT_TRUE(cache->find(job(font).key, frames) == entry(font));
    EXPECT_TRUE(cache->find(job(mine).key, frames).empty());
    // The player's SoundFont, played once, is rendered in the background.
    {
        AudioEngine e;
        setUp(e, mine, cache);
        // With listening on, opening a track that has no rendering starts one in the background.
        // waitIdle lets that rendering finish before find() is checked.
        e.setListening(true);
        open(e);
        EXPECT_FALSE(e.playsFromCache("t"));
        cache->waitIdle();
    }
    EXPECT_EQ(cache->find(job(mine).key, frames), entry(mine));
    // Changed (a new time), the file is another SoundFont.
    const std::string before = entry(mine);
    // Only the modification time changes, yet the entry name changes with it, so the key also
    // depends on the SoundFont file's write time.
    fs::last_write_time(mine, fs::last_write_time(mine) + std::chrono::seconds(5));
    EXPECT_NE(entry(mine), before);
    EXPECT_TRUE(cache->find(job(mine).key, frames).empty());
}

TEST_F(RenderCacheTest, WithoutAnySoundFontARenderedTrackStillPlaysAndOneWithoutSaysWhy) {
    auto cache = std::make_shared<RenderCache>(folder);
    ASSERT_TRUE(cache->render(job(font)));
    const std::string other = dir.filePath(QStringLiteral("c5.mid")).toStdString();
    const std::string mine = dir.filePath(QStringLiteral("c3.mid")).toStdString();
    std::ofstream(mine, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::vector<uint8_t> unrendered = OneNote();
    std::ofstream(other, std::ios::binary)
        .write(reinterpret_cast<const char*>(unrendered.data()), static_cast<std::streamsize>(unrendered.size()));

    AudioEngine e;
    // No SoundFont candidates are given, so only the cached rendering of Chord() can sound.
    setUp(e, "", cache);
    audio::CommandInterpreter commands(e);
    EXPECT_EQ(commands.send("open \"" + mine + "\" type sequencer alias a").error, 0);
    EXPECT_EQ(commands.send("play a from 0").error, 0);
    EXPECT_GT(Rms(Render(e, Frames(500))), kAudibleRms);

    audio::CommandResult r = commands.send("open \"" + other + "\" type sequencer alias b");
    // OneNote() has no rendering, so it fails, and the result says a SoundFont was what it lacked.
    EXPECT_EQ(r.error, audio::kMciSeqNoMidiPresent);
    EXPECT_TRUE(r.forWantOfSoundFont);
    r = commands.send("play b from 0");
    // Because open failed, alias b does not exist. The flag still tells this apart from an alias
    // that was never opened.
    EXPECT_EQ(r.error, audio::kMciInvalidDeviceName);
    EXPECT_TRUE(r.forWantOfSoundFont);
    // An alias that was never opened is the usual error.
    r = commands.send("play c from 0");
    EXPECT_EQ(r.error, audio::kMciInvalidDeviceName);
    EXPECT_FALSE(r.forWantOfSoundFont);
}

TEST_F(RenderCacheTest, TheCacheKeepsToItsBoundTheLongestUnusedGoingFirst) {
    // Room for about two renderings of the track.
    const uint64_t one = [&] {
        RenderCache probe(folder);
        EXPECT_TRUE(probe.render(job(font)));
        // One rendering's size is measured, then the folder is wiped so the bounded cache starts
        // empty.
        return fs::file_size(entry(font));
    }();
    fs::remove_all(folder);
    // The bound holds two and a half renderings. For example, with 100 KB each, the bound is 250
    // KB, so a third file forces one out.
    RenderCache cache(folder, one * 2 + one / 2);
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) {
        const std::string sf = dir.filePath(QStringLiteral("f%1.sf2").arg(i)).toStdString();
        fs::copy_file(font, sf);
        ASSERT_TRUE(cache.render(job(sf)));
        paths.push_back(entry(sf));
        // The test uses the file's write time as its time of last use. The four files are aged 10,
        // 9, 8 and 7 hours, each set right after its own render.
        fs::last_write_time(paths.back(), fs::file_time_type::clock::now() - std::chrono::hours(10 - i));
        // Worked through: rendering 2 finds files 0 (now), 1 (−9h) and the new 2, so file 1 goes.
        // Rendering 3 finds 0 (now), 2 (−8h) and the new 3, so file 2 goes, which leaves 0 and 3.
        if (i == 1) fs::last_write_time(paths[0], fs::file_time_type::clock::now());  // used again
    }
    EXPECT_TRUE(fs::exists(paths[0]));
    EXPECT_FALSE(fs::exists(paths[1]));
    EXPECT_FALSE(fs::exists(paths[2]));
    EXPECT_TRUE(fs::exists(paths[3]));
}

}  // namespace
