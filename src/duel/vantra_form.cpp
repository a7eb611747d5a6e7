// The duel window's life: loading, the banner, the clock, the card redraw
// and everything else the match tells it to show.
#include "duel/vantra_form.h"

#include "app/modes.h"
#include "app/shared_procedures.h"
#include "app/state.h"
#include "duel/battle_rules.h"
#include "duel/hand_over.h"
#include "duel/replay_record.h"
#include "duel/result_rules.h"
#include "media/pictures.h"
#include "platform/program_folder.h"
#include "platform/scheduler.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

// Ticks of OpenTimer and Timer2 go through RecordedTick as 1 and 2, and match_.numberTimer gets
// the same numbers. RefuseTimer is neither wrapped nor numbered. match_ is built before foe_ and
// player_, which both take it. BuildControls runs last, so every control pointer is null until
// then.
VantraForm::VantraForm()
    : OpenTimer(this, DuelTiming::kBannerFirst, RecordedTick(1, [this] { OpenTimer_Timer(); })),
      Timer2(this, DuelTiming::kClock, RecordedTick(2, [this] { Timer2_Timer(); })),
      // The refusal blink is only drawn; it plays no part in the duel.
      RefuseTimer(this, DuelTiming::kRefuseBlink, [this] { RefuseTimer_Timer(); }),
      match_(this),
      foe_(match_, this),
      player_(match_, Seat::Near) {
    match_.numberTimer(1, &OpenTimer);
    match_.numberTimer(2, &Timer2);
    match_.watch(this);
    BuildControls();
}

VantraForm::~VantraForm() = default;

// ReplayBeginDuel runs before any Begin call. The match and the computer side get the same
// FoeParams, and the computer side also learns whether the stage is above 10. The clock reads zero
// until Timer2 first ticks.
void VantraForm::Form_Load() {
    ReplayBeginDuel();
    player_.Begin(InputDevice, PlayKeys);
    Shape5->hide();
    SetMenu(kMenuDuel);
    CenterInHost();
    const FoeParams params{DuelParamA, DuelParamB, DuelParamC};
    match_.Begin(params);

    host::ChDirProgram();
    Image4->setPixmap(LoadResPicture(PortraitResource(DuelOpenedBy.stage, DuelOpenedBy.mode, DuelFoeFace)));
    Label1->setText(DuelFoeName);

    foe_.Begin(params, DuelOpenedBy.stage > 10);
    Label11->setText(QStringLiteral("0分00秒"));
    PlayMusic(DuelMusic);
}

// Countdown shows the banner panel alone, and Play shows the table alone. ReDeal raises the banner
// and the cover over the table without hiding it. Contest swaps the table for the contest panel
// and sets the bar to its middle with "Wait" until contestOpened writes "Go!!".
void VantraForm::stageChanged(MatchStage s) {
    switch (s) {
        case MatchStage::Countdown:
            Picture1->hide();
            Picture5->hide();
            Picture4->show();
            Image2->hide();
            break;
        case MatchStage::Play:
            Picture4->hide();
            Picture5->hide();
            Image2->hide();
            Picture1->show();
            break;
        case MatchStage::ReDeal:
            Picture4->show();
            Picture4->raise();
            Image2->show();
            Image2->raise();
            break;
        case MatchStage::Contest:
            Shape3->setShapeWidth(Tw(kContestBarMiddle));
            Label9->setText(QStringLiteral("Wait"));
            Picture5->show();
            Picture1->hide();
            break;
        case MatchStage::Over:
            Picture4->show();
            Picture4->raise();
            Picture1->hide();
            break;
    }
}

namespace {
// Blue, and any value outside the named cases, reaches the return after the switch.
QColor GaugeQColor(GaugeColour c) {
    switch (c) {
        case GaugeColour::Red:
            return BgrColor(0x0000FF);
        case GaugeColour::Yellow:
            return BgrColor(0x00FFFF);
        case GaugeColour::Blue:
            break;
    }
    return BgrColor(0xFF0000);
}

QColor BarQColor(BarColour c) {
    switch (c) {
        case BarColour::Red:
            return BgrColor(0x0000FF);
        case BarColour::Yellow:
            return BgrColor(0x00FFFF);
        case BarColour::Green:
            return BgrColor(0x00FF00);
        case BarColour::Blue:
            break;
    }
    return BgrColor(0xFF0000);
}

// Card faces are decoded once: a duel shows each of them again and again. A
// face at 2x is 100 KB and a long duel shows all 52, so past a dozen and a
// half the faces that no card on the table shows are let go.
constexpr std::ptrdiff_t kKeptFaces = 18;

// A value above 52 reads slot 52, and value 0 is never loaded, so its slot stays null. A change of
// screen ratio empties the whole table. If a missing face comes in while 18 or more are held, each
// face whose data is not shared is dropped first. With 20 held and 15 shared, 5 go and the new
// face makes 16.
const QPixmap& FacePictureOf(CardValue v) {
    static std::array<QPixmap, 53>& faces = *new std::array<QPixmap, 53>;  // kept until the program ends
    static qreal facesDpr = 0;
    // The density the duel is drawn at: its screen's and the screens' size.
    const qreal dpr = ScreenPictureRatio();
    if (dpr != facesDpr) {
        faces.fill(QPixmap());
        facesDpr = dpr;
    }
    QPixmap& p = faces[std::min<size_t>(v, 52)];
    if (p.isNull() && v != 0) {
        const auto kept = std::count_if(faces.begin(), faces.end(), [](const QPixmap& f) { return !f.isNull(); });
        if (kept >= kKeptFaces)
            for (QPixmap& f : faces)
                if (f.isDetached()) f = QPixmap();  // held here alone: no card shows it
        p = CardPicture(v);
    }
    return p;
}
}  // namespace

// The box's height is scaled by gauge.cover out of kGaugeUnits and rounded: half of kGaugeUnits on
// a 200-pixel box gives a 100-pixel cover.
void VantraForm::ShowGauge(Panel* box, ShapeBox* cover, const Gauge& gauge) {
    cover->setShapeHeight(
        static_cast<int>(std::lround(static_cast<double>(box->height()) * gauge.cover / kGaugeUnits)));
    box->setBackColor(GaugeQColor(gauge.colour));
}

void VantraForm::deckChanged(Seat s, const Gauge& g) {
    if (s == Seat::Near)
        ShowGauge(Picture2, Shape1, g);
    else
        ShowGauge(Picture3, Shape2, g);
}

void VantraForm::placeShown(int place, CardValue v) {
    const auto k = static_cast<size_t>(place);
    Image1[k]->setVisible(true);
    Image1[k]->setPicture(FacePictureOf(v));
}

// Text and palette change only when they differ. moodColour_ starts invalid, so the first call
// always sets the palette.
void VantraForm::SetMood(const QString& text, QColor colour) {
    if (Label4->text() != text) Label4->setText(text);
    if (colour != moodColour_) {
        moodColour_ = colour;
        QPalette pal = Label4->palette();
        pal.setColor(QPalette::WindowText, colour);
        Label4->setPalette(pal);
    }
}

// The seat is ignored. Bar i is scaled against BarMaximum(i).
void VantraForm::temperShown(Seat, const Temper& t) {
    Picture1->setBackColor(t.powerUp ? kPowerUpColour : kTableColour);
    SetMood(QString::fromUtf8(t.mood), BgrColor(t.moodBgr));
    for (size_t bar = 0; bar < 4; ++bar)
        Picture6[bar]->setBar(t.bars[bar], BarMaximum(static_cast<int>(bar)), BarQColor(t.colours[bar]));
}

// Frame 0 with the timer on restarts the animation at frame 1 on the next tick, even in
// mid-banner.
void VantraForm::banner(const QString& shadow, const QString& front) {
    Label5->setText(shadow);
    Label6->setText(front);
    BannerFrame = 0;
    OpenTimer.setEnabled(true);
}

// Twips become pixels at 15 to one and are rounded, so -30 twips is -2 pixels. The label moves
// only when its pixel changes.
void VantraForm::PlaceBannerLabel(QLabel* label, int twipsLeft) {
    const int px = static_cast<int>(std::lround(twipsLeft / 15.0));
    if (label->x() != px) label->move(px, 0);
}

void VantraForm::SetLabelColour(QLabel* label, uint32_t bgr) {
    const QColor c = BgrColor(bgr);
    QPalette pal = label->palette();
    if (pal.color(QPalette::WindowText) == c) return;
    pal.setColor(QPalette::WindowText, c);
    label->setPalette(pal);
}

// Frames 2..15 close the gap: 28 twips at frame 2 (2 pixels), 2 twips at frame 15 (0 pixels).
// Frames 17..19 match no case and hold the white shadow. Frames 20..24 step through kFade, and
// frame 25 stops the timer.
void VantraForm::OpenTimer_Timer() {
    const int16_t f = ++BannerFrame;
    if (f == 1) {
        // The two copies start apart and slide together.
        PlaceBannerLabel(Label5, -30);
        PlaceBannerLabel(Label6, 30);
        SetLabelColour(Label5, 0x606060);
        SetLabelColour(Label6, 0x606060);
        Label5->show();
        Label6->show();
        Label6->raise();
        OpenTimer.setInterval(DuelTiming::kBannerSlide);
    } else if (f >= 2 && f <= 15) {
        PlaceBannerLabel(Label5, (f - 16) * 2);
        PlaceBannerLabel(Label6, (16 - f) * 2);
    } else if (f == 16) {
        PlaceBannerLabel(Label5, 0);
        PlaceBannerLabel(Label6, 0);
        Label6->hide();
        SetLabelColour(Label5, 0xFFFFFF);
        OpenTimer.setInterval(DuelTiming::kBannerFade);
    } else if (f >= 20 && f <= 24) {
        static constexpr uint32_t kFade[] = {0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040, 0};
        SetLabelColour(Label5, kFade[f - 20]);
    } else if (f == 25) {
        OpenTimer.setEnabled(false);
    }
}

void VantraForm::clockRunning(bool on) {
    Timer2.setEnabled(on);
}

// The label is written only when the formatted span changes.
void VantraForm::Timer2_Timer() {
    const QString text = QString::fromStdString(ClockText(ClockSpan(match_.StartTime, host::Clock())));
    if (Label11->text() != text) Label11->setText(text);
}

void VantraForm::contestOpened() {
    Label9->setText(QStringLiteral("Go!!"));
}

void VantraForm::contestHits(int16_t nearHits, int16_t farHits) {
    Shape3->setShapeWidth(Tw(PBarShare(nearHits, farHits)));
}

void VantraForm::contestEnded(Seat winner, int nearPlace) {
    // The player's card is still in its place and may be laid again.
    if (winner != Seat::Near && !player_.keyboard()) Image1[static_cast<size_t>(nearPlace)]->setDraggable(true);
}
