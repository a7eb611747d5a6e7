/*
 * Turns one person's key releases, clicks and drops into the match's draw, merge, lay and hit
 * intents for its seat. Keys work in two steps: Key_Out draws into an empty place, picks a card,
 * or merges the picked card, and Key_In lays the picked card on a pile. Mouse calls check the same
 * conditions the match does and return whether it took the intent.
 */
#include "duel/local_side.h"

LocalSide::LocalSide(Match& match, Seat seat) : match_(match), seat_(seat) {
    match.watch(this);
}

void LocalSide::Begin(int16_t device, const std::array<int16_t, 6>& keys) {
    device_ = device;
    keys_ = keys;
    Selected = 0;
    MashKey = 0;
}

void LocalSide::stageChanged(MatchStage s) {
    // Cleared at each contest so that its first released key becomes the one to hammer.
    if (s == MatchStage::Contest) MashKey = 0;
}

void LocalSide::KeyUp(int16_t code) {
    if (device_ != kKeyboardInput) return;
    // Place and pile keys are read only while KeyPlayOn is set.
    if (match_.KeyPlayOn) {
        if (code == keys_[2])
            Key_Out(1);
        else if (code == keys_[3])
            Key_Out(2);
        else if (code == keys_[4])
            Key_Out(3);
        else if (code == keys_[5])
            Key_Out(4);
        else if (code == keys_[0])
            Key_In(kLeftPile);
        else if (code == keys_[1])
            Key_In(kRightPile);
    }
    // For example, releasing A and then B makes A the key, so B is ignored and each later A hits.
    if (match_.BattleOn) {
        // The first key released in a contest is the one to hammer.
        if (MashKey == 0)
            MashKey = code;
        else if (code != MashKey)
            return;
        match_.hit(seat_);
    }
}

void LocalSide::Key_Out(int k) {
    const int place = SeatPlace(seat_, k);
    // Worked out before any branch clears Selected.
    const int picked = Selected == 0 ? 0 : SeatPlace(seat_, Selected);
    // An empty place with two or more cards in hand takes a draw, and any pick is dropped.
    if (match_.shown(place) == 0 && match_.count(seat_) >= 2) {
        match_.draw(seat_, place);
        Selected = 0;
        return;
    }
    if (match_.shown(place) != 0 && Selected == 0) {
        Selected = static_cast<int16_t>(k);
        return;
    }
    if (Selected == 0) return;
    // Pressing the picked place's key again only unpicks it.
    if (Selected != k) match_.merge(seat_, picked, place);
    Selected = 0;
}

void LocalSide::Key_In(int pile) {
    if (Selected != 0) match_.lay(seat_, SeatPlace(seat_, Selected), pile);
    Selected = 0;
}

bool LocalSide::Click(int place) {
    if (device_ != kMouseInput || !IsSeatPlace(seat_, place) || match_.shown(place) != 0 || match_.count(seat_) < 2)
        return false;
    return match_.draw(seat_, place);
}

bool LocalSide::Drop(int target, int source) {
    if (device_ != kMouseInput) return false;
    // A pile target means a lay. Any other target must be an occupied place of this seat other
    // than the source.
    if (IsPile(target)) return IsSeatPlace(seat_, source) && match_.lay(seat_, source, target);
    if (IsSeatPlace(seat_, target) && match_.slot(target) != 0 && source != target)
        return match_.merge(seat_, source, target);
    return false;
}

void LocalSide::ContestClick(int button) {
    if (button == 1 && device_ == kMouseInput && match_.BattleOn) match_.hit(seat_);
}
