// The new castle's map.
#include "campaign/new_new_map.h"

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

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kWidth = 624, kHeight = 416;  // the map picture
// Face pictures are resources numbered from kFirstPortrait; an opponent with face 2 shows resource
// 65.
constexpr int kFirstPortrait = 63;
const QRect kFaceRect(270, 292, 85, 100);
constexpr int kButtonTop = 370;
constexpr int32_t kShowPauseMs = 1000, kNextPauseMs = 2000, kOverPauseMs = 2000, kChosenPauseMs = 1000;
constexpr int32_t kChosenSound = 13;
}  // namespace

NewNewMap::NewNewMap() {
    setWindowTitle(QStringLiteral("新願蛇羅"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kWidth, kHeight);

    TitleLabel = MapLabel(this, QRect(16, 300, 240, 36), MapMincho(24, true), QColor(236, 200, 96),
                          Qt::AlignRight | Qt::AlignVCenter);
    NameLabel =
        MapLabel(this, QRect(16, 340, 240, 28), MapGothic(17, true), Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    // The one face is scaled into kFaceRect, left of the score.
    Face = new PictureLabel(this);
    Face->setGeometry(kFaceRect);
    Face->setScaledContents(true);
    PointCaption = MapLabel(this, QRect(372, 298, 80, 24), MapGothic(14, true), QColor(236, 200, 96),
                            Qt::AlignLeft | Qt::AlignVCenter);
    PointCaption->setText(QStringLiteral("得点"));
    PointLabel =
        MapLabel(this, QRect(372, 322, 232, 34), MapGothic(26, true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
}

void NewNewMap::Form_Load() {
    state = campaign::FromShared();
    SetMenu(kMenuMaps);
    CenterInHost();
    LoadAtScreenDensity(background_, backgroundRatio_, DataFileName("Data", 10));
    const QPixmap sheet = LoadPicture(DataFileName("Data", 4));
    // The buttons are built from the sheet loaded just above. There is no Stop here, since each
    // stage shows one opponent and nothing spins.
    StartButton = new MapButton(this, sheet, Sheet4::Start, 358, kButtonTop);
    SaveButton = new MapButton(this, sheet, Sheet4::Save, 446, kButtonTop);
    QuitButton = new MapButton(this, sheet, Sheet4::Quit, 534, kButtonTop);
    connect(StartButton, &MapButton::clicked, this, [this] { StartButton_Click(); });
    connect(SaveButton, &MapButton::clicked, this, [this] { SaveButton_Click(); });
    connect(QuitButton, &MapButton::clicked, this, [this] { QuitButton_Click(); });
    look::keys::SetCancel(*QuitButton);

    PointLabel->clear();
    TitleLabel->clear();
    NameLabel->clear();
    PointCaption->hide();
}

void NewNewMap::Form_Unload(bool&) {
    StopMusic(campaign::kMapMusic);
}

void NewNewMap::Startup() {
    const auto opponent = campaign::NewCastleOpponent(state.stage);
    if (!opponent) {
        // Past the last opponent: the ending.
        campaign::WriteBack(state, false);
        Unload();
        // Only kEndingStage leads to the ending.
        if (state.stage == campaign::kEndingStage)
            ShowEnding();
        else
            ShowTitle();  // not a stage of this castle: nothing to play here
        return;
    }
    TitleLabel->setText(QString::fromUtf8(opponent->title));
    foeName = campaign::OpponentName(state.stage, 0);
    NameLabel->setText(foeName);
    Face->setAccessibleName(foeName);
    faceResource = static_cast<int16_t>(kFirstPortrait + opponent->face);

    Face->setPixmap(LoadResPicture(faceResource));
    PointLabel->setText(QString::number(state.points));
    PointCaption->show();
    WaitMs(kShowPauseMs);
    if (unloaded()) return;

    // The briefing flag is set only by a finished duel; here it means the
    // result is still to be settled.
    if (state.briefing) {
        // The flag is cleared before settling, so the Startup for the next stage does not settle
        // the same duel again.
        state.briefing = false;
        if (state.won) {
            // Example: 5000 points and a gain of 1200 count up to 6200. That total becomes the
            // run's points, the gain is reset to 0, and the stage moves on by one.
            CountUp(state.points, state.gained, [this](int32_t v) { PointLabel->setText(QString::number(v)); });
            if (unloaded()) return;
            state.points += state.gained;
            state.gained = 0;
            state.stage = static_cast<int16_t>(state.stage + 1);
            WaitMs(kNextPauseMs);
            if (unloaded()) return;
            // A fresh Startup shows the next opponent, and this call ends here.
            Startup();
            return;
        }
        // A lost duel ends the run after a two-second pause.
        WaitMs(kOverPauseMs);
        if (unloaded()) return;
        Unload();
        ShowGameOver();
        return;
    }

    // The run is written back before Start, Save and Quit are offered.
    campaign::WriteBack(state, false);
    StartButton->show();
    QuitButton->show();
    SaveButton->show();
    // Start has the focus, so Enter starts the duel as any key does.
    look::keys::Offer(*StartButton);
    PlayMusic(campaign::kMapMusic);
}

void NewNewMap::StartButton_Click() {
    StartButton->hide();
    QuitButton->hide();
    SaveButton->hide();
    // Together with the pause in EndFolder, the chosen sound comes two seconds before the duel
    // opens.
    PlayEffect(kChosenSound);
    WaitMs(kChosenPauseMs);
    if (unloaded()) return;
    EndFolder();
}

void NewNewMap::EndFolder() {
    WaitMs(kChosenPauseMs);
    if (unloaded()) return;
    GameMode = kNewCastleMode;
    campaign::WriteBack(state, false);
    // Copied before Unload and used after it. Position 0 is the only one on this map.
    const QString name = foeName;
    const int16_t face = faceResource, level = state.level, stage = state.stage;
    Unload();
    const campaign::Strength s = campaign::HandOverStrength(level, stage, 0);
    DuelOpenedBy = DuelOpener{GameMode, stage, campaign::NewCastleDuelEnd};
    StartDuel(name, face, s.x, s.y, s.z, campaign::DuelMusicFor(stage));
}

void NewNewMap::SaveButton_Click() {
    AskAndSaveRun();
}

void NewNewMap::QuitButton_Click() {
    if (!AskQuitRun()) return;
    Unload();
    ShowTitle();
}

void NewNewMap::Form_KeyDown() {
    // Only Start answers any key; once it is hidden, keys do nothing.
    if (StartButton->isVisible()) StartButton_Click();
}

void NewNewMap::keyPressEvent(QKeyEvent* e) {
    // A held key repeats, so only the first press counts. The option keys are handled before the
    // any-key path, so arrows, Tab and Escape never press Start.
    if (e->isAutoRepeat()) return;
    if (MapOptionKey(*this, e, *QuitButton)) return;
    if (!look::keys::IsAnyKey(*e)) return GameForm::keyPressEvent(e);
    Form_KeyDown();
}

void NewNewMap::paintEvent(QPaintEvent*) {
    // As on the first map, the background is checked on every paint, and a dark fill stands in
    // when the picture is missing.
    LoadAtScreenDensity(background_, backgroundRatio_, DataFileName("Data", 10));
    QPainter p(this);
    if (background_.isNull())
        p.fillRect(rect(), QColor(30, 10, 16));
    else
        p.drawPixmap(0, 0, background_);
}

void ShowNewNewMap() {
    NewNewMap& map = Forms::Get<NewNewMap>();
    map.Show();
    // Startup runs once the map is shown; it may settle a duel and move on before any button
    // appears.
    map.Startup();
}
