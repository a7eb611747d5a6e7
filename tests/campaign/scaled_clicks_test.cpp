// Clicks on screens drawn at 1.5x and 2x, sent where the player sees them
// through the main window: every clickable label and picture answers as it
// does at 1x, and a click on a screen never reaches the screen under it.
#include "campaign/campaign_window_test.h"
#include "campaign/game_data.h"
#include "campaign/my_data.h"
#include "campaign/new_form.h"
#include "campaign/new_map_form.h"
#include "campaign/sheet_button.h"
#include "duel/vantra_form.h"
#include "look/look.h"
#include "scenes/scene_canvas.h"
#include "scenes/scene_form.h"
#include "scenes/staff_form.h"
#include "shell/p_main_form.h"

#include <QGraphicsProxyWidget>
#include <functional>

namespace {

class ScaledClicksTest : public CampaignWindowTest {
protected:
    void SetUp() override {
        CampaignWindowTest::SetUp();
        MusicOn = false;
        MeinForm& main = Forms::Get<MeinForm>();
        main.resize(1600, 1300);
        main.show();
        advance(10);
    }
    void TearDown() override {
        Forms::setScale(1);
        CampaignWindowTest::TearDown();
    }
    // A first-castle map waiting for its start, everybody left.
    static NewMapForm& castleMap() {
        StageNo = 3;
        LevelNo = 1;
        TotalPoint = 20000;
        GainedPoint = 0;
        LastWon = false;
        BriefingDone = true;
        FoeLeft.fill(true);
        ShowNewMap();
        return *Forms::Find<NewMapForm>();
    }
};

constexpr qreal kFactors[] = {1.0, 1.5, 2.0};

// The slot window opened from a castle map, as Ctrl+S or Ctrl+O opens it: each
// slot number chooses its slot, and the map under the window does not spin.
TEST_F(ScaledClicksTest, SlotNumbersChooseTheirSlotAtEveryFactor) {
    for (qreal factor : kFactors) {
        SCOPED_TRACE(factor);
        Forms::setScale(factor);
        NewMapForm& map = castleMap();
        SaveMode = true;
        ShowGameData();
        GameData& g = *Forms::Find<GameData>();
        advance(10);
        ASSERT_EQ(g.graphicsProxyWidget() != nullptr, factor != 1.0);
        for (int slot : {2, 5, 8, 1, 3}) {
            ui::ClickSeen(g.Label2[static_cast<size_t>(slot)]);
            advance(10);
            EXPECT_EQ(g.SlotNo, slot);
            EXPECT_EQ(g.Label2[static_cast<size_t>(slot)]->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        }
        EXPECT_FALSE(map.StopButton->isVisible()) << "the click reached the map under the slot window";
        EXPECT_FALSE(Forms::IsLoaded<VantraForm>());
        g.Unload();
        map.Unload();
        advance(10);
    }
}

// The other screens' clickable pictures and labels, each with what its click
// does.
TEST_F(ScaledClicksTest, EveryScreensPicturesTakeTheirClicks) {
    struct Case {
        const char* what;
        std::function<QWidget*()> open;  // opens the screen, gives what to click
        std::function<bool()> done;      // whether the click did its work
    };
    const Case cases[] = {
        {"new game: a level",
         []() -> QWidget* {
             ShowNewGame();
             return Forms::Find<NewForm>()->Image1[2];
         },
         [] { return Forms::Find<NewForm>()->LevelChoice == 2; }},
        {"new game: cancel",
         []() -> QWidget* {
             ShowNewGame();
             return Forms::Find<NewForm>()->Image4;
         },
         [] { return !Forms::IsLoaded<NewForm>(); }},
        {"player data: close",
         []() -> QWidget* {
             Forms::Get<MyData>().Show();
             return Forms::Find<MyData>()->Image1;
         },
         [] { return !Forms::IsLoaded<MyData>(); }},
        {"map: start", []() -> QWidget* { return castleMap().StartButton; },
         [] { return Forms::Find<NewMapForm>()->StopButton->isVisible(); }},
        {"practice: back",
         []() -> QWidget* {
             Forms::Get<p_MainForm>().Show();
             return Forms::Find<p_MainForm>()->Image1[3];
         },
         [] { return !Forms::IsLoaded<p_MainForm>(); }},
        {"staff roll: a click skips it",
         []() -> QWidget* {
             TotalPoint = 0;  // no new record to announce first
             ShowStaffRoll();
             return Forms::Find<StaffForm>();
         },
         [] { return !Forms::IsLoaded<StaffForm>(); }},
    };
    for (qreal factor : kFactors) {
        Forms::setScale(factor);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << factor);
            QWidget* target = c.open();
            advance(10);
            ASSERT_TRUE(target->isVisible());
            // From a scheduled moment, as the player's: a click that closes
            // its window must not destroy it under its own handler.
            time->after(1, [target = QPointer<QWidget>(target)] { ui::ClickSeen(target); });
            advance(10);
            EXPECT_TRUE(c.done());
            Forms::discardAll();
            advance(10);
            Forms::Get<MeinForm>();
        }
    }
}

}  // namespace
