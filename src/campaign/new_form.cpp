// The new-game window.
#include "campaign/new_form.h"

#include "app/shared_procedures.h"
#include "app/state.h"
#include "campaign/campaign_windows.h"
#include "campaign/game_data.h"
#include "campaign/new_game_rules.h"
#include "campaign/panel_look.h"
#include "campaign/run.h"
#include "campaign/sheet_button.h"
#include "campaign/stages.h"
#include "look/look.h"
#include "media/data_files.h"
#include "media/pictures.h"
#include "media/sheet_layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {
// The window has a fixed size. The level row sits at kLevelTop, and the three start buttons start
// at kStartTop, spaced kStartPitch apart.
constexpr int kWidth = 320, kHeight = 282;
constexpr int kLevelTop = 62, kStartTop = 126, kStartPitch = 32;
// OK and Cancel end 16 pixels above the window's bottom edge.
constexpr int kButtonsTop = kHeight - Sheet4::kCellHeight - 16;
}  // namespace

NewForm::NewForm() {
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QStringLiteral("新しくシナリオを始める"));
    Label1 = new QLabel(QStringLiteral("ゲームレベル"), this);
    Label1->setGeometry(20, 36, kWidth - 40, 20);
    panel::StyleLabel(Label1, 13, panel::kGoldLight, true);
    Label2 = new QLabel(QStringLiteral("シナリオ開始場所"), this);
    Label2->setGeometry(20, 100, kWidth - 40, 20);
    panel::StyleLabel(Label2, 13, panel::kGoldLight, true);

    // Centres the row of three level buttons, with 8-pixel gaps between them.
    const int levelsLeft = (kWidth - (3 * Sheet78::kLevelWidth + 2 * 8)) / 2;
    for (int16_t i = 0; i < 3; ++i) {
        auto* b = new SheetButton(this);
        b->setFixedSize(Sheet78::kLevelWidth, Sheet78::kButtonHeight);
        b->move(levelsLeft + i * (Sheet78::kLevelWidth + 8), kLevelTop);
        // i is captured by value, so each button reports its own index, 0 to 2.
        connect(b, &SheetButton::clicked, this, [this, i] { Image1_Click(i); });
        Image1[static_cast<size_t>(i)] = b;
    }
    for (int16_t i = 0; i < 3; ++i) {
        auto* b = new SheetButton(this);
        b->setFixedSize(Sheet78::kStartWidth, Sheet78::kButtonHeight);
        // The start buttons are centred horizontally and stacked one under another.
        b->move((kWidth - Sheet78::kStartWidth) / 2, kStartTop + i * kStartPitch);
        connect(b, &SheetButton::clicked, this, [this, i] { Image2_Click(i); });
        Image2[static_cast<size_t>(i)] = b;
    }
    Image3 = new SheetButton(this);
    // OK ends 8 pixels left of the centre line, and Cancel starts 8 pixels right of it.
    Image3->move(kWidth / 2 - Sheet4::kCellWidth - 8, kButtonsTop);
    connect(Image3, &SheetButton::clicked, this, [this] { Image3_Click(); });
    Image4 = new SheetButton(this);
    Image4->move(kWidth / 2 + 8, kButtonsTop);
    connect(Image4, &SheetButton::clicked, this, [this] { Image4_Click(); });
    look::keys::SetCancel(*Image4);
    // The buttons are pictures: their names are given for screen readers.
    const std::array<const char*, 3> levels{"ノーマル", "ハード", "スーパーハード"};
    for (size_t i = 0; i < Image1.size(); ++i) Image1[i]->setAccessibleName(QString::fromUtf8(levels[i]));
    for (size_t i = 0; i < Image2.size(); ++i) Image2[i]->setAccessibleName(QStringLiteral("開始場所 %1").arg(i + 1));
    Image3->setAccessibleName(QStringLiteral("OK"));
    Image4->setAccessibleName(QStringLiteral("キャンセル"));
}

void NewForm::Form_Load() {
    CenterInHost();
    // The sheets are loaded here, before LevBotPaint and StaBotPaint cut button pictures from
    // levelSheet_ and startSheet_; painting before this would cut from empty pixmaps.
    levelSheet_ = LoadPicture(DataFileName("Data", 7));
    startSheet_ = LoadPicture(DataFileName("Data", 8));
    const QPixmap sheet = LoadPicture(DataFileName("Data", 4));
    Image3->setPicture(SheetCell(sheet, 0, Sheet4::cellTop(Sheet4::Ok), Sheet4::kCellWidth, Sheet4::kCellHeight));
    Image4->setPicture(SheetCell(sheet, 0, Sheet4::cellTop(Sheet4::Cancel), Sheet4::kCellWidth, Sheet4::kCellHeight));
    // LevelChoice is 0-based while the start rules take levels 1 to 3, so 1 is added wherever the
    // record is checked.
    LevelChoice = 0;
    StartChoice = 0;
    LevBotPaint(0);
    StaBotPaint(0);
    // Choosing the first level also decides which start buttons are shown for it.
    Image1_Click(0);
}

void NewForm::LevBotPaint(int16_t chosen) {
    // The chosen index gets its pressed cell and the others their plain cells; an index outside
    // 0..2 leaves all three plain.
    for (int i = 0; i < 3; ++i)
        Image1[static_cast<size_t>(i)]->setPicture(
            SheetCell(levelSheet_, 0, i == chosen ? Sheet78::pressedTop(i) : Sheet78::plainTop(i), Sheet78::kLevelWidth,
                      Sheet78::kButtonHeight));
}

void NewForm::StaBotPaint(int16_t chosen) {
    for (int i = 0; i < 3; ++i)
        Image2[static_cast<size_t>(i)]->setPicture(
            SheetCell(startSheet_, 0, i == chosen ? Sheet78::pressedTop(i) : Sheet78::plainTop(i), Sheet78::kStartWidth,
                      Sheet78::kButtonHeight));
}

void NewForm::Image1_Click(int16_t level) {
    LevBotPaint(level);
    LevelChoice = level;
    // A start position earned at one level says nothing about another.
    StartChoice = 0;
    StaBotPaint(0);
    // Image2[2] and Image2[1] are shown only when the official record unlocks them at this level.
    // The first start is always offered.
    const int32_t record = ReadOfficialRecord();
    Image2[2]->setVisible(StartUnlocked(record, static_cast<int16_t>(level + 1), kStartFromNewCastle));
    Image2[1]->setVisible(StartUnlocked(record, static_cast<int16_t>(level + 1), kStartFromElite));
    Image2[0]->setVisible(true);
}

void NewForm::Image2_Click(int16_t start) {
    StaBotPaint(start);
    StartChoice = start;
}

void NewForm::Image3_Click() {
    // The record is read again: it is the record now that counts, not the one
    // the buttons were shown for.
    const int32_t record = ReadOfficialRecord();
    const auto level = static_cast<int16_t>(LevelChoice + 1);
    // A refused start leaves the window open with its choices intact, so the player can pick
    // another start or level.
    if (StartChoice == kStartFromNewCastle && !StartUnlocked(record, level, kStartFromNewCastle)) {
        MesBox(kGuideFace, GuideLine(),
               QStringLiteral("公認記録が足りません。あなたはまだ「新願蛇羅城から」のプレイは認められません。"), false,
               true);
        return;
    }
    if (StartChoice == kStartFromElite && !StartUnlocked(record, level, kStartFromElite)) {
        MesBox(kGuideFace, GuideLine(),
               QStringLiteral("公認記録が足りません。あなたはまだ「精鋭五戦士から」のプレイは認められません。"), false,
               true);
        return;
    }
    // The title closes first, then this window and any load window; only after that is the run
    // entered.
    MesBox(kGuideFace, GuideLine(), QStringLiteral("Vantrax の世界をお楽しみください。"), false, false);
    CloseTitle();
    Unload();
    // A load window left open over the title would put another run over
    // this one.
    Forms::Unload<GameData>();

    // The buttons offer choices 0..2 at levels 1..3 only.
    EnterRun(campaign::Run::NewGame(level, StartChoice).value_or(*campaign::Run::NewGame(1, kStartFromBeginning)));
}

void NewForm::Image4_Click() {
    // Cancel only unloads this window; the choices made in it are not used.
    Unload();
}

void NewForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    panel::PaintPanel(p, rect(), windowTitle());
}

void NewForm::keyPressEvent(QKeyEvent* e) {
    // Escape and both Enter keys work Cancel and OK from anywhere in the window, whatever has the
    // focus. All other keys go to GameForm.
    if (e->key() == Qt::Key_Escape) {
        Image4_Click();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Image3_Click();
        return;
    }
    GameForm::keyPressEvent(e);
}

void ShowNewGame() {
    Forms::Get<NewForm>().Show();
}
