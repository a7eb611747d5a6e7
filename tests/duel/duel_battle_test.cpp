// Contests, re-deals, the end of the match, the score and the hand-back.
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include "app/shared_procedures.h"
#include "campaign/after_duel.h"
#include "duel/battle_rules.h"
#include "duel_fixture.h"
#include "kit/duel_hands.h"
#include "look/mes_form.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "shell/open_form.h"
#include "shell/p_main_form.h"

namespace {
using namespace duel_hands;
// These are the key codes the tests release. Z and X pick places 1 and 2 of the player's row, and
// S then lays the picked card on the left pile at place 5. During a contest, the first key
// released after "Go!!" becomes the mash key.
constexpr int16_t S = 83, Z = 90, X = 88;

class BattleTest : public DuelTest {
protected:
    // The next lay draws x = 10.5: contested whenever the opponent could answer.
    static void contestNext() {
        host::installRandomSource(std::make_unique<host::ScriptedRandom>(std::vector<double>{0.95}));
    }
    // A draw of 0.0 lets the next lay go through without a contest, as the later drags and the
    // last-card lays show.
    static void noContest() {
        host::installRandomSource(std::make_unique<host::ScriptedRandom>(std::vector<double>{0.0}));
    }
    // The player's 5 at place 1 against the left pile's 4; the opponent holds a 3 at place 7.
    VantraForm& contested() {
        VantraForm& f = play(50, 50, 50);
        freeze(f);
        lay(f, {Mine(5), 0, 0, 0, Mine(4), Theirs(10), Theirs(3), 0, 0, 0});
        return f;
    }
};

// A contest holds the card at place 1 behind Picture5 for 500 ms of "Wait", with keyboard play,
// the opponent's timers and the card set all off. Ten hits of the latched key then move the card
// and turn all of these back on.
TEST_F(BattleTest, ContestWonByTheMashKey) {
    VantraForm& f = contested();
    contestNext();
    ReleaseKey(Z);
    ReleaseKey(S);
    EXPECT_TRUE(f.Picture5->isVisible());
    EXPECT_FALSE(f.Picture1->isVisible());
    EXPECT_EQ(f.Label9->text(), QStringLiteral("Wait"));
    EXPECT_EQ(f.match().slot(1), Mine(5)) << "the card waits for the contest";
    EXPECT_EQ(f.match().slot(5), Mine(4));
    EXPECT_EQ(f.Shape3->width(), Tw(kContestBarMiddle));
    EXPECT_FALSE(f.match().KeyPlayOn);
    for (host::Timer* t : {&f.match().AgainTimer, &f.foe().eAvTimer, &f.foe().eHeadTimer}) EXPECT_FALSE(t->enabled());
    EXPECT_FALSE(f.match().cardSetEnabled());

    ReleaseKey(X);
    EXPECT_EQ(f.player().MashKey, 0) << "hits before \"Go!!\" do not count";
    // Advancing 499 ms and then 1 more pins the wait at exactly 500 ms.
    advance(499);
    EXPECT_FALSE(f.match().BattleOn);
    advance(1);
    EXPECT_TRUE(f.match().BattleOn);
    EXPECT_EQ(f.Label9->text(), QStringLiteral("Go!!"));
    // From "Go!!" BatTimer is off and the opponent hits on HitTimer every 152 ms.
    EXPECT_FALSE(f.match().BatTimer.enabled()) << "announced: the opponent's hits take over";
    EXPECT_EQ(f.foe().HitTimer.interval(), 152);

    ReleaseKey(X);
    EXPECT_EQ(f.player().MashKey, X);
    // Z differs from the latched X, so its three releases add nothing.
    for (int i = 0; i < 3; ++i) ReleaseKey(Z);
    EXPECT_EQ(f.match().MyHits, 1) << "only the latched key counts";
    for (int i = 0; i < 8; ++i) ReleaseKey(X);
    EXPECT_EQ(f.match().MyHits, 9);
    EXPECT_EQ(f.Shape3->width(), Tw(5032));
    // The tenth hit wins: the 5 leaves place 1 for the pile at place 5, and the opponent's 3 stays
    // at place 7.
    ReleaseKey(X);
    EXPECT_EQ(f.match().slot(5), Mine(5));
    EXPECT_EQ(f.match().slot(1), 0);
    EXPECT_EQ(f.match().slot(7), Theirs(3));
    EXPECT_TRUE(f.Picture1->isVisible());
    EXPECT_FALSE(f.Picture5->isVisible());
    EXPECT_TRUE(f.match().KeyPlayOn);
    EXPECT_FALSE(f.match().BatTimer.enabled());
    EXPECT_FALSE(f.foe().HitTimer.enabled());
    for (host::Timer* t : {&f.match().AgainTimer, &f.foe().eAvTimer, &f.foe().eHeadTimer}) EXPECT_TRUE(t->enabled());
    EXPECT_TRUE(f.match().cardSetEnabled());
}

// Holding the mash key is one hit, however X repeats it; tapping it (each
// tap with its own time stamp) still wins.
TEST_F(BattleTest, HoldingTheMashKeyWinsNothing) {
    // HoldKey hands back a time stamp that the next hold starts from, 100 or 90 ms later, so the
    // time stamps only rise.
    VantraForm& f = contested();
    contestNext();
    ReleaseKey(Z);
    ReleaseKey(S);
    advance(500);
    ASSERT_TRUE(f.match().BattleOn);
    // Without this, the opponent's 152 ms hits would keep coming while the holds are sent.
    f.foe().HitTimer.setEnabled(false);  // the opponent does not hit back meanwhile
    // Held twice: once with no pair marked as auto-repeat (as on Xvfb), once with every pair marked.
    uint64_t t = HoldKey(f, X, 500000, 40, [](int) { return false; });
    EXPECT_EQ(f.player().MashKey, X);
    EXPECT_EQ(f.match().MyHits, 1);
    t = HoldKey(f, X, t + 100, 40, [](int) { return true; });
    EXPECT_EQ(f.match().MyHits, 2);
    EXPECT_TRUE(f.match().BattleOn);
    // Eight more single holds bring the hits from 2 to 10, and the tenth ends the contest.
    for (int i = 0; i < 8; ++i) t = HoldKey(f, X, t + 90, 0, [](int) { return false; });
    EXPECT_EQ(f.match().MyHits, 10);
    EXPECT_FALSE(f.match().BattleOn);
    EXPECT_EQ(f.match().slot(5), Mine(5)) << "won by tapping";
}

TEST_F(BattleTest, ContestWonByLeftClicks) {
    InputDevice = 0;
    VantraForm& f = contested();
    // The card must be drawn by a click before it can be dragged; SetSlot then puts Mine(5) + 13
    // at place 2 for the drag.
    ClickCard(f, 2);  // a card drawn by a click can be dragged
    f.match().SetSlot(2, Mine(5) + 13);
    advance(1);
    contestNext();
    // Dragging place 2 onto place 5 starts the contest, and the card cannot be dragged while the
    // contest lasts.
    DragCard(f, 2, 5);
    EXPECT_TRUE(f.Picture5->isVisible());
    EXPECT_FALSE(f.Image1[2]->draggable());
    advance(500);
    // After the 500 ms wait, a right click and a key release go first to show that neither counts.
    ClickContest(f, Qt::RightButton);
    ReleaseKey(X);
    EXPECT_EQ(f.match().MyHits, 0) << "the right button and the keys do not count";
    for (int i = 0; i < 9; ++i) ClickContest(f);
    EXPECT_EQ(f.match().MyHits, 9);
    // Clicks on the panel's labels are clicks on the panel.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QWidget* label = f.Label7;
    // childAt at a point inside Label7 returns Picture5, so the panel gets the press rather than
    // the label; this tenth hit then wins.
    QWidget* target = f.childAt(label->mapTo(&f, QPoint(5, 5)));
    ASSERT_EQ(target, f.Picture5);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    EXPECT_EQ(f.match().slot(5), Mine(5) + 13);
    EXPECT_EQ(f.match().slot(2), 0);
}

TEST_F(BattleTest, ContestLostLeavesTheCardToBeLaidAgain) {
    InputDevice = 0;
    VantraForm& f = contested();
    ClickCard(f, 2);
    f.match().SetSlot(2, Mine(5) + 13);
    // A 6 at place 6 gives the card a pile to go on after the lost contest.
    f.match().SetSlot(6, Mine(6));
    advance(1);
    contestNext();
    DragCard(f, 2, 5);
    // "Wait" for 500 ms, then ten hits of the opponent 152 ms apart.
    advance(500 + 9 * 152);
    EXPECT_EQ(f.match().FoeHits, 9);
    EXPECT_TRUE(f.Picture5->isVisible());
    advance(152);
    EXPECT_EQ(f.match().FoeHits, 10);
    EXPECT_EQ(f.Shape3->width(), 0);
    // Losing lets the opponent's 3 go from place 7 onto the pile, while the player's card stays at
    // place 2 and can be dragged again.
    EXPECT_EQ(f.match().slot(5), Theirs(3));
    EXPECT_EQ(f.match().slot(7), 0);
    EXPECT_EQ(f.match().slot(2), Mine(5) + 13);
    EXPECT_TRUE(f.Image1[2]->draggable());
    EXPECT_TRUE(f.Picture1->isVisible());
    ClickContest(f);
    EXPECT_EQ(f.match().MyHits, 0) << "hits after the contest do not count";

    // With the contest over and the draw set to 0.0, the same card goes onto the 6 at place 6
    // without a contest.
    freeze(f);
    advance(1);
    noContest();
    DragCard(f, 2, 6);
    EXPECT_EQ(f.match().slot(6), Mine(5) + 13);
    EXPECT_EQ(f.match().slot(2), 0);
}

// A 9 at place 7 cannot answer the 5 on the 4, so even the 0.95 draw starts no contest and the 5
// is laid.
TEST_F(BattleTest, NoContestWhenTheOpponentCouldNotAnswer) {
    VantraForm& f = contested();
    f.match().SetSlot(7, Theirs(9));
    advance(1);
    contestNext();
    ReleaseKey(Z);
    ReleaseKey(S);
    EXPECT_FALSE(f.Picture5->isVisible());
    EXPECT_EQ(f.match().slot(5), Mine(5));
}

// Both rows full, nothing fits: the piles are a 7 and a 7.
class StallTest : public DuelTest {
protected:
    VantraForm& stalled() {
        VantraForm& f = play();
        f.foe().eAvTimer.setEnabled(false);
        f.foe().eHeadTimer.setEnabled(false);
        lay(f, {Mine(1), Mine(2), Mine(3), Mine(4), Mine(7), Theirs(7), Theirs(1), Theirs(2), Theirs(3), Theirs(4)});
        return f;  // 8002 ms: the stall watch ticks at 10000, 12000, ...
    }
};

// Worked from 8002 ms: 1998 ms reaches the 10000 tick, the first quiet one, with no re-deal. 2000
// ms more reaches 12000, the second, which re-deals under the banner with StallCount 50. Play
// resumes at 14000 with StallCount 1.
TEST_F(StallTest, ReDealAfterTwoQuietTicksThenResume) {
    VantraForm& f = stalled();
    advance(1998);
    EXPECT_FALSE(f.Picture4->isVisible());
    advance(2000);
    EXPECT_TRUE(f.Picture4->isVisible());
    EXPECT_TRUE(f.Image2->isVisible());
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Go!!"));
    EXPECT_FALSE(f.match().KeyPlayOn);
    EXPECT_EQ(f.match().MyCount, 24);
    EXPECT_EQ(f.match().FoeCount, 24);
    // Each pile's new card comes from its deck at the index equal to the count after the re-deal,
    // here 24.
    EXPECT_EQ(f.match().slot(5), f.match().MyDeck[24]);
    EXPECT_EQ(f.match().slot(6), f.match().FoeDeck[24]);
    EXPECT_EQ(f.match().shown(5), Mine(7)) << "the new cards appear when play resumes";
    EXPECT_EQ(f.match().StallCount, 50);
    advance(1999);
    EXPECT_TRUE(f.Picture4->isVisible());
    advance(1);
    EXPECT_FALSE(f.Picture4->isVisible());
    EXPECT_FALSE(f.Image2->isVisible());
    EXPECT_TRUE(f.match().KeyPlayOn);
    EXPECT_EQ(f.match().StallCount, 1);
    advance(1);
    EXPECT_EQ(f.match().shown(5), f.match().slot(5));
    EXPECT_TRUE(f.foe().eHeadTimer.enabled());
}

// The refused 2 at 11000 still resets StallCount to 1, so 12000 becomes the first quiet tick and
// the re-deal moves from 12000 to 14000.
TEST_F(StallTest, ARefusedMovePostponesTheReDeal) {
    VantraForm& f = stalled();
    advance(2998);  // 11000
    ReleaseKey(X);
    ReleaseKey(S);  // a 2 on a 7: refused, but it is a move
    EXPECT_EQ(f.match().StallCount, 1);
    advance(1000);  // 12000
    EXPECT_FALSE(f.Picture4->isVisible());
    advance(2000);  // 14000
    EXPECT_TRUE(f.Picture4->isVisible());
}

TEST_F(StallTest, ACardHeldIntoTheReDealLandsOnTheBannerAndPlayResumes) {
    InputDevice = 0;
    VantraForm& f = stalled();
    f.Image1[1]->setDraggable(true);
    // The drag's callback runs while the Ace is held; 4000 ms from 8002 reaches the re-deal at
    // 12000.
    DragCard(f, 1, 5, [&] {
        advance(4000);  // the re-deal comes while the Ace is held
        ASSERT_TRUE(f.Picture4->isVisible());
        f.match().SetSlot(5, Mine(2));  // behind the banner the Ace would fit
    });
    // The drop on the banner is refused even though the Ace would fit the 2 behind it. The Ace
    // stays at place 1, and the re-deal runs on with StallCount 50.
    EXPECT_EQ(f.match().slot(1), Mine(1));
    EXPECT_EQ(f.match().slot(5), Mine(2));
    EXPECT_EQ(f.match().StallCount, 50);
    advance(2000);
    EXPECT_FALSE(f.Picture4->isVisible());
    EXPECT_FALSE(f.Image2->isVisible());
    EXPECT_TRUE(f.match().KeyPlayOn);
}

// With one card left in each deck, the re-deals keep drawing: slot 5 gets a card from 1 to 26,
// slot 6 gets one from 27 to 52, and MyCount stays 1.
TEST_F(StallTest, ExhaustedDecksKeepReDealingRandomCardsOfTheirColour) {
    VantraForm& f = stalled();
    f.match().MyCount = 1;
    f.match().FoeCount = 1;
    for (int round = 0; round < 3; ++round) {
        // Resuming play turns the opponent's timers back on, so each round turns them off again
        // before waiting 4000 ms for the next re-deal.
        f.foe().eAvTimer.setEnabled(false);
        f.foe().eHeadTimer.setEnabled(false);
        advance(4000);
        ASSERT_TRUE(f.Picture4->isVisible()) << "round " << round;
        EXPECT_GE(f.match().slot(5), 1);
        EXPECT_LE(f.match().slot(5), 26);
        EXPECT_GE(f.match().slot(6), 27);
        EXPECT_LE(f.match().slot(6), 52);
        EXPECT_EQ(f.match().MyCount, 1);
        advance(2000);
        ASSERT_FALSE(f.Picture4->isVisible());
        // Whatever came up, put the stall back.
        f.match().SetSlot(5, Mine(7));
        f.match().SetSlot(6, Theirs(7));
    }
}

class EndTest : public DuelTest {
protected:
    // The player's last card, a 5, waits at place 1 over a 4; the opponent
    // has 5 cards left to draw.
    VantraForm& lastCard(int a = 50, int b = 50, int c = 50) {
        VantraForm& f = play(a, b, c);
        freeze(f);
        lay(f, {Mine(5), 0, 0, 0, Mine(4), Theirs(10), Theirs(1), Theirs(1) + 13, 0, 0});
        // MyCount 1 makes the 5 at place 1 the player's last card, and the 0.0 draw below lets its
        // lay go through without a contest.
        f.match().MyCount = 1;
        f.match().FoeCount = 6;
        host::installRandomSource(std::make_unique<host::ScriptedRandom>(std::vector<double>{0.0}));
        return f;
    }
    // Answers the practice question when it comes up.
    void answerAt(uint64_t ms, bool yes) {
        // Label3_Click with 0 answers yes and with 1 answers no; the assertion fails the test if
        // no question is up by then.
        time->after(ms, [yes] {
            MesForm* m = Forms::Find<MesForm>();
            ASSERT_NE(m, nullptr) << "the question is up";
            m->Label3_Click(yes ? 0 : 1);
        });
    }
};

TEST_F(EndTest, LayingTheLastCardWinsAtOnceAndScores) {
    VantraForm& f = lastCard();
    // Closing 40 s after "Go!!": the practice example.
    f.match().StartTime = host::Clock() + 3000 - 40000;
    ReleaseKey(Z);
    ReleaseKey(S);
    EXPECT_TRUE(f.match().Won);
    EXPECT_TRUE(f.Picture4->isVisible());
    EXPECT_FALSE(f.Picture1->isVisible());
    EXPECT_EQ(f.Label5->text(), QStringLiteral("You Win !!"));
    EXPECT_EQ(f.Label6->text(), QStringLiteral("You Win !!"));
    EXPECT_FALSE(f.match().KeyPlayOn);
    for (host::Timer* t : {&f.Timer2, &f.foe().eAvTimer, &f.foe().eHeadTimer, &f.match().AgainTimer})
        EXPECT_FALSE(t->enabled());
    EXPECT_FALSE(f.match().cardSetEnabled());
    EXPECT_TRUE(f.match().EndTimer.enabled());
    const QString clock = f.Label11->text();

    // EndTimer closes the duel 3000 ms after the win and the answer comes 100 ms later, so the
    // form is still up at 2999 ms and gone by 3199 ms.
    answerAt(3000 + 100, false);
    advance(2999);
    EXPECT_EQ(Forms::Find<VantraForm>(), &f);
    EXPECT_EQ(f.Label11->text(), clock) << "the clock stopped with the match";
    advance(200);
    EXPECT_EQ(Forms::Find<VantraForm>(), nullptr);
    EXPECT_TRUE(LastDuelOutcome().won);
    EXPECT_EQ(LastDuelOutcome().score, 7500);
    EXPECT_TRUE(Forms::IsLoaded<OpenForm>()) << "No goes back to the title";
    EXPECT_FALSE(Forms::IsLoaded<p_MainForm>());
}

TEST_F(EndTest, PracticeAgainAfterAWin) {
    VantraForm& f = lastCard();
    // Closing 60 s after "Go!!" scores 6500, which is 1000 less than the 40 s example with the
    // same hand.
    f.match().StartTime = host::Clock() + 3000 - 60000;
    ReleaseKey(Z);
    ReleaseKey(S);
    answerAt(3000 + 100, true);
    advance(3200);
    EXPECT_EQ(LastDuelOutcome().score, 1500 + 4000 + 1000) << "60 s gives a bonus of 1500";
    EXPECT_TRUE(Forms::IsLoaded<p_MainForm>());
    EXPECT_FALSE(Forms::IsLoaded<OpenForm>());
}

TEST_F(EndTest, TheOpponentsLastCardLosesAndScoresNothing) {
    VantraForm& f = play();
    freeze(f);
    lay(f, {Mine(1), 0, 0, 0, Mine(4), Theirs(10), Theirs(5), 0, 0, 0});
    f.match().FoeCount = 1;
    // Calling the opponent's head timer directly lays its last card, the 5 at place 7, on the 4 at
    // place 5.
    f.foe().eHeadTimer_Timer();
    EXPECT_EQ(f.match().slot(5), Theirs(5));
    EXPECT_FALSE(f.match().Won);
    // The two labels' texts differ by a trailing space, and both checks are exact.
    EXPECT_EQ(f.Label5->text(), QStringLiteral("You Lose.. "));
    EXPECT_EQ(f.Label6->text(), QStringLiteral("You Lose.."));
    EXPECT_TRUE(f.match().EndTimer.enabled());
    // A yes still opens practice after a loss, but the score stays 0.
    answerAt(3000 + 100, true);
    advance(3200);
    EXPECT_FALSE(LastDuelOutcome().won);
    EXPECT_EQ(LastDuelOutcome().score, 0);
    EXPECT_TRUE(Forms::IsLoaded<p_MainForm>());
}

// Notes the text of every message window that comes up while it lives.
class MessageWatch : public QObject {
public:
    // The filter sits on the application for the watch's whole lifetime, so the list it writes to
    // must outlive it. eventFilter returns false and so never swallows an event.
    explicit MessageWatch(QStringList& shown) : shown_(shown) { qApp->installEventFilter(this); }
    ~MessageWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* m = qobject_cast<MesForm*>(o)) shown_.push_back(m->Label2->text());
        return false;
    }

private:
    QStringList& shown_;
};

// The campaign routes hand the result to the map, whose Startup settles it:
// the won points reach the run (doubled in the new castle) and the stage moves
// on. The Demon King and the new castle say nothing after the duel.
TEST_F(EndTest, CampaignRoutesSetTheResult) {
    struct Case {
        uint8_t mode;
        int16_t stage;
        int32_t gained;  // from a win scoring 7500
        int16_t next;
    };
    // The second case is the new castle: the same 7500 win gives 15000 there. In both cases the
    // stage moves on by one.
    const Case cases[] = {{1, 8, 7500, 9}, {2, 12, 15000, 13}};
    for (const Case& c : cases) {
        Forms::discardAll();
        GameMode = c.mode;
        StageNo = c.stage;
        // DuelEnd hands the result to the end routine chosen here: the first castle's for mode 1,
        // the new castle's otherwise.
        DuelOpenedBy =
            DuelOpener{c.mode, c.stage, c.mode == 1 ? campaign::FirstCastleDuelEnd : campaign::NewCastleDuelEnd};
        LevelNo = 1;
        TotalPoint = 100000;
        FoeLeft.fill(false);
        LastWon = false;
        BriefingDone = false;
        // A townsman's place, so a wrongly spoken line would be one.
        FoeBase = 23;
        FoeIndex = 0;
        QStringList shown;
        MessageWatch watch(shown);
        DuelEnd(true, 7500);
        EXPECT_EQ(TotalPoint, 100000 + c.gained) << "mode " << int(c.mode);
        EXPECT_EQ(StageNo, c.next);
        EXPECT_EQ(GainedPoint, 0);
        EXPECT_FALSE(shown.contains(FoeLine(23, 1))) << "no line after stage 7 or in the new castle";
    }
}

TEST_F(EndTest, FirstCastleOpponentSpeaksAfterTheDuel) {
    GameMode = 1;
    StageNo = 3;
    DuelOpenedBy = DuelOpener{GameMode, StageNo, campaign::FirstCastleDuelEnd};
    FoeBase = 15;
    FoeIndex = 2;
    FoeName = QStringLiteral("歩兵タケル");
    QString spoken, speaker;
    // No advance follows DuelEnd, so these reads must run while DuelEnd waits on the message, 10
    // ms after they are scheduled.
    time->after(10, [&] {
        MesForm* m = Forms::Find<MesForm>();
        ASSERT_NE(m, nullptr);
        spoken = m->Label2->text();
        speaker = m->Label1->text();
    });
    DuelEnd(false, 0);
    EXPECT_EQ(spoken, FoeLine(17, 2));
    EXPECT_EQ(speaker, FoeName);
    EXPECT_FALSE(LastWon);
    EXPECT_EQ(GainedPoint, 0);
    EXPECT_TRUE(BriefingDone);
}

}  // namespace
