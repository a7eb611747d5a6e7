#pragma once
// A person at this computer: the six keys or the mouse turned into intents
// for the match. The keyboard picks a card first (the pick frame) and then
// says where it goes; a contest is won by hammering the first key released
// in it. Each device works only while it is the chosen one.
#include "app/modes.h"
#include "duel/match.h"

#include <array>
#include <cstdint>

class LocalSide : public MatchWatcher {
public:
    LocalSide(Match& match, Seat seat);

    // Takes the seat with the chosen device (0 mouse, 1 keyboard) and keys.
    void Begin(int16_t device, const std::array<int16_t, 6>& keys);

    void KeyUp(int16_t code);
    // The four place keys (k 1..4 of the row) and the two pile keys.
    void Key_Out(int k);
    void Key_In(int pile);
    // A click on a place: draws into it. True if a card was drawn.
    bool Click(int place);
    // A card of the row dropped on a place or a pile. True if it left its place.
    bool Drop(int target, int source);
    // A button let go on the contest panel.
    void ContestClick(int button);

    bool keyboard() const { return device_ == kKeyboardInput; }
    Seat seat() const { return seat_; }

    int16_t Selected = 0;  // the picked place, 0 none
    int16_t MashKey = 0;   // the contest's key, 0 until the first one

    void stageChanged(MatchStage s) override;

private:
    Match& match_;
    Seat seat_;
    int16_t device_ = kMouseInput;
    std::array<int16_t, 6> keys_{};
};
