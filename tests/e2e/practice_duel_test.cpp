// Whole practice duels in virtual time, played by a scripted player through
// the real windows: the practice window or the menu's entry starts the duel,
// the player watches the countdown, plays to the end with the keyboard or the
// mouse, and answers the guide's question afterwards.
#include "app/forms.h"
#include "app/shared_procedures.h"
#include "app/state.h"
#include "duel/result_rules.h"
#include "duel/vantra_form.h"
#include "kit/auto_player.h"
#include "look/look.h"
#include "look/mes_form.h"
#include "platform/scheduler.h"
#include "shell/open_form.h"
#include "shell/p_main_form.h"
#include "support/game_test.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// One case of the suite. level 0 opens from the menu and 1 to 3 from the practice window; keyboard
// sets InputDevice; wins is the expected result; practiseAgain picks the guide's answer button,
// Label3[0] or Label3[1].
struct Match {
    int16_t level;
    bool keyboard;
    AutoPlayer::Style style;
    bool wins;
    bool practiseAgain;
};

// Lets failure messages name the case by its level, input and think time.
std::ostream& operator<<(std::ostream& os, const Match& m) {
    return os << "level " << m.level << (m.keyboard ? " keyboard" : " mouse") << " think " << m.style.thinkMs;
}

class PracticeDuel : public GameTest, public ::testing::WithParamInterface<Match> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayKeys = {83, 68, 90, 88, 67, 86};
        MesTime = 3;
        // The effects are left on, so the duel's sounds run during the test.
        SoundOn = true;  // the effects play into the null output
        MusicOn = false;
    }

    static void click(QWidget* w) {
        // The press and release go to the widget's centre through sendEvent, so the click is
        // handled before click returns.
        const QPointF local(w->rect().center()), global(w->mapToGlobal(w->rect().center()));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }

    // Level 0 is on the menu only; 1..3 are the practice window's buttons.
    VantraForm& start(int16_t level) {
        if (level == 0) {
            // Bot(0) is how the menu opens the level 0 duel.
            Bot(0);
        } else {
            p_MainForm& practice = Forms::Get<p_MainForm>();
            practice.Show();
            // Levels 1 to 3 map onto buttons 0 to 2, so level 1 clicks Image1[0].
            click(practice.Image1[static_cast<size_t>(level - 1)]);
        }
        VantraForm* f = Forms::Find<VantraForm>();
        EXPECT_NE(f, nullptr);
        // Starting a duel must have closed the practice window.
        EXPECT_FALSE(Forms::IsLoaded<p_MainForm>());
        return *f;
    }
};

TEST_P(PracticeDuel, PlaysToTheEnd) {
    const Match m = GetParam();
    InputDevice = m.keyboard ? 1 : 0;
    VantraForm& f = start(m.level);
    // The foe's three values must be the ones PracticeLevelValues gives for this level.
    const PracticeValues v = PracticeLevelValues(m.level);
    EXPECT_EQ(f.foe().FoeQuickBase, v.paramA);
    EXPECT_EQ(f.foe().FoeTemper, v.paramB);
    EXPECT_EQ(f.foe().FoeSkill, v.paramC);
    AutoPlayer player(f, m.style);

    // The countdown, as the player sees it.
    const char* steps[] = {"OnYourMark", "GetSet", "Go!!"};
    // Each step is checked after another 2000 ms: the banner is shown, the play area is still
    // hidden, and Label6 shows the step. After 8000 ms the play area appears.
    for (const char* step : steps) {
        advance(2000);
        EXPECT_TRUE(f.Picture4->isVisible());
        EXPECT_FALSE(f.Picture1->isVisible());
        EXPECT_EQ(f.Label6->text(), QString::fromLatin1(step));
    }
    advance(2000);
    EXPECT_TRUE(f.Picture1->isVisible());

    // Play until the result banner comes up.
    int waited = 0;
    // Polls in 100 ms steps, up to 20 minutes of virtual time (1,200,000 ms). A duel that runs
    // longer fails the ASSERT below.
    while (!f.match().EndTimer.enabled() && waited < 20 * 60 * 1000) {
        advance(100);
        waited += 100;
    }
    ASSERT_TRUE(f.match().EndTimer.enabled()) << m << ": the duel never ended";
    // The end timer's deadline is both the end of the duel for the score and the moment the window
    // closes.
    const uint64_t closeAt = f.match().EndTimer.deadline();
    // On a wrong result the message adds the counts and the player's move tallies, to show how the
    // duel went.
    EXPECT_EQ(f.match().Won, m.wins) << m << " after " << waited / 1000 << " s, my " << int(f.match().MyCount)
                                     << " foe " << int(f.match().FoeCount) << " draws " << player.draws << " lays "
                                     << player.lays << " merges " << player.merges << " hits " << player.hits
                                     << " contests " << player.contestsSeen << " redeals " << player.reDealsSeen;
    EXPECT_TRUE(f.Picture4->isVisible());
    EXPECT_EQ(f.Label6->text(), m.wins ? QStringLiteral("You Win !!") : QStringLiteral("You Lose.."));
    EXPECT_GE(player.contestsSeen, m.wins ? 1 : 0) << m;
    EXPECT_GE(player.reDealsSeen, 1) << m;
    // The score is recomputed from the same inputs the game uses, with the duel's span running
    // from StartTime to closeAt.
    const int32_t expected = DuelScore(f.match().Won, ClockSpan(f.match().StartTime, static_cast<uint32_t>(closeAt)),
                                       FoeParams{f.foe().FoeQuickBase, f.foe().FoeTemper, f.foe().FoeSkill},
                                       f.match().FoeCount, f.match().MyCount);

    // Three seconds later the window closes and the guide asks.
    bool asked = false;
    // Set 50 ms past the deadline, so it runs inside the advance(100) below, after the window has
    // closed and the question is up.
    time->at(closeAt + 50, [&] {
        MesForm* q = Forms::Find<MesForm>();
        ASSERT_NE(q, nullptr);
        asked = true;
        EXPECT_EQ(q->Label2->text(), m.wins ? QStringLiteral("なかなかやりますね。もう一度練習しますか？")
                                            : QStringLiteral("まだまだ練習が足りませんね。もう一度練習しますか？"));
        click(q->Label3[m.practiseAgain ? 0 : 1]);
    });
    // Stops 1 ms short of the deadline, so the result must still be on screen.
    advance(closeAt - 1 - time->now());
    EXPECT_EQ(Forms::Find<VantraForm>(), &f) << "still showing the result";
    advance(100);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Forms::Find<VantraForm>(), nullptr);
    EXPECT_EQ(LastDuelOutcome().won, m.wins);
    EXPECT_EQ(LastDuelOutcome().score, expected);
    if (m.wins) {
        EXPECT_GT(LastDuelOutcome().score, 0);
    }
    // Yes reopens the practice window; No goes back to the title.
    EXPECT_EQ(Forms::IsLoaded<p_MainForm>(), m.practiseAgain);
    EXPECT_EQ(Forms::IsLoaded<OpenForm>(), !m.practiseAgain);
}

// The quick styles are used in every case expected to win. The two slow ones are in the only cases
// expected to lose.
constexpr AutoPlayer::Style kKeys{true, 250, 40};
constexpr AutoPlayer::Style kMouse{false, 300, 40};
constexpr AutoPlayer::Style kSlowKeys{true, 5000, 1000};
constexpr AutoPlayer::Style kSlowMouse{false, 5000, 1000};

// Each level is played once with keys and once with the mouse, with the answers alternating, plus
// two slow losing duels at levels 2 and 3.
INSTANTIATE_TEST_SUITE_P(Practice, PracticeDuel,
                         ::testing::Values(Match{0, true, kKeys, true, true}, Match{1, true, kKeys, true, false},
                                           Match{2, true, kKeys, true, true}, Match{3, true, kKeys, true, false},
                                           Match{0, false, kMouse, true, false}, Match{1, false, kMouse, true, true},
                                           Match{2, false, kMouse, true, false}, Match{3, false, kMouse, true, true},
                                           Match{2, true, kSlowKeys, false, false},
                                           Match{3, false, kSlowMouse, false, true}));

}  // namespace
