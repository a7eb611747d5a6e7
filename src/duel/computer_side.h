#pragma once
// The computer at the table: its temperament (foe_mind.h) worked out once a
// second, its moves at its own pace, its hits in a contest and the power-up
// of the new castle. Like any side it only sends the match intents and
// watches it.
#include "duel/foe_mind.h"
#include "duel/match.h"
#include "platform/timer.h"

#include <QObject>
#include <cstdint>

class ComputerSide : public QObject, public MatchWatcher {
    Q_OBJECT
public:
    ComputerSide(Match& match, QObject* owner = nullptr);

    // Takes its seat: its three values and whether it may power up (beyond
    // the tenth stage). Its bars, mood and pace are right before play begins.
    void Begin(const FoeParams& params, bool powerUps);

    void eAvTimer_Timer();
    void eHeadTimer_Timer();
    void Timer1_Timer();
    void HitTimer_Timer();
    void AvProgress(int16_t& q, int16_t& a, int16_t& c, int16_t& acc);

    int16_t FoeQuickBase = 0, FoeTemper = 0, FoeSkill = 0;
    int16_t Anger = 0, Quickness = 0, Concentration = 0, Accuracy = 0;
    int16_t PlayInterval = DuelTiming::kFirstPlayInterval;
    bool PowerUp = false;

    // Its state once a second, its moves, the power-up's length and its hits
    // in a contest.
    host::Timer eAvTimer, eHeadTimer, Timer1, HitTimer;

    void playRunning(bool on) override;
    void contestOpened() override;
    void contestEnded(Seat winner, int nearPlace) override;

private:
    Match& match_;
    Seat seat_ = Seat::Far;
    bool powerUps_ = false;
    bool blink_ = false;  // the powered-up mood's colour, red and yellow in turn
    Temper shown_;
};
