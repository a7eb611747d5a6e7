// The two castle maps, driven through their buttons and keys in virtual time:
// how they settle a finished duel, the roulette, the hand-over to the duel,
// the questions of the save and quit buttons, and the darkened faces.
#include "app/forms.h"
#include "app/shared_procedures.h"
#include "app/state.h"
#include "campaign/new_map_form.h"
#include "campaign/new_new_map.h"
#include "campaign/roster.h"
#include "campaign/stage_cast.h"
#include "campaign/stages.h"
#include "duel/vantra_form.h"
#include "look/mes_form.h"
#include "media/data_files.h"
#include "media/pictures.h"
#include "platform/audio_engine.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "scenes/ending_form.h"
#include "scenes/new_opening.h"
#include "scenes/over_form.h"
#include "shell/open_form.h"
#include "support/campaign_run.h"
#include "support/game_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

using campaign_run::Click;

// Every message the message window shows: its speaker, face and text.
struct Message {
    // The speaker is read from the window's Label1 and the text from Label2 at the moment the
    // window is shown; nothing else is kept.
    QString speaker, text;
};
// Installed on the whole application in SetUp, so it sees the Show event of every widget. It keeps
// a record of each message window even after that window has closed and been discarded.
class MessageLog : public QObject {
public:
    std::vector<Message> shown;

protected:
    // qobject_cast gives null for any widget that is not a MesForm, so only message windows are
    // logged, once per Show. Returning false passes the event on, so the window still appears.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* f = qobject_cast<MesForm*>(o)) shown.push_back({f->Label1->text(), f->Label2->text()});
        return false;
    }
};

// Where the highlight frame stood, and when.
class FrameLog : public QObject {
public:
    // Filters only the map's highlight frame, so each Move of the frame becomes one stop stamped
    // with the virtual clock. Create it after the map is shown; moves made before the filter is
    // installed are not logged.
    FrameLog(NewMapForm& map, host::VirtualScheduler& time) : map_(map), time_(time) {
        map.Frame->installEventFilter(this);
    }
    // One move of the frame: at is the virtual time in milliseconds, and position is the slot it
    // moved to, used as an index into the seven-entry FoeLeft.
    struct Stop {
        uint64_t at;
        int position;
    };
    std::vector<Stop> stops;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Move) {
            // Adding 4 and subtracting the map's leftEdge turns the frame's x into an offset from
            // the first face. Integer division by kFaceStep then gives the slot number.
            const int x = map_.Frame->x() + 4 - map_.leftEdge;
            stops.push_back({time_.now(), x / campaign::kFaceStep});
        }
        return false;
    }

private:
    NewMapForm& map_;
    host::VirtualScheduler& time_;
};

// Every one of a stage's seven positions is still to be played; index i is the opponent at map
// position i.
constexpr std::array<bool, 7> kAllLeft{true, true, true, true, true, true, true};

class MapTest : public GameTest {
protected:
    // Loads the message sheet and the hand cursor that the message window draws with, before any
    // map opens. MesTime 3 makes each timed message last 900 ms of virtual time, at the 300 ms per
    // step that the message-window tests measure.
    void SetUp() override {
        GameTest::SetUp();
        MesSheetPicture = LoadPicture(DataFileName("Data", 5));
        HandCursor = LoadPicture(DataFileName("Data", 11));
        MesTime = 3;
        SoundOn = true;  // into the null output
        MusicOn = false;
        // An application-wide filter, so message windows opened inside ShowNewMap or inside a
        // button click are all seen. TearDown removes it before the fixture member it points to is
        // destroyed.
        qApp->installEventFilter(&messages);
    }
    void TearDown() override {
        qApp->removeEventFilter(&messages);
        GameTest::TearDown();
    }

    // Sets the run globals that the maps read on opening. afterDuel goes into BriefingDone: true
    // means the map is returning from a duel and settles LastWon and GainedPoint. False means a
    // loaded or fresh stage, which shows the briefing and adds nothing, as the load test below
    // checks.
    static void setRun(int16_t stage, int16_t level, int32_t points, int32_t gained, bool won, bool afterDuel,
                       std::array<bool, 7> left = kAllLeft) {
        StageNo = stage;
        LevelNo = level;
        TotalPoint = points;
        GainedPoint = gained;
        LastWon = won;
        BriefingDone = afterDuel;
        FoeLeft = left;
    }
    // Answers the question the message window will ask next.
    void answer(bool yes) {
        // Schedules a click 50 ms ahead in virtual time. Call it before the click that opens the
        // question, because that click does not return until the window closes. Label3[0] is the
        // yes area and Label3[1] the no area; the ASSERT only ends the lambda if no window is
        // open.
        time->after(50, [yes] {
            MesForm* f = Forms::Find<MesForm>();
            ASSERT_NE(f, nullptr);
            Click(f->Label3[yes ? 0 : 1]);
        });
    }
    // True when any logged message has exactly this text, with the C string read as UTF-8.
    bool shownText(const char* text) const {
        for (const Message& m : messages.shown)
            if (m.text == QString::fromUtf8(text)) return true;
        return false;
    }

    MessageLog messages;
};

// ---- settling the last duel on the first castle's map ----

struct Settle {
    // name becomes the test's suffix. level, stage, points and gained set up the run before the
    // map opens. stageAfter and pointsAfter are what StageNo and TotalPoint must hold after
    // settling, and gameOver expects the over form instead of the map.
    const char* name;
    int16_t level, stage;
    int32_t points, gained;
    bool won;
    std::array<bool, 7> left;
    int16_t stageAfter;
    int32_t pointsAfter;
    bool gameOver;
};

class FirstCastleSettles : public MapTest, public ::testing::WithParamInterface<Settle> {};

// Every case enters the map straight from a duel (afterDuel true). The map must therefore settle
// the duel while it opens, and end either waiting with its three buttons or on the game-over form.
TEST_P(FirstCastleSettles, AfterADuel) {
    const Settle c = GetParam();
    setRun(c.stage, c.level, c.points, c.gained, c.won, true, c.left);
    ShowNewMap();
    // On game over neither the map nor a duel is left loaded; only the over form remains, so
    // nothing else is checked.
    if (c.gameOver) {
        EXPECT_FALSE(Forms::IsLoaded<NewMapForm>());
        EXPECT_FALSE(Forms::IsLoaded<VantraForm>());
        EXPECT_TRUE(Forms::IsLoaded<OverForm>());
        return;
    }
    NewMapForm* map = Forms::Find<NewMapForm>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->StartButton->isVisible());
    EXPECT_TRUE(map->SaveButton->isVisible());
    EXPECT_TRUE(map->QuitButton->isVisible());
    EXPECT_EQ(StageNo, c.stageAfter);
    EXPECT_EQ(TotalPoint, c.pointsAfter);
    EXPECT_EQ(map->PointLabel->text(), QString::number(c.pointsAfter));
    EXPECT_TRUE(BriefingDone);
    // A changed stage number is how the test tells a cleared stage from one still being played.
    const bool cleared = c.stageAfter != c.stage;
    if (cleared) {
        // A fresh stage: everybody is back, its briefing was shown, and its
        // remaining points start from what the run already has.
        EXPECT_EQ(FoeLeft, kAllLeft);
        EXPECT_FALSE(LastWon);
        EXPECT_EQ(GainedPoint, 0);
        EXPECT_TRUE(shownText(campaign::StageBriefing(c.stageAfter)->text));
        // Only stages below 8 have a remaining-points figure checked here; stage 9 shows "unknow"
        // instead, as the Demon King test checks.
        if (c.stageAfter < 8) {
            EXPECT_EQ(map->RestLabel->text(),
                      QString::number(campaign::GetClearPoint(c.level, c.stageAfter) - c.pointsAfter));
        }
    } else {
        // A stage that is not cleared keeps its record of played opponents and shows no briefing.
        EXPECT_EQ(FoeLeft, c.left);
        EXPECT_TRUE(messages.shown.empty()) << "no briefing after a duel";
        // A lost duel's points stay in GainedPoint, never in the run.
        EXPECT_EQ(GainedPoint, c.won ? 0 : c.gained);
    }
}

// Position 0 has already been played; the other six are still to come.
constexpr std::array<bool, 7> kFirstPlayed{false, true, true, true, true, true, true};
// Every position has been played, so the stage has no opponent left.
constexpr std::array<bool, 7> kNoneLeft{false, false, false, false, false, false, false};

// Each case's name becomes the test name through the lambda at the end. Worked example:
// skips_the_gate has 4000 + 2000 = 6000, which reaches stage 2's 6000 at level 1, so stage 2 is
// passed over and StageNo becomes 3. meets_the_gate reaches 5999, which clears stage 1 at 5000 but
// not 6000, so StageNo is 2. short_of_clear stops at 4990 and stays on stage 1.
INSTANTIATE_TEST_SUITE_P(Maps, FirstCastleSettles,
                         ::testing::Values(
                             // Stage 1 at level 1: 6000 or more skips the gatekeeper, 5000 to 5999 meets him.
                             Settle{"skips_the_gate", 1, 1, 4000, 2000, true, kFirstPlayed, 3, 6000, false},
                             Settle{"meets_the_gate", 1, 1, 4000, 1999, true, kFirstPlayed, 2, 5999, false},
                             Settle{"exactly_cleared", 1, 1, 4000, 1000, true, kFirstPlayed, 2, 5000, false},
                             Settle{"short_of_clear", 1, 1, 3000, 1990, true, kFirstPlayed, 1, 4990, false},
                             Settle{"hard_skips", 2, 1, 10000, 4000, true, kFirstPlayed, 3, 14000, false},
                             // A lost duel adds nothing, even with opponents to spare.
                             Settle{"lost", 1, 3, 12000, 9000, false, kFirstPlayed, 3, 12000, false},
                             // A stage entered above its clear points is cleared by the next win.
                             Settle{"already_above", 1, 4, 40000, 10, true, kFirstPlayed, 5, 40010, false},
                             Settle{"demon_king_won", 1, 8, 70000, 3000, true, kNoneLeft, 9, 73000, false},
                             // Out of opponents and not cleared, or a Demon King lost: game over.
                             Settle{"last_one_short", 1, 2, 5000, 500, true, kNoneLeft, 2, 5000, true},
                             Settle{"last_one_lost", 1, 5, 40000, 0, false, kNoneLeft, 5, 40000, true},
                             Settle{"demon_king_lost", 3, 9, 200000, 0, false, kNoneLeft, 9, 200000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Settles a won duel of 1234 points on top of 4000, sampling the labels every millisecond of
// virtual time while Startup counts up. The count goes up in tens, so 5234 is shown as 5230, and
// the final 4 only appears once stage 2 opens. On the way, the rest label passes through a red
// "Clear!!".
TEST_F(MapTest, CountUpShowsEveryTenWithTheLoopedSoundAndClear) {
    setRun(1, 1, 4000, 1234, true, true, kFirstPlayed);
    NewMapForm& map = Forms::Get<NewMapForm>();
    map.Show();
    std::vector<QString> points, rests;
    bool soundDuring = false, redClear = false;
    // Keeps each new text of the two labels once, so the vectors list the values in the order they
    // appeared. The timer has no parent and lives only as long as this test.
    host::Timer sample(nullptr, 1, [&] {
        if (points.empty() || points.back() != map.PointLabel->text()) points.push_back(map.PointLabel->text());
        if (rests.empty() || rests.back() != map.RestLabel->text()) rests.push_back(map.RestLabel->text());
        if (map.RestLabel->text() == QStringLiteral("Clear!!"))
            redClear = map.RestLabel->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
        // Halfway through the count the looped sound must be playing; after Startup it must have
        // stopped.
        if (map.PointLabel->text() == QStringLiteral("4500"))
            soundDuring = audio::AudioEngine::instance().wavePlaying();
    });
    // Enabled only around Startup, which does not return until the count-up and the stage change
    // are done, so every sample falls inside it.
    sample.setEnabled(true);
    map.Startup();
    sample.setEnabled(false);

    // Counted in tens from 4000 to 5230, the last digits never shown; the
    // stage (5000 at level 1) is cleared on the way, then stage 2 opens.
    std::vector<QString> tens;
    // Texts below 4000 are skipped. Collection stops at the first value of 5230 or more, since the
    // label later jumps to the new stage's full 5234.
    for (const QString& p : points) {
        if (p.toInt() < 4000) continue;
        tens.push_back(p);
        if (p.toInt() >= 5230) break;  // after the count-up the next stage shows the whole 5234
    }
    // A 1 ms sample may miss some tens, so only ten distinct values are required. Each value seen
    // must still be a multiple of ten and larger than the one before.
    ASSERT_GE(tens.size(), 10u);
    EXPECT_EQ(tens.front(), QStringLiteral("4000"));
    for (size_t i = 1; i < tens.size(); ++i) {
        EXPECT_EQ(tens[i].toInt() % 10, 0) << tens[i].toStdString();
        EXPECT_GT(tens[i].toInt(), tens[i - 1].toInt());
    }
    EXPECT_EQ(tens.back(), QStringLiteral("5230"));
    EXPECT_NE(std::find(rests.begin(), rests.end(), QStringLiteral("Clear!!")), rests.end());
    EXPECT_TRUE(redClear);
    EXPECT_TRUE(soundDuring);
    EXPECT_FALSE(audio::AudioEngine::instance().wavePlaying());
    EXPECT_EQ(StageNo, 2);
    EXPECT_EQ(TotalPoint, 5234);
    // Stage 2 at level 1 clears at 6000, and 6000 − 5234 = 766.
    EXPECT_EQ(map.RestLabel->text(), QStringLiteral("766"));
}

// With BriefingDone false, the map only shows the stage's briefing, spoken by the guide, and
// leaves the won duel's 9999 points uncounted. Level 2 stage 4 clears at 53000, hence 13000 still
// to go from 40000.
TEST_F(MapTest, AfterALoadTheBriefingShowsAndNothingIsCounted) {
    // A loaded run: the last duel was won, but BriefingDone is false.
    setRun(4, 2, 40000, 9999, true, false, kFirstPlayed);
    ShowNewMap();
    NewMapForm* map = Forms::Find<NewMapForm>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].speaker, GuideLine());
    EXPECT_TRUE(shownText(campaign::StageBriefing(4)->text));
    EXPECT_EQ(TotalPoint, 40000);
    EXPECT_EQ(GainedPoint, 9999);
    EXPECT_EQ(StageNo, 4);
    EXPECT_TRUE(BriefingDone);
    EXPECT_EQ(map->RestLabel->text(), QStringLiteral("13000"));
    EXPECT_TRUE(map->StartButton->isVisible());

    // The same holds for the new castle's map: a loaded stage 12 keeps its stage and points and
    // waits on its start button.
    Forms::discardAll();
    setRun(12, 2, 90000, 5000, true, false);
    ShowNewNewMap();
    NewNewMap* second = Forms::Find<NewNewMap>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(StageNo, 12);
    EXPECT_EQ(TotalPoint, 90000);
    EXPECT_TRUE(second->StartButton->isVisible());
}

// From stage 9 on, the rest label shows "unknow" in olive, and the briefing is spoken by the super
// Demon King line instead of the guide.
TEST_F(MapTest, DemonKingStagesShowUnknowAndTheirOwnSpeaker) {
    setRun(9, 1, 70000, 0, false, false, kAllLeft);
    ShowNewMap();
    NewMapForm* map = Forms::Find<NewMapForm>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->RestLabel->text(), QStringLiteral("unknow"));
    EXPECT_EQ(map->RestLabel->palette().color(QPalette::WindowText), QColor(128, 128, 0));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].speaker, "スーパー大魔王  " + SuperDemonKingName());
    EXPECT_EQ(map->GroupTitle->text(), QStringLiteral("スーパー大魔王"));
    EXPECT_EQ(map->Heading[0]->text(), QStringLiteral("王宮"));
    EXPECT_EQ(map->Heading[1]->text(), QStringLiteral("王宮"));
}

// Stage 10's words close the first castle: the map is not left open, and the new castle's opening
// runs instead. 120 s of virtual time lets the opening finish and hand over to the new map on
// stage 11, with the points unchanged.
TEST_F(MapTest, StageTenGivesTheLastWordsAndOpensTheNewCastle) {
    setRun(10, 1, 80000, 0, true, false);
    ShowNewMap();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(campaign::StageBriefing(10)->text));
    EXPECT_FALSE(Forms::IsLoaded<NewMapForm>());
    // The new castle's opening plays first and leads on to its map.
    EXPECT_TRUE(Forms::IsLoaded<NewOpening>());
    time->advance(120'000);
    EXPECT_FALSE(Forms::IsLoaded<NewOpening>());
    NewNewMap* second = Forms::Find<NewNewMap>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->StartButton->isVisible());
    EXPECT_EQ(StageNo, 11);
    EXPECT_EQ(TotalPoint, 80000);
    EXPECT_EQ(second->TitleLabel->text(), QStringLiteral("スーパー門番"));
    EXPECT_EQ(second->NameLabel->text(), FoeDisplayName(22));

    // Stage 10 with its words already heard still leads on, never to game over.
    Forms::discardAll();
    // Cleared so the check below sees only what this second opening shows.
    messages.shown.clear();
    setRun(10, 1, 80000, 0, false, true);
    ShowNewMap();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(Forms::IsLoaded<OpenForm>());
    time->advance(120'000);
    EXPECT_TRUE(Forms::IsLoaded<NewNewMap>());
    EXPECT_EQ(StageNo, 11);
}

// ---- the new castle ----

struct NewSettle {
    // outcome names the form the new map must end on: itself waiting, the over form, or the
    // ending.
    const char* name;
    int16_t stage;
    bool won, afterDuel;
    int16_t stageAfter;
    int32_t pointsAfter;
    enum { Waits, GameOver, Ending } outcome;
};

class NewCastleSettles : public MapTest, public ::testing::WithParamInterface<NewSettle> {};

// All cases start at level 1 with 100000 points and 8000 gained, so a settled win gives 108000 and
// a loaded or lost run keeps 100000. Unlike the first castle's map, the new map shows no message
// here and leaves BriefingDone false while it waits.
TEST_P(NewCastleSettles, AfterADuel) {
    const NewSettle c = GetParam();
    setRun(c.stage, 1, 100000, 8000, c.won, c.afterDuel);
    ShowNewNewMap();
    EXPECT_TRUE(messages.shown.empty());
    switch (c.outcome) {
        case NewSettle::Waits: {
            NewNewMap* m = Forms::Find<NewNewMap>();
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->StartButton->isVisible());
            EXPECT_EQ(m->PointLabel->text(), QString::number(c.pointsAfter));
            EXPECT_FALSE(BriefingDone);
            break;
        }
        case NewSettle::GameOver:
            EXPECT_FALSE(Forms::IsLoaded<NewNewMap>());
            EXPECT_TRUE(Forms::IsLoaded<OverForm>());
            break;
        case NewSettle::Ending:
            EXPECT_FALSE(Forms::IsLoaded<NewNewMap>());
            EXPECT_TRUE(Forms::IsLoaded<EndingForm>());
            break;
    }
    // A game over is not checked for stage or points.
    if (c.outcome != NewSettle::GameOver) {
        EXPECT_EQ(StageNo, c.stageAfter);
        EXPECT_EQ(TotalPoint, c.pointsAfter);
    }
}

// Worked example: a win on stage 11 moves to 12 with 108000. Winning stage 16 moves to 17 and goes
// to the ending, as does a run loaded at stage 17.
INSTANTIATE_TEST_SUITE_P(Maps, NewCastleSettles,
                         ::testing::Values(NewSettle{"won", 11, true, true, 12, 108000, NewSettle::Waits},
                                           NewSettle{"loaded", 13, true, false, 13, 100000, NewSettle::Waits},
                                           NewSettle{"lost", 13, false, true, 13, 100000, NewSettle::GameOver},
                                           NewSettle{"last_won", 16, true, true, 17, 108000, NewSettle::Ending},
                                           NewSettle{"loaded_at_end", 17, false, false, 17, 100000, NewSettle::Ending}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the roulette and the hand-over ----

struct Spin {
    // seed both seeds the random source and sets how long the roulette runs before the stop: 1000
    // + 200 × seed ms, so 1200 ms for seed 1.
    const char* name;
    int16_t stage;
    std::array<bool, 7> left;
    uint64_t seed;
};

class Roulette : public MapTest, public ::testing::WithParamInterface<Spin> {};

// Every position the highlight visits, from the first tick to the final stop, must be one still to
// be played. The last stop becomes FoeIndex and is marked as played, and the duel opens in place
// of the map.
TEST_P(Roulette, NeverLandsOnAnOpponentAlreadyPlayed) {
    const Spin c = GetParam();
    // A seeded source makes each case's path repeatable.
    host::installRandomSource(std::make_unique<host::SeededRandom>(c.seed));
    setRun(c.stage, 1, 0, 0, false, false, c.left);
    ShowNewMap();
    NewMapForm* map = Forms::Find<NewMapForm>();
    ASSERT_NE(map, nullptr);
    FrameLog frames(*map, *time);
    Click(map->StartButton);
    EXPECT_TRUE(map->StopButton->isVisible());
    EXPECT_FALSE(map->StartButton->isVisible());
    advance(1000 + c.seed * 200);
    // The slowdown runs inside this click: when it returns, every stop is logged and the duel has
    // opened.
    Click(map->StopButton);

    ASSERT_GE(frames.stops.size(), 11u);  // five ticks, at least five slowing steps and the last
    for (const FrameLog::Stop& s : frames.stops)
        EXPECT_TRUE(c.left[static_cast<size_t>(s.position)]) << "highlight on played position " << s.position;
    const int chosen = frames.stops.back().position;
    EXPECT_EQ(FoeIndex, chosen);
    EXPECT_FALSE(FoeLeft[static_cast<size_t>(chosen)]);
    // Only the chosen position changes in FoeLeft.
    for (size_t i = 0; i < 7; ++i)
        if (static_cast<int>(i) != chosen) {
            EXPECT_EQ(FoeLeft[i], c.left[i]);
        }
    EXPECT_TRUE(Forms::IsLoaded<VantraForm>());
    EXPECT_FALSE(Forms::IsLoaded<NewMapForm>());
}

// The cases cover a full stage, scattered gaps, two positions at the far ends with five played
// between them, stage 1 with position 0 played, and stage 7.
INSTANTIATE_TEST_SUITE_P(Maps, Roulette,
                         ::testing::Values(Spin{"all_seven", 3, kAllLeft, 1},
                                           Spin{"gaps", 3, {true, false, true, false, false, true, false}, 2},
                                           Spin{"two_far_apart", 3, {true, false, false, false, false, false, true}, 3},
                                           Spin{"two_of_five", 1, {false, true, false, true, false, true, true}, 4},
                                           Spin{"strategists", 7, kAllLeft, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scripted random value r fixes how many slowing steps follow the stop. The first move comes
// about 200 ms after the stop, then the gaps rise evenly to 1000 ms: with n steps each gap grows
// by 800 / n. For example, r 0.2 gives 6 steps about 133 ms apart: 333, 467 … 1000.
TEST_F(MapTest, TheStopSlowsDownStepByStep) {
    struct Case {
        double r;
        std::vector<uint64_t> waits;  // between the highlight's moves after the stop
    };
    const Case cases[] = {
        {0.0, {360, 520, 680, 840, 1000}},                             // 5 steps
        {0.999, {280, 360, 440, 520, 600, 680, 760, 840, 920, 1000}},  // 10 steps
        {0.5, {300, 400, 500, 600, 700, 800, 900, 1000}},              // 8 steps
        {0.2, {333, 467, 600, 733, 867, 1000}},                        // 6 steps, to the nearest millisecond
    };
    for (const Case& c : cases) {
        // Each case starts from no forms, with a fresh map and a fresh frame log.
        Forms::discardAll();
        host::installRandomSource(std::make_unique<host::ScriptedRandom>(std::vector<double>{c.r}));
        setRun(3, 1, 0, 0, false, true, kAllLeft);
        ShowNewMap();
        NewMapForm* map = Forms::Find<NewMapForm>();
        ASSERT_NE(map, nullptr);
        FrameLog frames(*map, *time);
        Click(map->StartButton);
        // Ticks fall at 200, 400 and 600 ms; stopping at 650 ms comes before a fourth.
        advance(650);  // three ticks, 200 ms apart
        ASSERT_EQ(frames.stops.size(), 3u);
        EXPECT_EQ(frames.stops[1].at - frames.stops[0].at, 200u);
        const uint64_t stopAt = time->now();
        Click(map->StopButton);
        const std::vector<FrameLog::Stop> after(frames.stops.begin() + 3, frames.stops.end());
        // One move after the stop's first 200 ms wait, plus one per listed gap, with 2 ms of slack
        // allowed on each.
        ASSERT_EQ(after.size(), c.waits.size() + 1) << "r " << c.r;
        EXPECT_GE(after[0].at - stopAt, 200u);
        EXPECT_LE(after[0].at - stopAt, 202u);
        for (size_t i = 0; i < c.waits.size(); ++i) {
            const uint64_t gap = after[i + 1].at - after[i].at;
            EXPECT_GE(gap, c.waits[i]) << "r " << c.r << " step " << i + 1;
            EXPECT_LE(gap, c.waits[i] + 2) << "r " << c.r << " step " << i + 1;
        }
    }
}

// With a single opponent left, the start button skips the roulette and opens the duel at once.
// Position 2 on stage 4 has FoeBase 10, so the face and the names belong to 12 = 10 + 2.
TEST_F(MapTest, OneOpponentLeftGoesStraightToTheDuel) {
    setRun(4, 2, 40000, 0, false, true, {false, false, true, false, false, true, true});
    // Overrides the list passed to setRun, leaving only position 2.
    FoeLeft = {false, false, true, false, false, false, false};
    ShowNewMap();
    NewMapForm* map = Forms::Find<NewMapForm>();
    ASSERT_NE(map, nullptr);
    messages.shown.clear();
    Click(map->StartButton);
    EXPECT_FALSE(Forms::IsLoaded<NewMapForm>());
    ASSERT_TRUE(Forms::IsLoaded<VantraForm>());
    EXPECT_EQ(GameMode, 1);
    EXPECT_EQ(FoeIndex, 2);
    EXPECT_EQ(FoeBase, 10);
    EXPECT_EQ(FoeName, FoeDisplayName(12));
    EXPECT_FALSE(FoeLeft[2]);
    EXPECT_EQ(DuelFoeName, FoeDisplayName(12));
    EXPECT_EQ(DuelFoeFace, 12);
    EXPECT_EQ(DuelMusic, 6);
    // Level 2, stage 4, position 2: 70/40/40, each jittered by at most 4.
    EXPECT_LE(std::abs(DuelParamA - 70), 4);
    // The second value is 100 minus the table's 40, giving 60.
    EXPECT_LE(std::abs(DuelParamB - 60), 4);
    EXPECT_LE(std::abs(DuelParamC - 40), 4);
    // The opponent's challenge comes before the duel.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].speaker, FoeDisplayName(12));
    EXPECT_EQ(messages.shown[0].text, FoeLine(12, 0));
}

// The Demon King's stage 8 and the new castle's stage 16 go straight to the duel with no challenge
// message. Each has its own face, music and strength, and the new castle sets GameMode 2.
TEST_F(MapTest, TheDemonKingAndTheNewCastleSayNothingBeforeTheDuel) {
    setRun(8, 3, 200000, 0, false, true);
    ShowNewMap();
    messages.shown.clear();
    Click(Forms::Find<NewMapForm>()->StartButton);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(DuelFoeFace, 0);
    EXPECT_EQ(DuelFoeName, FoeDisplayName(0));
    EXPECT_LE(std::abs(DuelParamA - 190), 4);
    EXPECT_LE(DuelParamB, 4);  // 100 − (100 − up to 4)
    EXPECT_EQ(DuelMusic, 14);

    Forms::discardAll();
    setRun(16, 3, 300000, 0, true, false);
    ShowNewNewMap();
    NewNewMap* second = Forms::Find<NewNewMap>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->TitleLabel->text(), QStringLiteral("大魔王"));
    EXPECT_EQ(second->NameLabel->text(), SuperDemonKingName());
    Click(second->StartButton);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(GameMode, 2);
    EXPECT_EQ(DuelFoeFace, 63);
    EXPECT_EQ(DuelFoeName, SuperDemonKingName());
    EXPECT_GE(DuelParamA, 246);
    EXPECT_LE(DuelParamA, 254);
    EXPECT_EQ(DuelMusic, 12);
    EXPECT_FALSE(Forms::IsLoaded<NewNewMap>());
}

TEST_F(MapTest, KeysPressStartThenStop) {
    setRun(3, 1, 0, 0, false, true);
    ShowNewMap();
    NewMapForm* map = Forms::Find<NewMapForm>();
    ASSERT_NE(map, nullptr);
    // Space is sent straight to the map. A fresh press starts the roulette, a press marked as
    // auto-repeat is ignored, and the next fresh press stops it. The slowdown runs inside that
    // press, so the duel is open when it returns.
    auto press = [map](bool repeat) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
        QCoreApplication::sendEvent(map, &e);
    };
    press(false);
    EXPECT_TRUE(map->StopButton->isVisible());
    press(true);  // the held key repeating does not stop the roulette
    EXPECT_TRUE(map->StopButton->isVisible());
    // Lets the roulette tick a few times before it is stopped.
    advance(600);
    press(false);
    EXPECT_TRUE(Forms::IsLoaded<VantraForm>());
    EXPECT_FALSE(Forms::IsLoaded<NewMapForm>());
}

// On an official run, the save button first asks whether to give up the official record: yes
// enters SaveMode, no leaves it off. A run that is already not official saves without asking. In
// every case the map stays loaded.
TEST_F(MapTest, SaveAsksOnlyForAnOfficialRunAndQuitAsks) {
    struct Case {
        bool notOfficial, yes;
        bool asked, saving;
    };
    const Case cases[] = {{false, true, true, true}, {false, false, true, false}, {true, false, false, true}};
    for (const Case& c : cases) {
        Forms::discardAll();
        setRun(2, 1, 5000, 0, false, true);
        NotOfficial = c.notOfficial;
        SaveMode = false;
        ShowNewMap();
        messages.shown.clear();
        // The answer must be scheduled before the click, which blocks while the question is open.
        if (c.asked) answer(c.yes);
        Click(Forms::Find<NewMapForm>()->SaveButton);
        EXPECT_EQ(!messages.shown.empty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(messages.shown[0].text,
                      QStringLiteral("セーブすると公認記録ではなくなりますが、よろしいですか？"));
        }
        EXPECT_EQ(SaveMode, c.saving);
        EXPECT_TRUE(Forms::IsLoaded<NewMapForm>()) << "the map stays open under the slots";
    }

    // The new castle's quit button asks too: yes returns to the opening form and unloads the map,
    // while no leaves the map open.
    for (bool yes : {false, true}) {
        Forms::discardAll();
        setRun(12, 1, 90000, 0, false, false);
        ShowNewNewMap();
        answer(yes);
        Click(Forms::Find<NewNewMap>()->QuitButton);
        EXPECT_EQ(Forms::IsLoaded<NewNewMap>(), !yes);
        EXPECT_EQ(Forms::IsLoaded<OpenForm>(), yes);
    }
}

// ---- faces ----

TEST(MapFaces, HalvingRoundsTiesToEven) {
    // Worked examples: 1 / 2 = 0.5 rounds to 0, 3 gives 1.5 and rounds to 2, 5 gives 2.5 and
    // rounds to 2, and 255 gives 127.5 and rounds to 128. Each odd input lands on the even
    // neighbour.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0},    {2, 1},     {3, 2},     {5, 2},
                                         {7, 4}, {128, 64}, {253, 126}, {254, 127}, {255, 128}};
    for (auto [v, half] : cases) EXPECT_EQ(HalfToEven(v), half) << v;
}

TEST(MapFaces, DarkeningWorksAtBothDensities) {
    // At both pixel densities, the darkened face keeps its size of 85 × 100 logical pixels and its
    // ratio. Each sampled pixel (every fifth column of every seventh row) has each colour channel
    // halved with HalfToEven and its alpha unchanged.
    for (qreal dpr : {1.0, 2.0}) {
        const QPixmap face = LoadResPicture(63 + 5, dpr);
        ASSERT_FALSE(face.isNull());
        const QImage before = face.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage after = DarkenedFace(face).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(after.size(), before.size()) << dpr;
        EXPECT_EQ(after.size(), QSize(85, 100) * dpr);
        EXPECT_EQ(after.devicePixelRatio(), dpr);
        for (int y = 0; y < before.height(); y += 7)
            for (int x = 0; x < before.width(); x += 5) {
                const QRgb b = before.pixel(x, y), a = after.pixel(x, y);
                ASSERT_EQ(qRed(a), HalfToEven(qRed(b)));
                ASSERT_EQ(qGreen(a), HalfToEven(qGreen(b)));
                ASSERT_EQ(qBlue(a), HalfToEven(qBlue(b)));
                ASSERT_EQ(qAlpha(a), qAlpha(b));
            }
    }
}

TEST_F(MapTest, PlayedOpponentsAreShownDarkened) {
    // On stage 6 only the first three faces are visible, 88 px apart starting from x 180. The
    // played face at position 1 must match DarkenedImage of its picture; the others must match the
    // plain picture.
    setRun(6, 1, 50000, 0, false, true, {true, false, true, true, true, true, true});
    ShowNewMap();
    NewMapForm* map = Forms::Find<NewMapForm>();
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(map->Face[static_cast<size_t>(i)]->isVisible(), i < 3) << i;
    for (int i = 0; i < 3; ++i) {
        const QImage shown =
            map->Face[static_cast<size_t>(i)]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QImage expected = FacePicture(3 + i).toImage();
        if (i == 1) expected = DarkenedImage(expected);
        EXPECT_EQ(shown, expected.convertToFormat(QImage::Format_ARGB32)) << i;
        EXPECT_EQ(map->Face[static_cast<size_t>(i)]->x(), 180 + 88 * i);
    }
}

}  // namespace
