// The first castle's map.
#include "campaign/new_map_form.h"

#include "app/modes.h"
#include "app/shared_procedures.h"
#include "app/state.h"
#include "app/wait.h"
#include "campaign/after_duel.h"
#include "campaign/roster.h"
#include "campaign/stage_cast.h"
#include "campaign/stages.h"
#include "look/look.h"
#include "look/picture_label.h"
#include "media/data_files.h"
#include "media/pictures.h"
#include "media/sheet_layout.h"
#include "platform/random.h"
#include "platform/rounding.h"
#include "platform/timer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace {
constexpr int kWidth = 624, kHeight = 416;  // the map picture
// Each face is 85 by 100 pixels at y 300. The highlight frame is kFrameMargin larger on every
// side, which makes it 93 by 108.
constexpr int kFaceTop = 300, kFaceWidth = 85, kFaceHeight = 100, kFrameMargin = 4;
constexpr int kButtonTop = 268;
// The roulette's tick while it spins freely: one move every 200 ms.
constexpr int kRouletteMs = 200;
constexpr int32_t kBriefingPauseMs = 100, kShowPauseMs = 500, kClearPauseMs = 2000, kOverPauseMs = 2000;
constexpr int32_t kStopPauseMs = 200, kChosenPauseMs = 1000;
constexpr int16_t kLastCountedStage = 8;  // from here on a win clears the stage, points or not
// Effect numbers given to PlayEffect: the click of each roulette move, and the sound of the
// opponent being chosen.
constexpr int32_t kRouletteClick = 12, kChosenSound = 13;
// The score plate. PointCaption, PointLabel, RestCaption and RestLabel are all placed relative to
// its corner.
const QRect kHud(436, 186, 180, 66);
const QColor kYellow(255, 255, 0), kOlive(128, 128, 0), kRed(255, 0, 0);
}  // namespace

NewMapForm::NewMapForm() {
    setWindowTitle(QStringLiteral("願蛇羅"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kWidth, kHeight);

    // The black copy sits 2 pixels right of and below the front copy, so it shows as a shadow.
    Heading[0] =
        MapLabel(this, QRect(170, 14, 280, 36), MapMincho(26, true), Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    Heading[1] = MapLabel(this, QRect(168, 12, 280, 36), MapMincho(26, true), QColor(255, 248, 226),
                          Qt::AlignLeft | Qt::AlignVCenter);
    GroupTitle = MapLabel(this, QRect(12, kButtonTop, 190, 26), MapMincho(18, true), QColor(236, 200, 96),
                          Qt::AlignLeft | Qt::AlignVCenter);
    NameLabel = MapLabel(this, QRect(204, kButtonTop, 150, 26), MapGothic(15, true), Qt::white, Qt::AlignCenter);
    PointCaption = MapLabel(this, QRect(kHud.x() + 10, kHud.y() + 6, 90, 24), MapGothic(13, true), QColor(236, 200, 96),
                            Qt::AlignLeft | Qt::AlignVCenter);
    PointCaption->setText(QStringLiteral("得点"));
    PointLabel = MapLabel(this, QRect(kHud.x() + 60, kHud.y() + 6, 110, 24), MapGothic(18, true), Qt::white,
                          Qt::AlignRight | Qt::AlignVCenter);
    RestCaption = MapLabel(this, QRect(kHud.x() + 10, kHud.y() + 36, 100, 24), MapGothic(13, true),
                           QColor(236, 200, 96), Qt::AlignLeft | Qt::AlignVCenter);
    RestCaption->setText(QStringLiteral("クリヤーまで"));
    RestLabel = MapLabel(this, QRect(kHud.x() + 96, kHud.y() + 36, 74, 24), MapGothic(16, true), kYellow,
                         Qt::AlignRight | Qt::AlignVCenter);
    // Faces scale their pictures to 85 by 100 and let clicks through. Each one is moved into place
    // later by ShowFaces.
    for (QLabel*& f : Face) {
        f = new PictureLabel(this);
        f->setGeometry(0, kFaceTop, kFaceWidth, kFaceHeight);
        f->setScaledContents(true);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Frame = new HighlightFrame(this);
    Frame->setGeometry(0, kFaceTop - kFrameMargin, kFaceWidth + 2 * kFrameMargin, kFaceHeight + 2 * kFrameMargin);

    // The interval is set, and the timer kept off, in Form_Load.
    Timer1 = new host::Timer(this, 0, [this] { Timer1_Timer(); });
}

void NewMapForm::Form_Load() {
    // The map works on its own copy of the run and hands it back through campaign::WriteBack.
    state = campaign::FromShared();
    SetMenu(kMenuMaps);
    CenterInHost();
    LoadAtScreenDensity(background_, backgroundRatio_, DataFileName("Data", 3));
    const QPixmap sheet = LoadPicture(DataFileName("Data", 4));
    // The buttons are built from the sheet loaded just above. Stop and Save share one place: Save
    // is shown only with Start and Quit, and Stop only while the roulette spins, so the two never
    // show together.
    StartButton = new MapButton(this, sheet, Sheet4::Start, 358, kButtonTop);
    StopButton = new MapButton(this, sheet, Sheet4::Stop, 446, kButtonTop);
    SaveButton = new MapButton(this, sheet, Sheet4::Save, 446, kButtonTop);
    QuitButton = new MapButton(this, sheet, Sheet4::Quit, 534, kButtonTop);
    connect(StartButton, &MapButton::clicked, this, [this] { StartButton_Click(); });
    connect(StopButton, &MapButton::clicked, this, [this] { StopButton_Click(); });
    connect(SaveButton, &MapButton::clicked, this, [this] { SaveButton_Click(); });
    connect(QuitButton, &MapButton::clicked, this, [this] { QuitButton_Click(); });
    look::keys::SetCancel(*QuitButton);

    // Labels and faces start empty; Startup fills them once the briefing is over.
    for (QLabel* l : {Heading[0], Heading[1], GroupTitle, NameLabel, PointLabel, RestLabel}) l->clear();
    PointCaption->hide();
    RestCaption->hide();
    for (QLabel* f : Face) f->hide();
    Timer1->setInterval(kRouletteMs);
    Timer1->setEnabled(false);
}

void NewMapForm::Form_Unload(bool&) {
    // Stopping the timer keeps a roulette tick from moving the frame on an unloaded map.
    Timer1->setEnabled(false);
    StopMusic(campaign::kMapMusic);
}

int32_t NewMapForm::GetClearPoint(int16_t level, int32_t stage) const {
    return campaign::GetClearPoint(level, stage);
}

QString NewMapForm::GetPlaceName(int32_t stage) const {
    return QString::fromUtf8(campaign::GetPlaceName(stage));
}

void NewMapForm::Startup() {
    for (QLabel* h : Heading) h->setText(GetPlaceName(state.stage));
    // From kLastCountedStage on, nothing counts toward a clear, so the rest label shows "unknow"
    // in olive and is never updated.
    if (state.stage < kLastCountedStage) {
        SetLabelColour(RestLabel, kYellow);
    } else {
        SetLabelColour(RestLabel, kOlive);
        RestLabel->setText(QStringLiteral("unknow"));
    }

    if (!state.briefing) {
        // The briefing plays once per stage. The flag is set after it, so the Startup that follows
        // a duel on the same stage skips it.
        if (const auto b = campaign::StageBriefing(state.stage))
            MesBox(b->face, campaign::BriefingSpeakerLine(state.stage), QString::fromUtf8(b->text), false, false);
        // The message box lets events run, so the map may have been closed meanwhile; in that case
        // nothing more is done. The same check follows every wait below.
        if (unloaded()) return;
        state.briefing = true;
    }
    if (state.stage == campaign::kPassageStage) {
        // The Super Demon King has spoken his last; the new castle's story
        // takes over from here. Stage 10 has nobody to meet, so the map goes
        // on even when his words were already heard.
        TotalPoint = state.points;
        Unload();
        ShowNewOpening();
        return;
    }
    WaitMs(kBriefingPauseMs);
    if (unloaded()) return;

    SetGroup();
    ShowFaces();
    PointLabel->setText(QString::number(state.points));
    if (state.stage < kLastCountedStage)
        RestLabel->setText(QString::number(GetClearPoint(state.level, state.stage) - state.points));
    PointCaption->show();
    RestCaption->show();
    PointLabel->show();
    RestLabel->show();
    // hud_ and update() let paintEvent draw the plate under the labels just shown.
    hud_ = true;
    update();
    WaitMs(kShowPauseMs);
    if (unloaded()) return;

    // The map follows a won duel: count the points up and see whether the
    // stage is cleared. After a load or a new game BriefingDone is still false.
    if (state.won && BriefingDone) {
        const int32_t clear = GetClearPoint(state.level, state.stage);
        // Example: with clear 3000, points 2450 and gained 700, the rest counts down to 10 at
        // 2990. At 3000 it turns into a red "Clear!!", which stays while the count goes on to
        // 3150.
        CountUp(state.points, state.gained, [this, clear](int32_t v) {
            PointLabel->setText(QString::number(v));
            if (state.stage >= kLastCountedStage) return;
            if (clear > v) {
                RestLabel->setText(QString::number(clear - v));
            } else {
                SetLabelColour(RestLabel, kRed);
                RestLabel->setText(QStringLiteral("Clear!!"));
            }
        });
        if (unloaded()) return;
        // The labels only showed the count. state.CountUp then settles it in the run before
        // Cleared is checked against the clear point.
        state.CountUp();
        if (state.Cleared(clear)) {
            state.NextStage();
            WaitMs(kClearPauseMs);
            if (unloaded()) return;
            GroupTitle->clear();
            NameLabel->clear();
            RestLabel->clear();
            for (QLabel* f : Face) f->hide();
            Frame->hide();
            // A fresh Startup builds the next stage and may brief, count or end in its turn. This
            // call returns right after, so nothing acts on the old stage.
            Startup();
            return;
        }
    }

    if (!AnyLeft()) {
        WaitMs(kOverPauseMs);
        if (unloaded()) return;
        Unload();
        ShowGameOver();
        return;
    }

    // The run is written back before any button is offered, so it holds the settled points and the
    // current stage.
    campaign::WriteBack(state, true);
    StartButton->show();
    QuitButton->show();
    SaveButton->show();
    // Start has the focus, so Enter starts the roulette as any key does.
    look::keys::Offer(*StartButton);
    PlayMusic(campaign::kMapMusic);
}

void NewMapForm::SetGroup() {
    // Names are blanked first, so a smaller group leaves none of the previous group's names
    // behind.
    names.fill(QString());
    const auto g = campaign::FirstCastleGroup(state.stage);
    if (!g) {
        // No group on this stage: nobody is left to meet.
        count = 0;
        GroupTitle->clear();
        return;
    }
    GroupTitle->setText(QString::fromUtf8(g->title));
    // count also bounds the indexes into names, Face and state.left, which hold seven entries
    // each.
    count = g->count;
    firstFace = g->firstFace;
    leftEdge = g->leftEdge;
    for (int i = 0; i < count; ++i) names[static_cast<size_t>(i)] = campaign::OpponentName(state.stage, i);
}

void NewMapForm::ShowFaces() {
    for (int i = 0; i < static_cast<int>(Face.size()); ++i) {
        QLabel* f = Face[static_cast<size_t>(i)];
        if (i >= count) {
            f->hide();
            continue;
        }
        // Faces are kFaceStep apart, starting from the group's left edge. Face i shows picture
        // firstFace + i.
        f->move(leftEdge + campaign::kFaceStep * i, kFaceTop);
        QPixmap face = FacePicture(firstFace + i);
        // An opponent already met is shown at half brightness.
        if (!state.left[static_cast<size_t>(i)]) face = DarkenedFace(face);
        f->setPixmap(face);
        f->setAccessibleName(names[static_cast<size_t>(i)]);
        f->show();
    }
    // Raised so the frame is drawn over the faces it moves across.
    Frame->raise();
}

bool NewMapForm::AnyLeft() const {
    return !state.GameOver(count);
}

void NewMapForm::PointAt(int16_t pos) {
    position = pos;
    // The frame sits kFrameMargin left of and above the face, so it surrounds it.
    Frame->move(leftEdge + campaign::kFaceStep * pos - kFrameMargin, kFaceTop - kFrameMargin);
    Frame->show();
    NameLabel->setText(names[static_cast<size_t>(pos)]);
}

void NewMapForm::Advance() {
    if (count <= 0) return;
    // Bounded by the group's size: a group with nobody left never spins forever.
    int16_t p = position;
    for (int step = 0; step < count; ++step) {
        p = static_cast<int16_t>((p + 1) % count);
        if (state.left[static_cast<size_t>(p)]) break;
    }
    PointAt(p);
}

void NewMapForm::StartButton_Click() {
    // position ends on the last opponent still left.
    int left = 0;
    for (int16_t i = 0; i < count; ++i) {
        if (!state.left[static_cast<size_t>(i)]) continue;
        ++left;
        position = i;
    }
    StartButton->hide();
    QuitButton->hide();
    SaveButton->hide();
    // A single remaining opponent is chosen at once, without the roulette. With more than one,
    // Stop is offered and the timer turns the highlight until Stop is pressed.
    if (left == 1) {
        PointAt(position);
        PlayEffect(kChosenSound);
        EndFolder();
    } else if (left > 1) {
        StopButton->show();
        look::keys::Offer(*StopButton);
        Timer1->setEnabled(true);
    }
}

void NewMapForm::Timer1_Timer() {
    Advance();
    PlayEffect(kRouletteClick);
}

void NewMapForm::StopButton_Click() {
    StopButton->hide();
    Timer1->setEnabled(false);
    WaitMs(kStopPauseMs);
    if (unloaded()) return;
    // With Rnd from 0 up to just below 1, this gives 5 to 10 steps.
    const int steps = static_cast<int>(std::floor(host::Rnd() * 6 + 5));
    for (int s = 1; s <= steps; ++s) {
        Advance();
        PlayEffect(kRouletteClick);
        // The roulette slows down: the last step always waits a full second.
        WaitMs(host::CLng(static_cast<double>(s) * 800 / steps + 200));
        if (unloaded()) return;
    }
    // One more move after the slow-down lands the choice, so the roulette makes steps + 1 moves in
    // all.
    Advance();
    PlayEffect(kChosenSound);
    EndFolder();
}

void NewMapForm::EndFolder() {
    WaitMs(kChosenPauseMs);
    if (unloaded()) return;
    GameMode = kFirstCastleMode;
    // The opponent is marked as met before the run is written back, so the written run already has
    // it darkened.
    state.left[static_cast<size_t>(position)] = false;
    campaign::WriteBack(state, true);
    // FoeIndex, FoeBase and FoeName tell the rest of the program who is being fought.
    FoeIndex = position;
    FoeBase = firstFace;
    FoeName = names[static_cast<size_t>(position)];

    // Everything the duel needs is copied out before Unload and used only from these copies
    // afterwards.
    const int16_t face = static_cast<int16_t>(firstFace + position);
    const QString name = FoeName;
    const int16_t level = state.level, stage = state.stage;
    const int32_t pos = position;
    // Only the counted stages show the opponent's opening line.
    if (stage < kLastCountedStage) MesBox(face, name, FoeLine(face, 0), false, false);
    Unload();
    const campaign::Strength s = campaign::HandOverStrength(level, stage, pos);
    // Records the mode, the stage and this castle's after-duel handler for when the duel ends.
    DuelOpenedBy = DuelOpener{GameMode, stage, campaign::FirstCastleDuelEnd};
    StartDuel(name, face, s.x, s.y, s.z, campaign::DuelMusicFor(stage));
}

void NewMapForm::SaveButton_Click() {
    AskAndSaveRun();
}

void NewMapForm::QuitButton_Click() {
    if (!AskQuitRun()) return;
    Unload();
    ShowTitle();
}

void NewMapForm::Form_KeyDown() {
    // Any key presses whichever of Start and Stop is shown. During the slow-down and the pause
    // before the duel neither is shown, and the key does nothing.
    if (StartButton->isVisible())
        StartButton_Click();
    else if (StopButton->isVisible())
        StopButton_Click();
}

void NewMapForm::keyPressEvent(QKeyEvent* e) {
    // A held key repeats; only the first press works a button, so holding the
    // key that started the roulette does not stop it at once.
    if (e->isAutoRepeat()) return;
    if (MapOptionKey(*this, e, *QuitButton)) return;
    // Keys that IsAnyKey rejects go on to GameForm's handling.
    if (!look::keys::IsAnyKey(*e)) return GameForm::keyPressEvent(e);
    Form_KeyDown();
}

void NewMapForm::paintEvent(QPaintEvent*) {
    // Checked on every paint; backgroundRatio_ holds the density the picture was loaded at.
    LoadAtScreenDensity(background_, backgroundRatio_, DataFileName("Data", 3));
    QPainter p(this);
    // Without the picture, a plain dark fill keeps the map drawable.
    if (background_.isNull())
        p.fillRect(rect(), QColor(24, 30, 52));
    else
        p.drawPixmap(0, 0, background_);
    if (hud_) {
        // A dark plate under the score so it reads over the fields of the map.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(214, 176, 84), 1.5));
        p.setBrush(QColor(12, 16, 34, 200));
        // Inset by half a pixel so the 1.5-pixel antialiased border stays inside the plate's
        // rectangle. Alpha 200 lets a little of the map show through.
        p.drawRoundedRect(QRectF(kHud).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
}

void ShowNewMap() {
    NewMapForm& map = Forms::Get<NewMapForm>();
    map.Show();
    // Startup runs after Show, with the map on screen. This function returns only when Startup has
    // ended, whether by offering buttons, going on to another window or finding the map unloaded.
    map.Startup();
}
