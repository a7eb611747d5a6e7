#pragma once
// The match: the table, both decks, the lay rule, merges, the stall watch and
// re-deal, the contest, the end check and the score, with the timers that
// drive them. It draws nothing. Two sides sit at it, the near one (places
// 1..4, the black deck) and the far one (places 7..10, the red deck); each
// only sends intents (draw into a place, merge, lay on a pile, a contest hit)
// and watches. The match does not know what kind of side it has: the
// computer, a person at the keyboard or mouse, or later someone else.
//
// Everyone who follows the match, the window and the sides alike, is a
// MatchWatcher, told of every change at the moment it happens.
#include "duel/cards.h"
#include "duel/foe_mind.h"
#include "platform/timer.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Every interval of the duel, in ms.
namespace DuelTiming {
inline constexpr int32_t kStart = 2000;       // countdown steps
inline constexpr int32_t kBannerFirst = 100;  // the very first banner frame
inline constexpr int32_t kBannerSlide = 10;   // the two copies sliding together
inline constexpr int32_t kBannerFade = 50;    // the white flash fading out
inline constexpr int32_t kClock = 250;
inline constexpr int32_t kCardSet = 1;
inline constexpr int32_t kFoeState = 1000;
inline constexpr int32_t kFoeMoveFirst = 500;
inline constexpr int32_t kStall = 2000;
inline constexpr int32_t kBatFirst = 1500;
inline constexpr int32_t kBatAnnounce = 500;  // "Wait" before the hits count
inline constexpr int32_t kPowerUp = 10000;
inline constexpr int32_t kEnd = 3000;
inline constexpr int16_t kFirstPlayInterval = 300;
// The refused-move rim: on and off this often, this many steps (about half a second).
inline constexpr int32_t kRefuseBlink = 90;
inline constexpr int kRefuseBlinks = 5;
}  // namespace DuelTiming

// Sound effect codes of PlayWave.
inline constexpr uint8_t MoveSound = 1, RefuseSound = 2, ContestSound = 3;

enum class Seat : uint8_t { Near, Far };
inline Seat Other(Seat s) {
    return s == Seat::Near ? Seat::Far : Seat::Near;
}
// A seat's row: place k (1..4) of its own.
inline int SeatPlace(Seat s, int k) {
    return s == Seat::Near ? k : 6 + k;
}
inline bool IsSeatPlace(Seat s, int i) {
    return s == Seat::Near ? IsPlayerPlace(i) : i >= 7 && i <= 10;
}

// What covers the table: the countdown's banner, the table in play, the
// re-deal's banner over it, the contest panel in its place, the result.
enum class MatchStage : uint8_t { Countdown, Play, ReDeal, Contest, Over };

// A side's temperament as it shows it: the mood (UTF-8) in its colour
// (0xBBGGRR), four bars and whether it is powered up.
struct Temper {
    const char* mood = "";
    uint32_t moodBgr = 0xFFFFFF;
    std::array<int16_t, 4> bars{};
    std::array<BarColour, 4> colours{};
    bool powerUp = false;
};

class MatchWatcher {
public:
    virtual ~MatchWatcher() = default;
    virtual void stageChanged(MatchStage) {}
    // A banner starts its animation with these two texts.
    virtual void banner(const QString& /*shadow*/, const QString& /*front*/) {}
    // The clock runs from "Go!!" to the result.
    virtual void clockRunning(bool) {}
    // The redraw shows a place's new card (0: none).
    virtual void placeShown(int /*place*/, CardValue) {}
    virtual void deckChanged(Seat, const Gauge&) {}
    // A side's move at this card was refused.
    virtual void refused(Seat, int /*place*/) {}
    // The sides may move (or must stop).
    virtual void playRunning(bool) {}
    // "Go!!" in a contest: hits count from now.
    virtual void contestOpened() {}
    virtual void contestHits(int16_t /*nearHits*/, int16_t /*farHits*/) {}
    // The contest is decided; the near side's card waited on nearPlace.
    virtual void contestEnded(Seat /*winner*/, int /*nearPlace*/) {}
    virtual void temperShown(Seat, const Temper&) {}
    // Three seconds after the result: the match is over.
    virtual void closed() {}
};

class Match : public QObject {
    Q_OBJECT
public:
    explicit Match(QObject* owner = nullptr);

    void watch(MatchWatcher* w) { watchers_.push_back(w); }
    // Deals and starts the countdown. `strength` is what a win against the
    // far side is worth.
    void Begin(const FoeParams& strength);

    // Intents of the sides. Each returns whether it was taken.
    // A place counts as empty by what is shown on it.
    bool draw(Seat s, int place);
    // Two cards of one rank in a row make one; anything else is refused.
    bool merge(Seat s, int from, int onto);
    // A card one rank away from the pile's goes on it; the near side's lay
    // may be contested by the far side.
    bool lay(Seat s, int from, int pile);
    void hit(Seat s);

    // What the sides and the window read.
    CardValue slot(int i) const { return Slot[static_cast<size_t>(i)]; }
    CardValue shown(int i) const { return Shown[static_cast<size_t>(i)]; }
    const Table& slots() const { return Slot; }
    uint8_t count(Seat s) const { return s == Seat::Near ? MyCount : FoeCount; }
    MatchStage stage() const { return stage_; }
    // Every change of the table goes through here, so the picture follows it.
    void SetSlot(int i, CardValue v);
    // CardSetTimer as the duel switches it; it only wakes while a card changed.
    bool cardSetEnabled() const { return CardSetOn; }
    void SetCardSetTimer(bool on);
    // A side shows its temperament to everyone watching.
    void showTemper(Seat s, const Temper& t);

    void ShafleCard();
    CardValue AddCard();
    CardValue eAddCard();
    void PlayWave(uint8_t code);
    bool EndCcheck();
    // The score of the finished match as its window closes.
    int32_t Score();

    // The duel's recorded timers by the number their ticks are recorded with
    // (0..9); a number may be shared by timers that never count at once.
    void numberTimer(int n, host::Timer* t);
    host::Timer* timer(int n) const;
    std::vector<host::Timer*> numberedTimers() const;

    Deck MyDeck{}, FoeDeck{};
    uint8_t MyCount = 26, FoeCount = 26;
    Gauge MyGauge, FoeGauge;
    int16_t StartStep = 0;
    uint32_t StartTime = 0;
    bool KeyPlayOn = false;
    int16_t StallCount = 0;
    int16_t BattlePhase = 0;
    bool BattleOn = false;
    int16_t MyHits = 0, FoeHits = 0;
    int16_t BattlePile = 0, BattleMine = 0, BattleFoe = 0;
    bool Won = false;

    host::Timer StartTimer, CardSetTimer, AgainTimer, BatTimer, EndTimer;

    void StartTimer_Timer();
    void CardSetTimer_Timer();
    void AgainTimer_Timer();
    void BatTimer_Timer();
    void EndTimer_Timer();

private:
    template <class F>
    void tell(F f) {
        for (MatchWatcher* w : watchers_) f(*w);
    }
    void setStage(MatchStage s);
    void Deal();
    void PlayRun(bool on);
    void ArmRedraw();
    void CardBat(int src, int dst);
    void ContestStart();
    void BatEnd(bool nearWon);
    void ReDeal();
    void Resume();
    void banner(const char* shadow, const char* front);

    std::vector<MatchWatcher*> watchers_;
    std::array<std::vector<host::Timer*>, 10> numbered_{};
    Table Slot{};
    Table Shown{};
    bool CardSetOn = false;
    MatchStage stage_ = MatchStage::Countdown;
    FoeParams strength_;
};
