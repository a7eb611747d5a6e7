// The match's life: the deal, the countdown, the moves, the redraw, the stall
// watch and re-deal, the contest, the end and the score.
#include "duel/match.h"

#include "app/shared_procedures.h"
#include "duel/battle_rules.h"
#include "duel/replay_record.h"
#include "duel/result_rules.h"
#include "platform/random.h"

// Each tick goes through RecordedTick under the number that numberTimer files below, so timer(n)
// finds the timer.
Match::Match(QObject* owner)
    : QObject(owner),
      StartTimer(this, DuelTiming::kStart, RecordedTick(0, [this] { StartTimer_Timer(); })),
      CardSetTimer(this, DuelTiming::kCardSet, RecordedTick(3, [this] { CardSetTimer_Timer(); })),
      AgainTimer(this, DuelTiming::kStall, RecordedTick(6, [this] { AgainTimer_Timer(); })),
      BatTimer(this, DuelTiming::kBatFirst, RecordedTick(7, [this] { BatTimer_Timer(); })),
      EndTimer(this, DuelTiming::kEnd, RecordedTick(9, [this] { EndTimer_Timer(); })) {
    numberTimer(0, &StartTimer);
    numberTimer(3, &CardSetTimer);
    numberTimer(6, &AgainTimer);
    numberTimer(7, &BatTimer);
    numberTimer(9, &EndTimer);
}

void Match::numberTimer(int n, host::Timer* t) {
    // Numbers outside 0..9 are dropped without a word; one number may hold several timers.
    if (n >= 0 && n < static_cast<int>(numbered_.size())) numbered_[static_cast<size_t>(n)].push_back(t);
}

// Returns the first counting timer of the number, else the first one filed, else null.
host::Timer* Match::timer(int n) const {
    if (n < 0 || n >= static_cast<int>(numbered_.size())) return nullptr;
    const auto& ts = numbered_[static_cast<size_t>(n)];
    for (host::Timer* t : ts)
        if (t->counting()) return t;
    return ts.empty() ? nullptr : ts.front();
}

std::vector<host::Timer*> Match::numberedTimers() const {
    std::vector<host::Timer*> all;
    for (const auto& ts : numbered_) all.insert(all.end(), ts.begin(), ts.end());
    return all;
}

void Match::setStage(MatchStage s) {
    stage_ = s;
    tell([s](MatchWatcher& w) { w.stageChanged(s); });
}

void Match::banner(const char* shadow, const char* front) {
    // Converted once and shared by every watcher.
    const QString a = QString::fromUtf8(shadow), b = QString::fromUtf8(front);
    tell([&](MatchWatcher& w) { w.banner(a, b); });
}

// The first StartTimer tick comes kStart after this; EndTimer is stopped in case a finished match
// left it on.
void Match::Begin(const FoeParams& strength) {
    strength_ = strength;
    KeyPlayOn = false;
    BattleOn = false;
    StartStep = 0;
    setStage(MatchStage::Countdown);
    StartTimer.setEnabled(true);
    EndTimer.setEnabled(false);
    Deal();
}

void Match::Deal() {
    ShafleCard();
    // Slot and Shown are cleared together so that no redraw is pending for an empty table.
    Slot.fill(0);
    Shown.fill(0);
    FoeCount = 26;
    MyCount = 26;
    SetSlot(kLeftPile, AddCard());
    SetSlot(kRightPile, eAddCard());
}

void Match::ShafleCard() {
    MyDeck.fill(0);
    FoeDeck.fill(0);
    host::Randomize();
    ShuffleInto(FoeDeck, 27);
    // Reseeding within the same millisecond still gives the near deck its
    // own order: the generator mixes in how many reseeds came before.
    host::Randomize();
    ShuffleInto(MyDeck, 1);
}

CardValue Match::AddCard() {
    const CardValue v = DrawCard(MyDeck, MyCount, MyGauge);
    tell([this](MatchWatcher& w) { w.deckChanged(Seat::Near, MyGauge); });
    return v;
}

CardValue Match::eAddCard() {
    const CardValue v = DrawCard(FoeDeck, FoeCount, FoeGauge);
    tell([this](MatchWatcher& w) { w.deckChanged(Seat::Far, FoeGauge); });
    return v;
}

// Every write re-arms the redraw, so CardSetTimer counts only while Slot and Shown differ.
void Match::SetSlot(int i, CardValue v) {
    Slot[static_cast<size_t>(i)] = v;
    ArmRedraw();
}

// The redraw runs on the shortest interval there is, yet it only has work
// when a card changed: the timer is armed while the duel has it switched on
// and the table differs from the picture, and rests otherwise.
void Match::SetCardSetTimer(bool on) {
    CardSetOn = on;
    ArmRedraw();
}

void Match::ArmRedraw() {
    CardSetTimer.setEnabled(CardSetOn && Slot != Shown);
}

// Places 1 to 10 are compared. Each changed card goes to the watchers and into Shown, so the
// closing ArmRedraw finds them equal and stops the timer.
void Match::CardSetTimer_Timer() {
    for (int i = 1; i <= 10; ++i) {
        const auto k = static_cast<size_t>(i);
        if (Slot[k] == Shown[k]) continue;
        const CardValue v = Slot[k];
        tell([i, v](MatchWatcher& w) { w.placeShown(i, v); });
        Shown[k] = v;
    }
    ArmRedraw();
}

void Match::showTemper(Seat s, const Temper& t) {
    tell([s, &t](MatchWatcher& w) { w.temperShown(s, t); });
}

void Match::PlayWave(uint8_t code) {
    static constexpr int kFiles[] = {0, 1, 3, 9};  // MoveSound, RefuseSound, ContestSound
    // Codes 1..3 map through kFiles. Any other code plays nothing but still runs the end check and
    // resets the stall count, as every move does.
    if (code >= 1 && code <= 3) PlayEffect(kFiles[code]);
    EndCcheck();
    StallCount = 1;
}

// Play runs: the redraw, the sides and the stall watch. Every stop and
// resumption of play (the start, a re-deal's end, a contest, the result)
// switches this one group.
void Match::PlayRun(bool on) {
    SetCardSetTimer(on);
    tell([on](MatchWatcher& w) { w.playRunning(on); });
    AgainTimer.setEnabled(on);
}

void Match::StartTimer_Timer() {
    const int16_t s = StartStep;
    // StartStep stops at 4, so ticks after play begins fall to default and do nothing.
    if (StartStep < 4) ++StartStep;
    switch (s) {
        case 0:
            banner("OnYourMark", "OnYourMark");
            PlayEffect(10);
            break;
        case 1:
            banner("GetSet", "GetSet");
            PlayEffect(4);
            break;
        case 2:
            banner("Go!!", "Go!!");
            PlayEffect(6);
            // Score measures the elapsed time from here.
            StartTime = DuelClock();
            tell([](MatchWatcher& w) { w.clockRunning(true); });
            break;
        case 3:
            setStage(MatchStage::Play);
            PlayRun(true);
            StallCount = 1;
            KeyPlayOn = true;
            break;
        default:
            break;
    }
}

bool Match::draw(Seat s, int place) {
    // The seat must own the place, the place must show empty, and the seat must hold at least two
    // cards; the card comes from the seat's own deck.
    if (!IsSeatPlace(s, place) || shown(place) != 0 || count(s) < 2) return false;
    SetSlot(place, s == Seat::Near ? AddCard() : eAddCard());
    PlayWave(MoveSound);
    return true;
}

bool Match::merge(Seat s, int from, int onto) {
    if (!IsSeatPlace(s, from) || !IsSeatPlace(s, onto) || from == onto) return false;
    // A refused merge still goes through PlayWave and its end check.
    if (!SameRank(slot(onto), slot(from))) {
        PlayWave(RefuseSound);
        tell([s, from](MatchWatcher& w) { w.refused(s, from); });
        return false;
    }
    // The card is copied before its place is emptied; in the other order, `onto` would get 0.
    SetSlot(onto, slot(from));
    SetSlot(from, 0);
    PlayWave(MoveSound);
    return true;
}

bool Match::lay(Seat s, int from, int pile) {
    if (!IsSeatPlace(s, from) || !IsPile(pile)) return false;
    if (!CanMove(slot(pile), slot(from))) {
        PlayWave(RefuseSound);
        tell([s, from](MatchWatcher& w) { w.refused(s, from); });
        return false;
    }
    // Only the near side's lay can be contested; the far side's lay lands at once.
    if (s == Seat::Near) {
        CardBat(from, pile);
    } else {
        SetSlot(pile, slot(from));
        SetSlot(from, 0);
    }
    PlayWave(MoveSound);
    return true;
}

void Match::AgainTimer_Timer() {
    ++StallCount;
    // Each tick adds one, and every move resets the count to 1 through PlayWave, so StallWatch
    // sees the time since the last move.
    switch (StallWatch(StallCount, Slot, MyCount, FoeCount)) {
        case StallAction::Reset:
            StallCount = 1;
            break;
        case StallAction::ReDeal:
            ReDeal();
            break;
        case StallAction::Resume:
            Resume();
            break;
        case StallAction::Wait:
            break;
    }
}

// AgainTimer keeps running through a re-deal, and it is the stall watch's Resume that restarts
// play.
void Match::ReDeal() {
    setStage(MatchStage::ReDeal);
    SetCardSetTimer(false);
    tell([](MatchWatcher& w) { w.playRunning(false); });
    KeyPlayOn = false;
    host::Randomize();
    // An exhausted deck turns a random card of its colour, which may repeat one seen before.
    CardValue m = AddCard();
    if (m == 0) m = static_cast<CardValue>(Draw(26));
    CardValue d = eAddCard();
    if (d == 0) d = static_cast<CardValue>(Draw(26) + 26);
    SetSlot(kLeftPile, m);
    SetSlot(kRightPile, d);
    // The stall watch counts on from kReDealCount rather than 1.
    StallCount = kReDealCount;
    banner("Go!!", "Go!!");
    PlayEffect(6);
    EndCcheck();
}

void Match::Resume() {
    setStage(MatchStage::Play);
    PlayRun(true);
    StallCount = 1;
    KeyPlayOn = true;
}

void Match::CardBat(int src, int dst) {
    host::Randomize();
    const float x = static_cast<float>(host::Rnd()) * 10.0f + 1.0f;
    // Only a contested lay looks for a far place to contest pile dst; 0 means the lay goes through
    // at once.
    const int foe = LayIsContested(x) ? ContestingFoePlace(Slot, dst) : 0;
    if (foe == 0) {
        SetSlot(dst, slot(src));
        SetSlot(src, 0);
        return;
    }
    // The near card stays in its place until the contest is decided.
    BattlePile = static_cast<int16_t>(dst);
    BattleMine = static_cast<int16_t>(src);
    BattleFoe = static_cast<int16_t>(foe);
    ContestStart();
}

void Match::ContestStart() {
    setStage(MatchStage::Contest);
    PlayRun(false);
    // Hits are ignored until BatTimer announces the contest.
    BattleOn = false;
    KeyPlayOn = false;
    BattlePhase = 0;
    BatTimer.setInterval(DuelTiming::kBatAnnounce);
    BatTimer.setEnabled(true);
}

// The contest's own timer only announces it; the hits come from the sides.
void Match::BatTimer_Timer() {
    // A tick after the contest opened does nothing; BattlePhase 1 marks an opened contest.
    if (BattlePhase != 0) return;
    MyHits = 0;
    FoeHits = 0;
    BatTimer.setEnabled(false);
    tell([](MatchWatcher& w) { w.contestOpened(); });
    BattleOn = true;
    BattlePhase = 1;
    // Through PlayWave this also resets the stall count and runs the end check.
    PlayWave(ContestSound);
}

void Match::hit(Seat s) {
    if (!BattleOn) return;
    int16_t& hits = s == Seat::Near ? MyHits : FoeHits;
    ++hits;
    tell([this](MatchWatcher& w) { w.contestHits(MyHits, FoeHits); });
    // The first seat to reach kContestHits wins. BattleOn is cleared first, so later hits from
    // either side are dropped.
    if (hits >= kContestHits) {
        BattleOn = false;
        BatEnd(s == Seat::Near);
    }
}

void Match::BatEnd(bool nearWon) {
    const int mine = BattleMine;
    tell([nearWon, mine](MatchWatcher& w) { w.contestEnded(nearWon ? Seat::Near : Seat::Far, mine); });
    if (nearWon) {
        // If the near side won, its waiting card goes onto the pile. If it lost, the far card goes
        // there and its place empties.
        SetSlot(BattlePile, slot(BattleMine));
        SetSlot(BattleMine, 0);
    } else {
        // The near card is still in its place and may be laid again.
        SetSlot(BattlePile, slot(BattleFoe));
        SetSlot(BattleFoe, 0);
    }
    setStage(MatchStage::Play);
    // If the match ended, play stays stopped, since EndCcheck has already stopped it.
    if (!EndCcheck()) {
        PlayRun(true);
        BattleOn = false;
        KeyPlayOn = true;
        StallCount = 1;
    }
}

// Returns true once the match is over. It sets Won, stops play and the clock, shows the banner and
// starts EndTimer, and callers skip resuming play.
bool Match::EndCcheck() {
    const Finish finish = CheckFinish(Slot, MyCount, FoeCount);
    if (finish == Finish::None) return false;
    Won = finish == Finish::PlayerWon;
    KeyPlayOn = false;
    setStage(MatchStage::Over);
    PlayRun(false);
    tell([](MatchWatcher& w) { w.clockRunning(false); });  // the clock stops where the match ended
    if (Won) {
        banner("You Win !!", "You Win !!");
        PlayEffect(14);
    } else {
        banner("You Lose.. ", "You Lose..");
        PlayEffect(7);
    }
    EndTimer.setEnabled(true);
    return true;
}

// Runs once: closed is told kEnd after the result.
void Match::EndTimer_Timer() {
    EndTimer.setEnabled(false);
    tell([](MatchWatcher& w) { w.closed(); });
}

int32_t Match::Score() {
    // DuelClock is read on each call, so a later call counts more elapsed time.
    const int64_t elapsed = ClockSpan(StartTime, DuelClock());
    return DuelScore(Won, elapsed, strength_, FoeCount, MyCount);
}
