// The game's side of sound: the command layer with its error box, the music
// procedures with MusicOn, and the effects with SoundOn, always from the
// program folder.
#include "app/data_files.h"
#include "app/shared_procedures.h"
#include "app/state.h"
#include "audio_fixtures.h"
#include "media/effects.h"
#include "media/mci.h"
#include "media/pictures.h"
#include "media/sound_font.h"
#include "media/volume.h"
#include "platform/audio_commands.h"
#include "platform/audio_output.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "support/game_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace fixtures;
using audio::AudioEngine;

namespace {

// The title that every error box from the command layer must carry.
const QString kBoxTitle = QStringLiteral("マルチメディアエラー");

class MediaTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // With manual output the tests pull samples themselves through Render instead of a device
        // consuming them.
        audio::UseManualOutput();
        // The engine is a process-wide instance, so every device and any wave are closed both
        // before and after each test.
        engine().closeAll();
        engine().stopWave();
        // Tests move the current folder; TearDown puts it back from this.
        startDir = QDir::currentPath();
        ASSERT_TRUE(elsewhere.isValid());
    }
    void TearDown() override {
        engine().closeAll();
        engine().stopWave();
        QDir::setCurrent(startDir);
        GameTest::TearDown();
    }
    static AudioEngine& engine() { return AudioEngine::instance(); }
    static uint64_t commands() { return audio::Commands().commandsHandled(); }
    static QString programFile(const QString& name) { return host::ProgramFolder() + QLatin1Char('/') + name; }
    // Decodes a program-folder file as a wave. A failed decode gives an empty vector, so a
    // comparison fails instead of dereferencing nothing.
    static std::vector<float> waveOf(const QString& name) {
        QFile f(programFile(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        QByteArray b = f.readAll();
        auto w = audio::DecodeWave(reinterpret_cast<const uint8_t*>(b.constData()), static_cast<size_t>(b.size()));
        return w ? w->samples : std::vector<float>{};
    }

    QString startDir;
    QTemporaryDir elsewhere;
};

// An empty command is refused before the engine. It sets error -1 and its text, shows no box even
// with showError, and leaves the command count unchanged.
TEST_F(MediaTest, AnEmptyCommandSetsMinusOneWithoutReachingTheEngine) {
    uint64_t before = commands();
    MciSend(QString(), true);
    EXPECT_EQ(MciLastError, -1);
    EXPECT_EQ(MciLastText, QStringLiteral("内部エラー　コマンド文字列が指定されていません"));
    EXPECT_TRUE(boxes->calls.empty());
    EXPECT_EQ(commands(), before);
}

// With the program folder moved to an empty folder, track 5 cannot open.
TEST_F(MediaTest, AFailingPlayWithShowErrorShowsExactlyOneBoxPerCall) {
    MusicOn = true;
    host::setProgramFolder(elsewhere.path());  // no music files there
    PlayMusic(5);
    ASSERT_EQ(boxes->calls.size(), 1u);
    // The box text, MciLastText and MciErrorText all equal the table text for the invalid device
    // name code.
    const QString text = QString::fromStdString(*audio::ErrorText(audio::kMciInvalidDeviceName));
    EXPECT_EQ(boxes->calls[0].title, kBoxTitle);
    EXPECT_EQ(boxes->calls[0].text, text);
    EXPECT_EQ(boxes->calls[0].icon, host::MsgIcon::Critical);
    EXPECT_EQ(MciLastError, audio::kMciInvalidDeviceName);
    EXPECT_EQ(MciLastText, text);
    EXPECT_EQ(MciErrorText, text);

    // Two more failing calls with showError give two more boxes, three in all: one per call and
    // none repeated.
    PlayMusic(5);
    MciPlay(QStringLiteral("CX7"), false, QString(), QString(), true);
    EXPECT_EQ(boxes->calls.size(), 3u);
}

TEST_F(MediaTest, FailedOpensAndClosesAreSilent) {
    QDir::setCurrent(elsewhere.path());
    // showError is false, so the missing file only sets the code and text.
    MciSend(QStringLiteral("open missing.mid type sequencer alias x"), false);
    EXPECT_EQ(MciLastError, audio::kMciFileNotFound);
    EXPECT_EQ(MciLastText, QString::fromStdString(*audio::ErrorText(audio::kMciFileNotFound)));
    // The quit path closes every alias the game may have used, open or not.
    for (int n = 1; n <= 12; ++n) MciClose(QStringLiteral("CX%1").arg(n), false);
    // After the twelve closes of unopened aliases, the last code is the invalid device name, and
    // still no box is shown.
    EXPECT_EQ(MciLastError, audio::kMciInvalidDeviceName);
    EXPECT_TRUE(boxes->calls.empty());
}

TEST_F(MediaTest, PlayingTrack3TwiceRestartsItWithoutABox) {
    MusicOn = true;
    QDir::setCurrent(elsewhere.path());  // the export window may have moved it
    // PlayMusic moves the current folder back to the program folder before it opens the track.
    PlayMusic(3);
    EXPECT_EQ(QDir::currentPath(), QDir(host::ProgramFolder()).absolutePath());
    EXPECT_EQ(MciLastError, 0);
    ASSERT_TRUE(engine().isPlaying("cx3"));
    // The SoundFont must be loaded before rendering, or the 1000 ms of frames would not move the
    // position as checked.
    ASSERT_TRUE(engine().waitForSoundFont());
    Render(engine(), Frames(1000));
    EXPECT_NEAR(*engine().positionMs("cx3"), 1000, 1);

    // A second play of a playing track restarts it: the position is back near 0 and no box is
    // shown.
    PlayMusic(3);
    EXPECT_TRUE(boxes->calls.empty());
    EXPECT_EQ(MciLastError, 0);
    EXPECT_NEAR(*engine().positionMs("cx3"), 0, 1);

    StopMusic(3);
    EXPECT_FALSE(engine().isOpen("cx3"));
    EXPECT_EQ(MciLastError, 0);
}

TEST_F(MediaTest, ABrokenSoundFontOfThePlayersIsNamedOnceAndTheMusicPlays) {
    MusicOn = true;
    engine().startLoading();
    ASSERT_TRUE(engine().waitForSoundFont());
    const QString broken = elsewhere.filePath(QStringLiteral("mine.sf2"));
    // 4096 bytes of 0x55 are not a SoundFont file.
    WriteFile(broken, std::vector<uint8_t>(4096, 0x55));
    // Written by hand, with a blank after the "=".
    ASSERT_TRUE(host::SaveSetting(kAppName, QStringLiteral("Option"), kSoundFontKey, QLatin1Char(' ') + broken))
        << qPrintable(host::SettingsError());
    ApplySoundFontOption();

    // The box names the broken file, yet the error code stays 0 and the track plays.
    PlayMusic(3);
    ASSERT_EQ(boxes->calls.size(), 1u);
    EXPECT_EQ(boxes->calls[0].title, kBoxTitle);
    EXPECT_TRUE(boxes->calls[0].text.contains(broken)) << qPrintable(boxes->calls[0].text);
    EXPECT_TRUE(boxes->calls[0].text.contains(QStringLiteral("SoundFont のファイルではありません")));
    EXPECT_EQ(MciLastError, 0);
    EXPECT_TRUE(engine().isPlaying("cx3"));
    StopMusic(3);
    // Playing again after a stop adds no box, so the broken file is reported once.
    PlayMusic(3);
    EXPECT_EQ(boxes->calls.size(), 1u) << "said once";
    StopMusic(3);
    // The setting is removed and applied again, so later tests do not see the broken file.
    host::DeleteSetting(kAppName, QStringLiteral("Option"), kSoundFontKey);
    ApplySoundFontOption();
}

TEST_F(MediaTest, WithoutAnySoundFontTheMusicIsSaidOffOnceAndNoBoxFollows) {
    // In a fresh process: the SoundFont this process has loaded cannot be unloaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's stderr must match the printed line and it must exit 0. Both happen only if
    // exactly one box carried kNoSoundFontText and the last code is the invalid device name.
    EXPECT_EXIT(
        {
            qputenv("VANTRAX_RENDER_CACHE", "off");
            engine().setSoundFontCandidates({});
            MusicOn = true;
            for (int n : {2, 3, 5, 3}) {
                // Five plays of three tracks with no SoundFont candidates must still give only one
                // box.
                PlayMusic(static_cast<int16_t>(n));
                StopMusic(static_cast<int16_t>(n));
            }
            PlayMusic(3);
            const bool said = boxes->calls.size() == 1 && boxes->calls[0].text == kNoSoundFontText;
            // The command layer's own results stay what they were.
            const bool codes = MciLastError == audio::kMciInvalidDeviceName;
            std::fprintf(stderr, "boxes %zu, said %d, codes %d\n", boxes->calls.size(), said, codes);
            std::_Exit(said && codes ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "boxes 1, said 1, codes 1");
}

TEST_F(MediaTest, VolumesAreReadAsWholeNumbersFrom0To100AndScaleTheirSounds) {
    // A missing entry reads as 100. " 0 " is trimmed to 0, and values outside 0 to 100 or not
    // numbers also read as 100.
    const std::vector<std::pair<QString, int>> stored = {
        {QString(), 100},
        {QStringLiteral("40"), 40},
        {QStringLiteral(" 0 "), 0},
        {QStringLiteral("101"), 100},
        {QStringLiteral("-1"), 100},
        {QStringLiteral("loud"), 100},
    };
    for (const auto& [text, volume] : stored) {
        if (text.isNull())
            host::DeleteSetting(kAppName, QStringLiteral("Option"), kEffectsVolumeKey);
        else
            saveOption("WavVolume", text);
        EXPECT_EQ(StoredVolume(kEffectsVolumeKey), volume) << qPrintable(text);
    }
    EXPECT_EQ(VolumeGain(100), 1.0f);
    EXPECT_EQ(VolumeGain(0), 0.0f);
    // Half volume gives 0.125 rather than 0.5, so the gain is not linear in the stored number.
    EXPECT_NEAR(VolumeGain(50), 0.125f, 1e-6);

    SetVolumes(100, 50);
    // A wave held at 0.5 makes the scaling visible in the first rendered sample: 0.5 × 0.125 at
    // volume 50.
    engine().playWave(Level(0.5f, 4410), false);
    std::vector<float> half = Render(engine(), 100);
    EXPECT_NEAR(half[0], 0.5f * 0.125f, 1e-6);
    // A volume change reaches the wave already playing: 0 silences it and 100 gives back the full
    // 0.5.
    SetVolumes(100, 0);
    EXPECT_EQ(Render(engine(), 100)[0], 0.0f);
    SetVolumes(100, 100);
    EXPECT_NEAR(Render(engine(), 100)[0], 0.5f, 1e-6);
    engine().stopWave();
}

TEST_F(MediaTest, WithMusicOffNothingIsSentAndAStartedTrackPlaysOn) {
    MusicOn = false;
    uint64_t before = commands();
    // With music off, neither call reaches the command layer and nothing is opened.
    PlayMusic(3);
    StopMusic(3);
    EXPECT_EQ(commands(), before);
    EXPECT_FALSE(engine().isOpen("cx3"));

    MusicOn = true;
    // Switching music off does not stop a track that was started while it was on.
    PlayMusic(2);
    MusicOn = false;
    StopMusic(2);
    EXPECT_TRUE(engine().isPlaying("cx2"));
}

TEST_F(MediaTest, MciPlayWritesFromToAndWaitIntoItsCommand) {
    host::ChDirProgram();
    // A successful open leaves a reply, and MciLastText equals it.
    MciSend(QStringLiteral("open cData4._vx type sequencer alias z"), true);
    ASSERT_EQ(MciLastError, 0);
    EXPECT_FALSE(MciReply.isEmpty());
    EXPECT_EQ(MciLastText, MciReply);

    // A from value seeks: the position starts at 300 ms.
    MciPlay(QStringLiteral("z"), false, QStringLiteral("300"), QString(), true);
    EXPECT_NEAR(*engine().positionMs("z"), 300, 1);
    // A from or to value that is not a whole number fails with the bad integer code.
    MciPlay(QStringLiteral("z"), false, QStringLiteral("x"), QString(), false);
    EXPECT_EQ(MciLastError, audio::kMciBadInteger);
    MciPlay(QStringLiteral("z"), false, QString(), QStringLiteral("x"), false);
    EXPECT_EQ(MciLastError, audio::kMciBadInteger);

    uint64_t t0 = time->elapsed();
    // With wait, playing 0 to 400 blocks for at least 400 ms of virtual time.
    MciPlay(QStringLiteral("z"), true, QStringLiteral("0"), QStringLiteral("400"), true);
    EXPECT_EQ(MciLastError, 0);
    EXPECT_GE(time->elapsed() - t0, 400u);
    EXPECT_TRUE(boxes->calls.empty());
}

TEST_F(MediaTest, WithSoundOffAnEffectLeavesTheFolderAndTheVoiceAlone) {
    SoundOn = false;
    QDir::setCurrent(elsewhere.path());
    uint64_t before = engine().waveStarts();
    // With sound off, neither the current folder nor the wave voice is touched.
    PlayEffect(3);
    EXPECT_EQ(QDir::currentPath(), QDir(elsewhere.path()).absolutePath());
    EXPECT_EQ(engine().waveStarts(), before);
    EXPECT_FALSE(engine().wavePlaying());
}

TEST_F(MediaTest, AnEffectPlaysItsWaveFromTheProgramFolder) {
    SoundOn = true;
    QDir::setCurrent(elsewhere.path());
    PlayEffect(10);
    EXPECT_EQ(QDir::currentPath(), QDir(host::ProgramFolder()).absolutePath());
    ASSERT_TRUE(engine().currentWave());
    // The wave played is the decoded bData10._vx from the program folder, not the default sound.
    EXPECT_EQ(engine().currentWave()->samples, waveOf(DataFileName("bData", 10)));
    EXPECT_NE(engine().currentWave(), audio::DefaultSound());
}

TEST_F(MediaTest, TheMapsLoopIsEndedByTheStopCallOrByTheNextEffect) {
    SoundOn = true;
    host::ChDirProgram();
    ASSERT_TRUE(SndPlaySound(DataFileName("bData", 2), SND_ASYNC | SND_LOOP));
    auto loop = engine().currentWave();
    ASSERT_TRUE(loop);
    Render(engine(), static_cast<int>(loop->frames() * 3));
    // After three full lengths the same wave is still current, so the loop repeats.
    EXPECT_EQ(engine().currentWave(), loop);  // still going round

    // An empty name stops the wave, looping or not.
    ASSERT_TRUE(SndPlaySound(QString(), SND_SYNC));
    EXPECT_FALSE(engine().wavePlaying());

    SndPlaySound(DataFileName("bData", 2), SND_ASYNC | SND_LOOP);
    // A new effect replaces the loop. Once its frames have played, nothing is left playing, so the
    // loop does not resume.
    PlayEffect(12);
    auto effect = engine().currentWave();
    EXPECT_EQ(effect->samples, waveOf(DataFileName("bData", 12)));
    Render(engine(), static_cast<int>(effect->frames()) + 1);
    EXPECT_FALSE(engine().wavePlaying());
}

TEST_F(MediaTest, TheWaveCallsFlags) {
    QDir::setCurrent(elsewhere.path());
    WriteFile(QStringLiteral("short.wav"), Wav16(std::vector<int16_t>(2205, 1000)));  // 100 ms

    // A missing file plays the default sound; unless asked not to.
    EXPECT_TRUE(SndPlaySound(QStringLiteral("missing.wav"), SND_ASYNC));
    EXPECT_EQ(engine().currentWave(), audio::DefaultSound());
    EXPECT_FALSE(SndPlaySound(QStringLiteral("missing.wav"), SND_ASYNC | SND_NODEFAULT));
    EXPECT_FALSE(engine().wavePlaying());
    // A file that is there but no wave counts as missing.
    WriteFile(QStringLiteral("text.wav"), {'n', 'o'});
    SndPlaySound(QStringLiteral("text.wav"), SND_ASYNC);
    EXPECT_EQ(engine().currentWave(), audio::DefaultSound());

    // So does a wave at a rate no sound card plays: 1 Hz would be stretched
    // 44100 times.
    std::vector<uint8_t> oneHertz = Wav16(std::vector<int16_t>(2048, 1000));
    // Bytes 24 to 27 of a WAVE header hold the little-endian sample rate, so this sets it to 1.
    oneHertz[24] = 1;
    oneHertz[25] = oneHertz[26] = oneHertz[27] = 0;
    WriteFile(QStringLiteral("slow.wav"), oneHertz);
    EXPECT_TRUE(SndPlaySound(QStringLiteral("slow.wav"), SND_ASYNC));
    EXPECT_EQ(engine().currentWave(), audio::DefaultSound());

    // Looping needs the asynchronous flag.
    EXPECT_FALSE(SndPlaySound(QStringLiteral("short.wav"), SND_LOOP));

    // Without it the call returns once the sound has played.
    uint64_t t0 = time->elapsed();
    // The synchronous call must take at least the 100 ms the file lasts.
    EXPECT_TRUE(SndPlaySound(QStringLiteral("short.wav"), SND_SYNC));
    EXPECT_GE(time->elapsed() - t0, 100u);

    // A file changed on disk is read again.
    SndPlaySound(QStringLiteral("short.wav"), SND_ASYNC);
    // The samples are scaled from 16-bit values by 1/32768. Rewriting the file with -2000 changes
    // the first sample, so the file is read again rather than reused.
    EXPECT_NEAR(engine().currentWave()->samples[0], 1000 / 32768.0f, 1e-6);
    WriteFile(QStringLiteral("short.wav"), Wav16(std::vector<int16_t>(2300, -2000)));
    SndPlaySound(QStringLiteral("short.wav"), SND_ASYNC);
    EXPECT_NEAR(engine().currentWave()->samples[0], -2000 / 32768.0f, 1e-6);
}

// Data files: how names are made and where pictures come from.
TEST_F(MediaTest, DataFileNamesAndPicturesFromTheProgramFolder) {
    // Names are prefix, number and "._vx": bData with 10 gives bData10._vx.
    EXPECT_EQ(DataFileName("bData", 10), QStringLiteral("bData10._vx"));
    EXPECT_EQ(DataFileName("cData", 3), QStringLiteral("cData3._vx"));
    EXPECT_EQ(DataFileName("Data", 1), QStringLiteral("Data1._vx"));
    EXPECT_NE(DataFileName("Data", 1), DataFileName("aData", 1));
    const QStringList all = AllDataFileNames();
    // The full list has 143 names, runs from aData1._vx to Vantra.hlp, and every file must exist
    // in the program folder.
    EXPECT_EQ(all.size(), 143);
    EXPECT_EQ(all.front(), QStringLiteral("aData1._vx"));
    EXPECT_EQ(all.back(), QStringLiteral("Vantra.hlp"));
    for (const QString& name : all) EXPECT_TRUE(QFile::exists(programFile(name))) << name.toStdString();

    // The export window leaves another folder current; the next picture still
    // comes from the program folder.
    QDir::setCurrent(elsewhere.path());
    EXPECT_FALSE(LoadPicture(DataFileName("Data", 3)).isNull());
    // An empty name gives a null picture, and so does card 0.
    EXPECT_TRUE(LoadPicture(QString()).isNull());
    EXPECT_FALSE(CardPicture(1).isNull());
    EXPECT_TRUE(CardPicture(0).isNull());
    EXPECT_FALSE(FacePicture(28).isNull());
}

TEST(Pictures, BuiltInPicturesAtBothDensities) {
    struct Case {
        int number;
        QSize size;
    };
    // For each resource, the 2x picture keeps the 1x size as its logical size: 70×90 for 11 and
    // 62, 85×100 for 63 and 91.
    for (const Case& c : {Case{11, {70, 90}}, Case{62, {70, 90}}, Case{63, {85, 100}}, Case{91, {85, 100}}}) {
        const QPixmap plain = LoadResPicture(c.number, 1.0);
        const QPixmap dense = LoadResPicture(c.number, 2.0);
        EXPECT_EQ(plain.size(), c.size) << c.number;
        EXPECT_EQ(dense.devicePixelRatio(), 2.0) << c.number;
        EXPECT_EQ(dense.deviceIndependentSize().toSize(), c.size) << c.number;
    }
    // Card values and face numbers map onto their resources.
    EXPECT_EQ(CardPicture(1).toImage(), LoadResPicture(11).toImage());
    EXPECT_EQ(CardPicture(52).toImage(), LoadResPicture(62).toImage());
    EXPECT_EQ(FacePicture(0).toImage(), LoadResPicture(63).toImage());
}

}  // namespace
