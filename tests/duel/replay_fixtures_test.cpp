// Replays recorded by earlier builds of the game, on a busy machine whose
// timers ticked late: practice and campaign duels at several stages, with
// contests and re-deals. Each must still play back to the very end it was
// recorded with, and record itself again byte for byte.
//
// VANTRAX_RECORD_REPLAYS=<folder> makes the recorder below write a fresh set
// (it only runs then); the files in tests/duel/replays are the set kept.
#include "duel/replay_format.h"
#include "duel/replay_play.h"
#include "duel_fixture.h"
#include "kit/auto_player.h"
#include "look/mes_form.h"
#include "media/data_files.h"
#include "media/pictures.h"
#include "platform/random.h"
#include "support/campaign_run.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <random>

namespace {

const QString kFixtures = QStringLiteral(VANTRAX_TEST_SOURCE_DIR "/duel/replays");

// The files kept, with the end each was recorded with.
struct Fixture {
    const char* file;
    bool won;
    int32_t score;
};

class ReplayFixtures : public DuelTest {
protected:
    // Late wake-ups and a clock that moves on while a handler works, as on a
    // machine with other work to do.
    void load(uint32_t seed) {
        auto rng = std::make_shared<std::mt19937>(seed);
        time->setLoad(host::VirtualScheduler::Load{[rng] {
                                                       const uint32_t r = (*rng)() % 100;
                                                       return r < 80   ? uint64_t{r % 4}
                                                              : r < 95 ? uint64_t{5 + r % 20}
                                                                       : uint64_t{40 + (*rng)() % 80};
                                                   },
                                                   [rng] { return uint64_t{(*rng)() % 8 == 0 ? 1u : 0u}; }});
    }

    // A duel played live in virtual time by the scripted player against the
    // computer, on the fixture's seeded draws: the same every time it is played.
    QByteArray playLive(const AutoPlayer::Style& style, int16_t stage) {
        InputDevice = style.keyboard ? 1 : 0;
        DuelOpenedBy = DuelOpener{255, stage, {}};
        StartDuel(QStringLiteral("試合相手"), 3, 60, 40, 70, 3);
        VantraForm* f = Forms::Find<VantraForm>();
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        AutoPlayer player(*f, style);
        time->waitUntil([] { return !Forms::IsLoaded<VantraForm>(); });
        advance(10);
        return LastReplay;
    }
};

// The live duels the recorder kept: the same draws, the same scripted player.
struct LiveDuel {
    const char* file;
    AutoPlayer::Style style;
    int16_t stage;
};
const LiveDuel kLiveDuels[] = {
    {"live_keys.txt", AutoPlayer::Style{true, 250, 70}, 1},
    {"live_mouse.txt", AutoPlayer::Style{false, 300, 90}, 12},
};

TEST_F(ReplayFixtures, TheComputerPlaysARecordedDuelAgainstTheScriptedPlayerExactly) {
    for (const LiveDuel& d : kLiveDuels) {
        SCOPED_TRACE(d.file);
        QFile file(kFixtures + QLatin1Char('/') + QLatin1String(d.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        host::installRandomSource(std::make_unique<host::SeededRandom>(12345));
        EXPECT_EQ(playLive(d.style, d.stage), file.readAll()) << "every tick, draw and move as before";
        Forms::discardAll();
    }
}

TEST_F(ReplayFixtures, RecordedDuelsPlayBackToTheirRecordedEnd) {
    const Fixture fixtures[] = {
#include "replays/expected.inc"
    };
    ASSERT_GE(std::size(fixtures), 6u);
    int contests = 0;
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.file);
        QFile file(kFixtures + QLatin1Char('/') + QLatin1String(f.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const ReplayRead read = ParseReplay(bytes);
        ASSERT_TRUE(read.replay) << qPrintable(read.error);
        ASSERT_EQ(read.replay->version, 2);
        ASSERT_TRUE(read.replay->end);
        for (const ReplayEvent& e : read.replay->events) contests += e.kind == ReplayInput::Tick && e.a == 7;

        const ReplayRun run = PlayReplay(*read.replay, false);
        EXPECT_TRUE(run.finished);
        EXPECT_TRUE(run.asRecorded);
        EXPECT_TRUE(run.matches);
        EXPECT_EQ(run.end, *read.replay->end);
        EXPECT_EQ(run.end.won, f.won);
        EXPECT_EQ(run.end.score, f.score);
        EXPECT_EQ(run.recording, bytes) << "every tick, input and reading again, as it came";
        EXPECT_FALSE(Forms::IsLoaded<VantraForm>());
    }
    EXPECT_GT(contests, 0) << "the set holds contests";
}

// Writes the set: run by hand with VANTRAX_RECORD_REPLAYS, kept for the record.
TEST_F(ReplayFixtures, Recorder) {
    const QByteArray out = qgetenv("VANTRAX_RECORD_REPLAYS");
    if (out.isEmpty()) GTEST_SKIP() << "VANTRAX_RECORD_REPLAYS names no folder";
    QDir().mkpath(QString::fromLocal8Bit(out));
    QByteArray expected;
    auto keep = [&](const QString& name, const QByteArray& replay, int contests, int reDeals) {
        const ReplayRead read = ParseReplay(replay);
        ASSERT_TRUE(read.replay && read.replay->end) << qPrintable(name) << qPrintable(read.error);
        QFile f(QString::fromLocal8Bit(out) + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(replay);
        QString line = QStringLiteral("{\"%1\", %2, %3},")
                           .arg(name, read.replay->end->won ? QStringLiteral("true") : QStringLiteral("false"))
                           .arg(read.replay->end->score);
        if (contests >= 0) line += QStringLiteral("  // contests %1, re-deals %2").arg(contests).arg(reDeals);
        expected += line.toUtf8() + '\n';
    };
    struct Practice {
        const char* name;
        bool keyboard;
        int32_t thinkMs, hitMs;
        int16_t stage;
        uint8_t mode;
        int a, b, c;
        uint32_t seed;
    };
    const Practice practices[] = {
        {"practice_keys.txt", true, 250, 70, 1, 255, 50, 50, 50, 1},
        {"practice_mouse.txt", false, 300, 100, 3, 255, 60, 40, 70, 2},
        {"practice_slow_keys.txt", true, 1400, 90, 1, 255, 20, 80, 20, 3},
        {"late_stage_keys.txt", true, 180, 60, 14, 2, 90, 90, 90, 4},
        {"late_stage_mouse.txt", false, 400, 120, 12, 2, 70, 60, 80, 5},
        {"practice_lost.txt", true, 5000, 400, 1, 255, 90, 10, 90, 8},
    };
    for (const Practice& p : practices) {
        host::installRandomSource(nullptr);
        load(p.seed);
        InputDevice = p.keyboard ? 1 : 0;
        DuelOpenedBy = DuelOpener{p.mode, p.stage, {}};  // recorded with its mode, handed back to nobody
        StartDuel(QStringLiteral("試合相手"), 3, p.a, p.b, p.c, 3);
        VantraForm* f = Forms::Find<VantraForm>();
        ASSERT_NE(f, nullptr);
        AutoPlayer player(*f, AutoPlayer::Style{p.keyboard, p.thinkMs, p.hitMs});
        time->waitUntil([] { return !Forms::IsLoaded<VantraForm>(); });
        advance(10);
        time->setLoad({});
        keep(QString::fromLatin1(p.name), LastReplay, player.contestsSeen, player.reDealsSeen);
    }
    // Whole campaign runs through the maps: the first castle and the new one.
    MesSheetPicture = LoadPicture(DataFileName("Data", 5));
    HandCursor = LoadPicture(DataFileName("Data", 11));
    struct Campaign {
        const char* name;
        int16_t level;
        int choice;
        bool keyboard;
        uint32_t seed;
    };
    for (const Campaign& c : {Campaign{"first_castle", 1, 0, true, 6}, Campaign{"new_castle", 3, 2, false, 7}}) {
        Forms::discardAll();
        host::installRandomSource(nullptr);
        InputDevice = c.keyboard ? 1 : 0;
        load(c.seed);
        campaign_run::NewGame(c.level, c.choice);
        const campaign_run::Run run =
            campaign_run::Play(*time, AutoPlayer::Style{c.keyboard, 260, 60}, 8ull * 60 * 1000);
        time->setLoad({});
        for (size_t i = 0; i < run.steps.size() && i < 3; ++i)
            keep(QStringLiteral("%1_%2.txt").arg(QLatin1String(c.name)).arg(i + 1), run.steps[i].replay, -1, -1);
    }
    for (const LiveDuel& d : kLiveDuels) {
        Forms::discardAll();
        host::installRandomSource(std::make_unique<host::SeededRandom>(12345));
        QFile f(QString::fromLocal8Bit(out) + QLatin1Char('/') + QLatin1String(d.file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(playLive(d.style, d.stage));
    }
    QFile inc(QString::fromLocal8Bit(out) + QStringLiteral("/expected.inc"));
    ASSERT_TRUE(inc.open(QIODevice::WriteOnly));
    inc.write(expected);
}

}  // namespace
