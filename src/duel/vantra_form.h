#pragma once
// The duel window: it draws the match (match.h) and turns the player's keys
// and mouse into intents through the local side. The computer sits at the
// far side of the table. The window keeps nothing of the game but what it
// shows: the pick frame, the card being dragged, the banners, the clock.
#include "app/forms.h"
#include "duel/cards.h"
#include "duel/computer_side.h"
#include "duel/duel_widgets.h"
#include "duel/local_side.h"
#include "duel/match.h"
#include "platform/key_strokes.h"
#include "platform/timer.h"

#include <QLabel>
#include <array>
#include <cstdint>

// The play area's colours: black, and red while the opponent is powered up.
inline const QColor kTableColour = QColor(0, 0, 0);
inline const QColor kPowerUpColour = QColor(0xFF, 0, 0);

class VantraForm : public GameForm, public MatchWatcher {
    Q_OBJECT
public:
    VantraForm();
    ~VantraForm() override;

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // Player input (keys arrive as Windows virtual-key codes).
    void Form_KeyUp(int16_t KeyCode, int16_t Shift);
    void Key_Out(int k);
    void Key_In(int k);
    void Image1_Click(int Index);
    void Image1_DragDrop(int Index, int Source);
    void Picture5_MouseUp(int Button, int Shift, int X, int Y);

    Match& match() { return match_; }
    const Match& match() const { return match_; }
    ComputerSide& foe() { return foe_; }
    LocalSide& player() { return player_; }

    // Timer ticks of the window's own timers.
    void OpenTimer_Timer();
    void Timer2_Timer();

    // A refused move is seen as well as heard: a crimson rim blinks around
    // the card that could not go, on its own timer, and then goes.
    bool refuseMarkShown() const { return refuseMark_ && !refuseMark_->isHidden(); }
    bool refuseFlashing() const { return RefuseTimer.enabled(); }
    QRect refuseMarkGeometry() const { return refuseMark_ ? refuseMark_->geometry() : QRect(); }
    // True while a dragged card follows the pointer.
    bool dragGhostShown() const { return dragGhost_ && !dragGhost_->isHidden(); }
    // Where the held card is drawn, in the play area's pixels.
    QRect dragGhostGeometry() const { return dragGhost_ ? dragGhost_->geometry() : QRect(); }

    // The banner's animation frame.
    int16_t BannerFrame = 0;

    // Controls, by their design names.
    Panel* Picture1 = nullptr;  // play area
    Panel* Picture2 = nullptr;  // player's deck gauge
    Panel* Picture3 = nullptr;  // opponent's deck gauge
    Panel* Picture4 = nullptr;  // banner panel
    Panel* Picture5 = nullptr;  // contest panel
    std::array<BarBox*, 4> Picture6{};
    std::array<CardImage*, 11> Image1{};  // 1..10
    CoverBox* Image2 = nullptr;
    QLabel* Image4 = nullptr;           // portrait
    QLabel* Label1 = nullptr;           // opponent's name
    QLabel* Label4 = nullptr;           // mood
    QLabel* Label5 = nullptr;           // banner shadow
    QLabel* Label6 = nullptr;           // banner front
    QLabel* Label7 = nullptr;           // contest instruction
    std::array<QLabel*, 2> Label8{};    // "You", "Enemy"
    QLabel* Label9 = nullptr;           // contest status
    QLabel* Label11 = nullptr;          // clock
    ShapeBox* Shape1 = nullptr;         // player's gauge cover
    ShapeBox* Shape2 = nullptr;         // opponent's gauge cover
    ShapeBox* Shape3 = nullptr;         // player's share of the contest bar
    ShapeBox* Shape4 = nullptr;         // the contest bar
    ShapeBox* Shape5 = nullptr;         // keyboard cursor
    std::array<ShapeBox*, 4> Shape6{};  // player-row places

    // The ten timers of the duel by the number their ticks are recorded with
    // (0..9: StartTimer to EndTimer); null for any other number.
    host::Timer* duelTimer(int n) { return match_.timer(n); }

    // The banner's frames, the clock and the refusal's blink.
    host::Timer OpenTimer, Timer2, RefuseTimer;

    // What the match tells its window.
    void stageChanged(MatchStage s) override;
    void banner(const QString& shadow, const QString& front) override;
    void clockRunning(bool on) override;
    void placeShown(int place, CardValue v) override;
    void deckChanged(Seat s, const Gauge& g) override;
    void refused(Seat s, int place) override;
    void contestOpened() override;
    void contestHits(int16_t nearHits, int16_t farHits) override;
    void contestEnded(Seat winner, int nearPlace) override;
    void temperShown(Seat s, const Temper& t) override;
    void closed() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void BuildControls();
    void ShowGauge(Panel* box, ShapeBox* cover, const Gauge& gauge);
    void PlaceBannerLabel(QLabel* label, int twipsLeft);
    void SetLabelColour(QLabel* label, uint32_t bgr);
    void SetMood(const QString& text, QColor colour);
    void ShowPick();
    void RefuseTimer_Timer();

    // Dragging a card of the player's row.
    void DragStart(int index, QPoint grabOffset);
    void DragMove(QPointF pos);  // in the window's own pixels
    void DragEnd(QPointF pos);
    int DropTargetAt(QPointF pos) const;

    Match match_;
    ComputerSide foe_;
    LocalSide player_;
    ShapeBox* refuseMark_ = nullptr;
    int refuseBlinks_ = 0;
    host::KeyStrokes strokes_;  // a held key acts once, however it repeats
    QColor moodColour_;
    int dragSource_ = 0;
    QPoint dragOffset_;
    QLabel* dragGhost_ = nullptr;
};
