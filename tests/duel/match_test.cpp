// The match on its own, with no window: two scripted sides send it intents
// in virtual time and watch it, as any side does.
#include "duel/match.h"
#include "duel/battle_rules.h"
#include "duel/result_rules.h"
#include "platform/random.h"
#include "support/game_test.h"

#include <memory>
#include <vector>

namespace {

// A side that plays by the rules at a fixed pace: merges, lays, draws, and
// in a contest hits at its own pace. `still` makes it sit and only watch.
class ScriptedSide : public MatchWatcher {
public:
    // Registers itself with the match as a watcher when built, so a side made before begin() is
    // told of the match ahead of the test's own log; its two timers start disabled and are only
    // switched on by the match's notices.
    ScriptedSide(Match& m, Seat seat, int32_t thinkMs, int32_t hitMs)
        : match_(m),
          seat_(seat),
          think_(nullptr, thinkMs, [this] { Move(); }),
          hit_(nullptr, hitMs, [this] { match_.hit(seat_); }) {
        m.watch(this);
    }
    // Set before play starts so that neither timer is ever enabled: the side only watches.
    bool still = false;
    // Counts only the intents the match accepted; a refused one adds nothing.
    int moves = 0, hits = 0;

    // Thinking runs only while play runs, so nothing is tried during a countdown, a contest or a
    // re-deal.
    void playRunning(bool on) override { think_.setEnabled(on && !still); }
    // Hitting starts when a contest opens and stops when it ends, whoever wins.
    void contestOpened() override { hit_.setEnabled(!still); }
    void contestEnded(Seat, int) override { hit_.setEnabled(false); }

private:
    // Sends at most one accepted intent per think tick, in a fixed order of preference: merge two
    // places of the same rank, else lay a place onto either pile, else draw into the first place
    // that takes a card.
    void Move() {
        const auto place = [this](int k) { return SeatPlace(seat_, k); };
        // Tries each ordered pair of the four places, so both directions of a merge are tried; the
        // shown ranks are checked before the intent is sent.
        for (int a = 1; a <= 4; ++a)
            for (int b = 1; b <= 4; ++b)
                if (a != b && SameRank(match_.shown(place(a)), match_.shown(place(b))) &&
                    match_.merge(seat_, place(a), place(b))) {
                    ++moves;
                    return;
                }
        // A pile move is sent only where CanMove allows it, and each place is tried on the left
        // pile before the right.
        for (int k = 1; k <= 4; ++k)
            for (int p : {kLeftPile, kRightPile})
                if (CanMove(match_.shown(p), match_.shown(place(k))) && match_.lay(seat_, place(k), p)) {
                    ++moves;
                    return;
                }
        for (int k = 1; k <= 4; ++k)
            if (match_.draw(seat_, place(k))) {
                ++moves;
                return;
            }
    }

    Match& match_;
    Seat seat_;
    host::Timer think_, hit_;
};

// Everything the match told, in order.
struct Log : MatchWatcher {
    // Every stage in the order it was told, duplicates kept, so a test can check the first, the
    // last and how often one came.
    std::vector<MatchStage> stages;
    std::vector<QString> banners;
    int refusals = 0, contests = 0;
    bool closed_ = false;
    // Starts at Far, so a test that reads Near knows a contest really ended in the near side's
    // favour.
    Seat contestWinner = Seat::Far;
    void stageChanged(MatchStage s) override {
        stages.push_back(s);
        // Adds one for each change into Contest, the bool counting as 0 or 1.
        contests += s == MatchStage::Contest;
    }
    void banner(const QString& shadow, const QString&) override { banners.push_back(shadow); }
    void refused(Seat, int) override { ++refusals; }
    void contestEnded(Seat winner, int) override { contestWinner = winner; }
    void closed() override { closed_ = true; }
    int count(MatchStage s) const { return static_cast<int>(std::count(stages.begin(), stages.end(), s)); }
};

class MatchTest : public GameTest {
protected:
    // The log is watched before Begin so that the very first stage change, into the countdown, is
    // recorded.
    void begin() {
        match.watch(&log);
        match.Begin(strength);
    }
    // Past the countdown: play runs.
    void toPlay() {
        begin();
        // Four start intervals take the match through the three countdown banners; the assertion
        // stops any test that finds play not running.
        advance(4 * DuelTiming::kStart);
        ASSERT_EQ(match.stage(), MatchStage::Play);
    }
    // Fills slots 1, 2, 3 and so on in the listed order, then lets 2 ms pass so the match reacts
    // to the new table before the test acts.
    void lay(std::initializer_list<int> cards) {
        int i = 1;
        for (int v : cards) match.SetSlot(i++, static_cast<CardValue>(v));
        advance(2);
    }

    // The opponent's three parameters, also passed to DuelScore below to recompute the score.
    const FoeParams strength{50, 50, 50};
    Match match;
    Log log;
};

TEST_F(MatchTest, AWholeDuelBetweenTwoScriptedSidesEndsAndScores) {
    // The near side thinks and hits faster than the far side, so it empties its row and deck first
    // and the match is won.
    ScriptedSide quick(match, Seat::Near, 200, 40), slow(match, Seat::Far, 900, 200);
    begin();
    EXPECT_EQ(match.stage(), MatchStage::Countdown);
    time->waitUntil([this] { return log.closed_; });
    ASSERT_TRUE(log.closed_);
    EXPECT_TRUE(match.Won);
    EXPECT_EQ(log.stages.front(), MatchStage::Countdown);
    EXPECT_EQ(log.stages.back(), MatchStage::Over);
    EXPECT_EQ(log.count(MatchStage::Over), 1) << "the end comes once";
    // The first three banners are the countdown's; the last is the result.
    const std::vector<QString> start(log.banners.begin(), log.banners.begin() + 3);
    EXPECT_EQ(start, (std::vector<QString>{"OnYourMark", "GetSet", "Go!!"}));
    EXPECT_EQ(log.banners.back(), QStringLiteral("You Win !!"));
    EXPECT_GT(quick.moves, 26) << "the near side played its whole deck";
    EXPECT_GT(slow.moves, 0);
    // The near deck is spent or nearly so when the match ends.
    EXPECT_LT(match.MyCount, 2);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(match.slot(k), 0);
    // Closed now: the score is read off the clock as the window would.
    const uint32_t startTime = match.StartTime;
    const int32_t score = match.Score();
    EXPECT_EQ(score, DuelScore(true, ClockSpan(startTime, host::Clock()), strength, match.FoeCount, match.MyCount));
    EXPECT_GT(score, 0);
}

TEST_F(MatchTest, AContestedLayWaitsForTheRaceAndGoesToItsWinner) {
    // Thinking is so slow that neither side acts on its own here; only the hit timers, 50 ms
    // against 120 ms, decide the contest, so near reaches kContestHits first.
    ScriptedSide near(match, Seat::Near, 100000, 50), far(match, Seat::Far, 100000, 120);
    toPlay();
    lay({3, 0, 0, 0, 4, 40, 26 + 5, 0, 0, 0});  // the near 3 and the far 5 both fit the 4
    host::installRandomSource(std::make_unique<host::ScriptedRandom>(std::vector<double>{0.95}));
    ASSERT_TRUE(match.lay(Seat::Near, 1, kLeftPile));
    EXPECT_EQ(match.stage(), MatchStage::Contest);
    EXPECT_EQ(match.slot(1), 3) << "the card waits in its place";
    EXPECT_FALSE(match.BattleOn);
    // Sent during the announcement, before BattleOn, and so not counted.
    match.hit(Seat::Near);
    EXPECT_EQ(match.MyHits, 0) << "no hit counts before \"Go!!\"";
    advance(DuelTiming::kBatAnnounce);
    EXPECT_TRUE(match.BattleOn);
    time->waitUntil([this] { return !match.BattleOn; });
    EXPECT_EQ(log.contestWinner, Seat::Near);
    EXPECT_EQ(match.MyHits, kContestHits);
    EXPECT_LT(match.FoeHits, kContestHits);
    EXPECT_EQ(match.slot(kLeftPile), 3);
    EXPECT_EQ(match.slot(1), 0);
    // Only the winner's card goes to the pile; the far card stays in slot 7.
    EXPECT_EQ(match.slot(7), 26 + 5) << "the loser keeps its card";
    EXPECT_EQ(match.stage(), MatchStage::Play);
    EXPECT_TRUE(match.KeyPlayOn);
}

TEST_F(MatchTest, FullRowsThatCannotMoveAreReDealtAndPlayResumes) {
    ScriptedSide near(match, Seat::Near, 300, 50), far(match, Seat::Far, 300, 50);
    // Neither side may move, so only the match itself can break the deadlock.
    near.still = far.still = true;
    toPlay();
    // Nothing fits the piles, nothing merges, no place is free.
    lay({1, 2, 3, 4, 8, 8 + 26, 27, 28, 29, 30});
    // Read before the re-deal so the drop of one card from each deck can be checked.
    const uint8_t myCount = match.MyCount, foeCount = match.FoeCount;
    time->waitUntil([this] { return match.stage() == MatchStage::ReDeal; });
    EXPECT_FALSE(match.KeyPlayOn);
    EXPECT_EQ(match.MyCount, myCount - 1) << "each deck turns a card onto its pile";
    EXPECT_EQ(match.FoeCount, foeCount - 1);
    EXPECT_EQ(log.banners.back(), QStringLiteral("Go!!"));
    // Still during the re-deal, all four places stay filled, so a draw is refused.
    EXPECT_FALSE(match.draw(Seat::Near, 1)) << "no place is free";
    time->waitUntil([this] { return match.stage() == MatchStage::Play; });
    EXPECT_TRUE(match.KeyPlayOn);
}

TEST_F(MatchTest, IntentsOutsideTheRulesAreRefusedOrIgnored) {
    toPlay();
    lay({1, 1 + 13, 5, 0, 10, 40, 27, 0, 0, 0});
    // Merge goes from the first place named onto the second, here the 1 in place 1 onto the 5 in
    // place 3.
    EXPECT_FALSE(match.merge(Seat::Near, 1, 3)) << "an Ace on a 5";
    EXPECT_EQ(log.refusals, 1);
    EXPECT_FALSE(match.lay(Seat::Near, 3, kLeftPile)) << "a 5 on a 10";
    EXPECT_EQ(log.refusals, 2);
    // Intents about another seat's places, or from a seat for a row it does not own, return false
    // without a refusal notice.
    EXPECT_FALSE(match.merge(Seat::Near, 7, 1)) << "a card of the other row";
    EXPECT_FALSE(match.lay(Seat::Far, 1, kLeftPile)) << "a card of the other row";
    EXPECT_FALSE(match.draw(Seat::Far, 1));
    EXPECT_EQ(log.refusals, 2) << "what is not one's own is not refused but ignored";
    // Moves the 1 + 13 of place 2 onto the 1 of place 1, leaving place 2 empty.
    EXPECT_TRUE(match.merge(Seat::Near, 2, 1));
    EXPECT_EQ(match.slot(1), 1 + 13);
    EXPECT_EQ(match.slot(2), 0);
}

TEST_F(MatchTest, TheLastCardOfTheLastRowEndsTheMatchAndClosesItThreeSecondsLater) {
    toPlay();
    lay({5, 0, 0, 0, 4, 40, 27, 0, 0, 0});
    // Set after lay so that laying the only row card leaves nothing to draw.
    match.MyCount = 1;  // the deck is spent
    host::installRandomSource(std::make_unique<host::ScriptedRandom>(std::vector<double>{0.0}));
    ASSERT_TRUE(match.lay(Seat::Near, 1, kLeftPile));
    EXPECT_EQ(match.stage(), MatchStage::Over);
    EXPECT_TRUE(match.Won);
    EXPECT_FALSE(match.KeyPlayOn);
    // Once over, the match starts no timer for another round.
    EXPECT_FALSE(match.AgainTimer.enabled());
    // One millisecond short of kEnd the match is still open; the next millisecond closes it.
    advance(DuelTiming::kEnd - 1);
    EXPECT_FALSE(log.closed_);
    advance(1);
    EXPECT_TRUE(log.closed_);
}

}  // namespace
