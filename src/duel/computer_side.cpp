/*
 * Plays the far seat from four timers. eAvTimer works out its qualities once a second, shows them
 * through the match and sets eHeadTimer's pace. Each eHeadTimer tick makes at most one move: a
 * draw into an empty place, else a merge, else a lay on a pile. A chance draw starts a power-up
 * that Timer1 ends, and HitTimer hits from contestOpened until contestEnded. Each timer is filed
 * with the match under the number its ticks are recorded with.
 */
#include "duel/computer_side.h"

#include "duel/battle_rules.h"
#include "duel/replay_record.h"
#include "platform/random.h"
#include "platform/rounding.h"

#include <algorithm>

ComputerSide::ComputerSide(Match& match, QObject* owner)
    : QObject(owner),
      eAvTimer(this, DuelTiming::kFoeState, RecordedTick(4, [this] { eAvTimer_Timer(); })),
      eHeadTimer(this, DuelTiming::kFoeMoveFirst, RecordedTick(5, [this] { eHeadTimer_Timer(); })),
      Timer1(this, DuelTiming::kPowerUp, RecordedTick(8, [this] { Timer1_Timer(); })),
      // Its hits share the contest's number: the contest's timer announces,
      // then this one hits, never both at once.
      HitTimer(this, DuelTiming::kBatFirst, RecordedTick(7, [this] { HitTimer_Timer(); })),
      match_(match) {
    // HitTimer's number 7 is also the match's BatTimer's; Match::timer(7) returns whichever of the
    // two is counting.
    match.numberTimer(4, &eAvTimer);
    match.numberTimer(5, &eHeadTimer);
    match.numberTimer(7, &HitTimer);
    match.numberTimer(8, &Timer1);
    // As a watcher it hears playRunning, contestOpened and contestEnded, which switch its timers.
    match.watch(this);
}

void ComputerSide::Begin(const FoeParams& params, bool powerUps) {
    powerUps_ = powerUps;
    PowerUp = false;
    Timer1.setEnabled(false);
    PlayInterval = DuelTiming::kFirstPlayInterval;
    FoeQuickBase = params.quickBase;
    FoeSkill = params.skill;
    FoeTemper = params.temper;
    // One direct run sets the bars, mood and pace before eAvTimer first ticks.
    eAvTimer_Timer();
}

void ComputerSide::playRunning(bool on) {
    eAvTimer.setEnabled(on);
    eHeadTimer.setEnabled(on);
}

void ComputerSide::eAvTimer_Timer() {
    host::Randomize();
    const int r = Draw(20);
    // A power-up needs at least ten cards left in its deck, power-ups allowed for this duel, and
    // this second's draw to come out as 5.
    if (match_.count(seat_) >= 10 && powerUps_ && r == 5) {
        Timer1.setEnabled(true);  // a power-up already running is not lengthened
        PowerUp = true;
    }
    const FoeParams params{FoeQuickBase, FoeTemper, FoeSkill};
    FoeQualities q;
    // While powered up, PowerUpQualities ignores both card counts.
    if (!PowerUp) {
        q = ComputeQualities(params, match_.count(seat_), match_.count(Other(seat_)));
        shown_.mood = MoodText(MoodOf(q));
        shown_.moodBgr = 0xFFFFFF;
        blink_ = false;
    } else {
        q = PowerUpQualities(params);
        // The mood blinks red and yellow once a second.
        blink_ = !blink_;
        shown_.mood = kPowerUpText;
        shown_.moodBgr = blink_ ? 0x00FFFF : 0x0000FF;
    }
    Anger = q.anger;
    Quickness = q.quickness;
    Concentration = q.concentration;
    Accuracy = q.accuracy;
    // The pace is taken before AvProgress clamps Quickness, so it follows the unclamped value.
    const int32_t interval = MoveInterval(Quickness);
    AvProgress(Quickness, Anger, Concentration, Accuracy);
    // PlayInterval is saturated to 16 bits, while eHeadTimer takes the full interval.
    PlayInterval = host::Sat16(interval);
    eHeadTimer.setInterval(interval);
}

// Each bar's colour is chosen from the raw value. The value is then clamped to 0..BarMaximum and
// written back into the caller's field, so the four quality fields hold clamped numbers
// afterwards.
void ComputerSide::AvProgress(int16_t& q, int16_t& a, int16_t& c, int16_t& acc) {
    int16_t* values[] = {&q, &a, &c, &acc};
    for (size_t bar = 0; bar < 4; ++bar) {
        int16_t& v = *values[bar];
        shown_.colours[bar] = BarColourFor(static_cast<int>(bar), v);
        v = std::clamp<int16_t>(v, 0, BarMaximum(static_cast<int>(bar)));
        shown_.bars[bar] = v;
    }
    shown_.powerUp = PowerUp;
    match_.showTemper(seat_, shown_);
}

// Runs once, kPowerUp after the start. The normal qualities come back at eAvTimer's next tick.
void ComputerSide::Timer1_Timer() {
    PowerUp = false;
    Timer1.setEnabled(false);
    shown_.powerUp = false;
    match_.showTemper(seat_, shown_);
}

void ComputerSide::eHeadTimer_Timer() {
    host::Randomize();
    const int r = Draw(100);
    // The next move comes 48 ms earlier to 150 ms later than the base pace.
    eHeadTimer.setInterval(host::Sat16(PlayInterval - 50 + 2 * r));

    const Table& slot = match_.slots();
    // Filling an empty place takes priority over merging, and merging over laying.
    if (const int place = FoeFillPlace(slot, match_.count(seat_))) {
        match_.draw(seat_, place);
        return;
    }
    const FoeQualities q{Quickness, Anger, Concentration, Accuracy};
    // The same draw that jittered the pace also feeds the choice of merge pair.
    if (auto [target, source] = FoeMergePair(slot, q, r); target != 0) {
        match_.merge(seat_, source, target);
        return;
    }
    host::Randomize();
    const auto order = FoeLayOrder();
    if (auto [source, pile] = FoeLay(slot, order); source != 0) {
        match_.lay(seat_, source, pile);
        // Having laid, the opponent is quicker to lay again.
        eHeadTimer.setInterval(host::CInt(PlayInterval / 2.0));
    }
}

void ComputerSide::contestOpened() {
    // The hit pace is worked out from Quickness as the contest opens.
    HitTimer.setInterval(FoeHitInterval(Quickness));
    HitTimer.setEnabled(true);
}

void ComputerSide::HitTimer_Timer() {
    match_.hit(seat_);
}

void ComputerSide::contestEnded(Seat, int) {
    // Hits stop whoever won.
    HitTimer.setEnabled(false);
}
