// The save-slot window: what it shows for each kind of slot, saving, loading,
// and the runs and slots it refuses.
#include "campaign/game_data.h"
#include "campaign/campaign_window_test.h"
#include "campaign/new_form.h"
#include "campaign/new_map_form.h"
#include "campaign/sheet_button.h"
#include "media/sheet_layout.h"
#include "shell/open_form.h"
#include "support/bad_byte.h"
#include "support/full_disk.h"

#include <sys/resource.h>
#include <QFile>
#include <QLabel>
#include <csignal>

namespace {

// The record that setRun and the fixed clock produce, as plain digits: level 2, stage 04, six
// digits of points (035000), one digit per foe (1 where FoeLeft is false), then the date and time
// 20000309070509. SaveWritesTheRecord checks that a save yields exactly this after DecDigits.
const QString kExample = QStringLiteral(
    "2040350001010000"
    "20000309070509");
// Foes 0 and 2 are false, so kExample carries 1,0,1,0,0,0,0 in its seven foe digits.
constexpr std::array<bool, 7> kPlayed0And2{false, true, false, true, true, true, true};

class GameDataTest : public CampaignWindowTest {
protected:
    // The clock is pinned so that every save stamps 2000/03/09 07:05:09 and the stored text can be
    // compared with kExample.
    void SetUp() override {
        CampaignWindowTest::SetUp();
        Forms::Get<MeinForm>();
        SetSlotClock([] { return SlotTime{2000, 3, 9, 7, 5, 9}; });
    }
    void TearDown() override {
        // Cleared so that later tests get the real time again.
        SetSlotClock(nullptr);
        CampaignWindowTest::TearDown();
    }

    // Writes a slot's text straight into the settings under Data/Data<slot>, bypassing the window,
    // so tests can plant records or damage.
    static void storeSlot(int slot, const QString& value) {
        ASSERT_TRUE(host::settings().save(kAppName, QStringLiteral("Data"), QStringLiteral("Data%1").arg(slot), value));
    }
    static QString storedSlot(int slot) {
        // "<absent>" comes back when the key was never written, which tells an untouched slot from
        // one holding any text.
        return host::GetSetting(kAppName, QStringLiteral("Data"), QStringLiteral("Data%1").arg(slot),
                                QStringLiteral("<absent>"));
    }
    GameData& open(bool saving) {
        // SaveMode must be set before ShowGameData, since the window reads it for its title, its
        // prompt and which action button it shows.
        SaveMode = saving;
        ShowGameData();
        GameData* g = Forms::Find<GameData>();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // Visibility relative to the parent holds even when the top-level window itself is never
    // shown.
    static bool shown(QWidget* w) { return w->isVisibleTo(w->parentWidget()); }
    // The run that kExample encodes; NotOfficial starts false so a test can see a save or load
    // turn it true.
    void setRun() {
        LevelNo = 2;
        StageNo = 4;
        TotalPoint = 35000;
        FoeLeft = kPlayed0And2;
        NotOfficial = false;
    }
};

TEST_F(GameDataTest, SaveWritesTheRecordAndMakesTheRunUnofficial) {
    setRun();
    GameData& g = open(true);
    EXPECT_EQ(g.windowTitle(), QStringLiteral("データのセーブ"));
    EXPECT_EQ(g.Label1->text(), QStringLiteral("どこにデータを記録しますか"));
    // Picks slot 3; SlotNo follows the label clicked.
    ui::Click(g.Label2[3]);
    EXPECT_EQ(g.SlotNo, 3);
    watchMessages();
    // The result comes in a message box, so the click is scheduled to run while the test waits on
    // the messages.
    clickSoon(g.Image1[2]);
    EXPECT_EQ(seen, QStringList{QStringLiteral("セーブが正常に終了しました。")});
    const QString stored = storedSlot(3);
    EXPECT_NE(stored, kExample) << "slots are kept scrambled";
    EXPECT_EQ(DecDigits(stored), kExample);
    // Saving gives up the official record, and the window closes after the message.
    EXPECT_TRUE(NotOfficial);
    EXPECT_FALSE(Forms::IsLoaded<GameData>());
    // Only the chosen slot is written; slot 1 is still missing.
    EXPECT_EQ(storedSlot(1), QStringLiteral("<absent>"));
}

TEST_F(GameDataTest, ShowsARecordedSlot) {
    storeSlot(5, EncDigits(kExample));
    GameData& g = open(false);
    EXPECT_EQ(g.windowTitle(), QStringLiteral("データのロード"));
    EXPECT_EQ(g.Label1->text(), QStringLiteral("どのデータを呼び出しますか"));
    ui::Click(g.Label2[5]);
    EXPECT_FALSE(shown(g.Label3));
    EXPECT_FALSE(shown(g.Label6));
    for (QLabel* l : g.Label4) EXPECT_TRUE(shown(l));
    // The four fields of slot 5 as shown: where the run stands, the points, the level's name and
    // the save time from kExample.
    EXPECT_EQ(g.Label5[0]->text(), QStringLiteral("精鋭五戦士（本陣）"));
    EXPECT_EQ(g.Label5[1]->text(), QStringLiteral("35000"));
    EXPECT_EQ(g.Label5[2]->text(), QStringLiteral("ハード"));
    EXPECT_EQ(g.Label5[3]->text(), QStringLiteral("2000/03/09  07:05:09"));
    EXPECT_TRUE(shown(g.Image1[2]));
    // The selected slot is yellow, the others silver.
    EXPECT_EQ(g.Label2[5]->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(g.Label2[1]->palette().color(QPalette::WindowText), QColor(192, 192, 192));
}

TEST_F(GameDataTest, EmptySlotCanBeSavedIntoButNotLoaded) {
    for (bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "saving" : "loading");
        GameData& g = open(saving);
        // With nothing chosen the window starts at slot 1.
        EXPECT_EQ(g.SlotNo, 1);
        EXPECT_TRUE(shown(g.Label3));
        EXPECT_EQ(g.Label3->text(), QStringLiteral("データなし"));
        for (QLabel* l : g.Label4) EXPECT_FALSE(shown(l));
        // The action button shows for an empty slot only when saving.
        EXPECT_EQ(shown(g.Image1[2]), saving);
        g.Unload();
    }
}

TEST_F(GameDataTest, BrowsingWrapsAroundTheEightSlots) {
    storeSlot(8, EncDigits(kExample));
    GameData& g = open(false);
    // Image1[0] steps back and Image1[1] steps on; 1 back gives 8, 8 on gives 1, and three more
    // steps from 1 give 4.
    ui::Click(g.Image1[0]);  // back from 1
    EXPECT_EQ(g.SlotNo, 8);
    EXPECT_TRUE(shown(g.Image1[2]));
    ui::Click(g.Image1[1]);  // on from 8
    EXPECT_EQ(g.SlotNo, 1);
    EXPECT_FALSE(shown(g.Image1[2]));
    for (int i = 0; i < 3; ++i) ui::Click(g.Image1[1]);
    EXPECT_EQ(g.SlotNo, 4);
}

TEST_F(GameDataTest, LoadSetsTheRunAndClosesTheTitle) {
    storeSlot(2, EncDigits(kExample));
    Forms::Get<OpenForm>().Show();
    ShowNewGame();
    // Values a load must overwrite: GainedPoint goes back to 0 and NotOfficial becomes true.
    GainedPoint = 777;
    BriefingDone = true;
    NotOfficial = false;
    GameData& g = open(false);
    ui::Click(g.Label2[2]);
    watchMessages();
    clickSoon(g.Image1[2]);
    // The run starts on its map with the stage's briefing.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], QStringLiteral("Vantrax の世界をお楽しみください。"));
    EXPECT_TRUE(seen[1].startsWith(QStringLiteral("歩兵部隊が破れたので"))) << seen[1].toStdString();
    EXPECT_EQ(LevelNo, 2);
    EXPECT_EQ(StageNo, 4);
    EXPECT_EQ(TotalPoint, 35000);
    EXPECT_EQ(FoeLeft, kPlayed0And2);
    EXPECT_EQ(GainedPoint, 0);
    EXPECT_TRUE(NotOfficial);
    EXPECT_FALSE(Forms::IsLoaded<GameData>());
    EXPECT_FALSE(Forms::IsLoaded<OpenForm>());
    EXPECT_FALSE(Forms::IsLoaded<NewForm>()) << "no second run can be started over this one";
    EXPECT_TRUE(Forms::IsLoaded<NewMapForm>());
}

// A slot that does not decode to a whole record is shown as damaged and is
// never read field by field into a run.
TEST_F(GameDataTest, DamagedSlotIsShownAndRefused) {
    // Each value fails in a different way: unknown symbols, too few digits, a shifted layout, and
    // a level or stage out of range.
    const QString damaged[] = {
        QStringLiteral("!!!"),                    // symbols the codec does not know
        EncDigits(QStringLiteral("2040350001")),  // cut short
        // Seven digits of points, as a save of 1,234,567 points would have
        // written without the refusal: every field after it shifts.
        EncDigits(QStringLiteral("2041234567"
                                 "010100002000030907050")),
        EncDigits(QStringLiteral("9040350001010000"
                                 "20000309070509")),  // level 9
        EncDigits(QStringLiteral("2990350001010000"
                                 "20000309070509")),  // stage 99
    };
    for (const QString& value : damaged) {
        SCOPED_TRACE(value.toStdString());
        storeSlot(1, value);
        // Zeroed so that any field read from the damaged slot into the run would show up.
        StageNo = 0;
        LevelNo = 0;
        NotOfficial = false;
        GameData& g = open(false);
        EXPECT_TRUE(shown(g.Label6));
        EXPECT_TRUE(g.Label6->text().contains(QStringLiteral("壊れています")));
        EXPECT_FALSE(shown(g.Label3));
        for (QLabel* l : g.Label4) EXPECT_FALSE(shown(l));
        EXPECT_FALSE(shown(g.Image1[2]));
        // Even pressed, loading refuses and leaves the run as it was.
        seen.clear();
        watchMessages(3'000);
        // The action button is hidden for a damaged slot, so its handler is called directly to
        // check the refusal inside it.
        g.Image1_Click(2);
        EXPECT_EQ(seen, QStringList{QStringLiteral("このデータは壊れているので、ロードできません。")});
        EXPECT_EQ(StageNo, 0);
        EXPECT_EQ(LevelNo, 0);
        EXPECT_FALSE(NotOfficial);
        EXPECT_TRUE(Forms::IsLoaded<GameData>());
        g.Unload();
    }
    // Saving over a damaged slot is allowed.
    GameData& g = open(true);
    EXPECT_TRUE(shown(g.Image1[2]));
}

// One bad byte in one slot's stored text damages that slot alone: the others
// load, the window says the one is damaged, and saving over it mends it.
TEST_F(GameDataTest, ABadByteDamagesItsSlotAlone) {
    for (int slot : {1, 2, 3}) storeSlot(slot, EncDigits(kExample));
    // Corrupts only the bytes after the data2= key in the settings file; the file as a whole must
    // still read as undamaged.
    ASSERT_TRUE(PutBadByteInto(host::settings().path(), "data2="));
    ASSERT_FALSE(host::settings().damaged());
    EXPECT_EQ(ReadSlot(1).state, SlotState::Record);
    EXPECT_EQ(ReadSlot(2).state, SlotState::Damaged);
    EXPECT_EQ(ReadSlot(3).state, SlotState::Record);
    // Slot 4 was never written, so it reads as empty, not as damaged.
    EXPECT_EQ(ReadSlot(4).state, SlotState::Empty);

    GameData& g = open(false);
    // Slot 1 is selected first and holds a record, so no damage notice shows yet.
    EXPECT_FALSE(shown(g.Label6));
    ui::Click(g.Label2[2]);
    EXPECT_TRUE(shown(g.Label6));
    EXPECT_EQ(g.Label6->text(), QStringLiteral("このデータは壊れています。\nロードできません。"));
    ui::Click(g.Label2[3]);
    EXPECT_FALSE(shown(g.Label6));
    g.Unload();

    setRun();
    GameData& s = open(true);
    ui::Click(s.Label2[2]);
    watchMessages();
    clickSoon(s.Image1[2]);
    EXPECT_EQ(seen, QStringList{QStringLiteral("セーブが正常に終了しました。")});
    // Saving into slot 2 turned it back into a record, and slots 1 and 3 were left as they were.
    for (int slot : {1, 2, 3}) EXPECT_EQ(ReadSlot(static_cast<int16_t>(slot)).state, SlotState::Record) << slot;
}

TEST_F(GameDataTest, PointsBeyondSixDigitsAreNotSaved) {
    storeSlot(1, EncDigits(kExample));
    const QString before = storedSlot(1);
    setRun();
    // One more than six digits can hold; the record has room for six digits of points.
    TotalPoint = 1'000'000;
    GameData& g = open(true);
    watchMessages(3'000);
    clickSoon(g.Image1[2]);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].contains(QStringLiteral("100万点"))) << seen[0].toStdString();
    // The refusal leaves the slot's text unchanged, the run official and the window open.
    EXPECT_EQ(storedSlot(1), before);
    EXPECT_FALSE(NotOfficial);
    EXPECT_TRUE(Forms::IsLoaded<GameData>());
}

TEST_F(GameDataTest, FailedSaveSaysSoAndLeavesTheSlot) {
    storeSlot(1, EncDigits(kExample));
    const QString before = storedSlot(1);
    setRun();
    StageNo = 5;
    GameData& g = open(true);
    watchMessages(3'000);
    {
        // The full disk lasts only for this scope, so just the save attempt meets it.
        FullDisk full;
        clickSoon(g.Image1[2]);
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].contains(QStringLiteral("セーブできませんでした"))) << seen[0].toStdString();
    EXPECT_EQ(storedSlot(1), before);
    EXPECT_FALSE(NotOfficial) << "a run that was not saved stays official";
    EXPECT_TRUE(Forms::IsLoaded<GameData>());
    // The slot still shows what it held.
    EXPECT_EQ(g.Label5[0]->text(), QStringLiteral("精鋭五戦士（本陣）"));
}

TEST_F(GameDataTest, ButtonsAreCutFromTheButtonSheet) {
    const QImage sheet = LoadPicture(DataFileName("Data", 4)).toImage();
    ASSERT_FALSE(sheet.isNull());
    for (bool saving : {true, false}) {
        GameData& g = open(saving);
        // The third button's picture comes from the Save cell when saving and the Load cell when
        // loading; the other three are shared.
        const int cells[] = {Sheet4::Previous, Sheet4::Next, saving ? Sheet4::Save : Sheet4::Load, Sheet4::Close};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(g.Image1[i]->picture().toImage().convertToFormat(QImage::Format_ARGB32),
                      sheet.copy(0, Sheet4::cellTop(cells[i]), Sheet4::kCellWidth, Sheet4::kCellHeight)
                          .convertToFormat(QImage::Format_ARGB32))
                << i;
        // Closed so the second pass opens a new window in the other mode.
        g.Unload();
    }
}

}  // namespace
