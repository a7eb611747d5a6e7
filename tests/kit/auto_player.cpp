/*
 * Drives an open VantraForm like a player, from a repeating timer. Each tick reads what the window
 * shows and counts contests and redeals when they begin. During a contest it hits once Label9
 * reads "Go!!". Otherwise, while the play area is up and not paused, it makes at most one card
 * move. Moves are sent through duel_hands, as key releases or as mouse actions depending on the
 * style, and the timer stops itself once the form is gone.
 */
#include "kit/auto_player.h"

#include "app/state.h"
#include "duel/vantra_form.h"
#include "kit/duel_hands.h"

// The timer starts enabled at the think interval, so the first Tick comes thinkMs after
// construction.
AutoPlayer::AutoPlayer(VantraForm& form, Style style)
    : form_(&form), style_(style), timer_(this, style.thinkMs, [this] { Tick(); }) {
    timer_.setEnabled(true);
}

void AutoPlayer::Tick() {
    // Stopping here keeps later ticks off a window that has been unloaded.
    if (!form_ || form_->unloaded()) {
        timer_.setEnabled(false);
        return;
    }
    VantraForm& f = *form_;
    const bool contest = f.Picture5->isVisible();
    // Counting only on the tick where the state turns on means a contest that lasts several ticks
    // is counted once.
    if (contest && !inContest_) ++contestsSeen;
    inContest_ = contest;
    // The play area with Image2 showing is taken as the pause around a redeal, and no cards are
    // played during it.
    const bool pause = f.Picture1->isVisible() && !f.Image2->isHidden();
    if (pause && !inPause_) ++reDealsSeen;
    inPause_ = pause;
    if (f.Picture4->isVisible() && f.Label5->text().startsWith(QStringLiteral("You"))) sawResult = true;

    // During a contest the shorter hit interval is used, so the hit lands soon after "Go!!".
    // Otherwise the tick waits thinkMs between moves.
    timer_.setInterval(contest ? style_.hitMs : style_.thinkMs);
    if (contest) {
        if (f.Label9->text() == QStringLiteral("Go!!")) Hit();
    } else if (f.Picture1->isVisible() && !pause) {
        PlayCards();
    }
}

void AutoPlayer::Hit() {
    if (style_.keyboard)
        duel_hands::ReleaseKey(PlayKeys[0]);
    else
        duel_hands::ClickContest(*form_);
    ++hits;
}

void AutoPlayer::PlayCards() {
    VantraForm& f = *form_;
    // key(k) for slots 1 to 4 releases PlayKeys[k+1], so slot 1 is PlayKeys[2]. pileKey indexes by
    // the pile's offset from kLeftPile.
    auto key = [&](int k) { duel_hands::ReleaseKey(PlayKeys[static_cast<size_t>(k + 1)]); };
    auto pileKey = [&](int p) { duel_hands::ReleaseKey(PlayKeys[static_cast<size_t>(p - kLeftPile)]); };
    // A pick left over from an interrupted move is put back first.
    if (style_.keyboard && f.player().Selected != 0) {
        key(f.player().Selected);
        // Returning here uses up this tick, so the move search waits for the next one.
        return;
    }
    // Two cards of one rank make one: a card less to get rid of.
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) {
            if (a == b || !SameRank(f.match().shown(a), f.match().shown(b))) continue;
            if (style_.keyboard) {
                key(a);
                key(b);
            } else {
                duel_hands::DragCard(f, a, b);
            }
            ++merges;
            return;
        }
    }
    for (int k = 1; k <= 4; ++k) {
        // Each slot is tried on the left pile before the right, and the first card that fits is
        // laid.
        for (int p : {kLeftPile, kRightPile}) {
            if (!CanMove(f.match().shown(p), f.match().shown(k))) continue;
            if (style_.keyboard) {
                key(k);
                pileKey(p);
            } else {
                duel_hands::DragCard(f, k, p);
            }
            ++lays;
            return;
        }
    }
    for (int k = 1; k <= 4; ++k) {
        // A draw goes only into an empty slot, and only while MyCount is at least 2. If nothing
        // fits, the tick makes no move.
        if (f.match().shown(k) == 0 && f.match().MyCount >= 2) {
            if (style_.keyboard)
                key(k);
            else
                duel_hands::ClickCard(f, k);
            ++draws;
            return;
        }
    }
}
