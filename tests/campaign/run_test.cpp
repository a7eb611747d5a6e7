// A campaign run as a value: how it starts, what the maps and the slots do
// with it, and where entering it leads.
#include "campaign/run.h"
#include "app/state.h"
#include "campaign/campaign_window_test.h"
#include "campaign/new_map_form.h"
#include "campaign/new_new_map.h"
#include "campaign/stages.h"
#include "scenes/new_opening.h"

namespace {

using CampaignRun = campaign::Run;

// Six cases: levels 1 to 3 with choices 0 to 2 yield a run, while level 0, level 4 and choice 3
// yield none. Each run found is compared with campaign::StartOf for the same pair, so the expected
// stage and points come from that table, not from numbers here.
TEST(CampaignRunValue, NewGamesStartWhereTheirChoiceSays) {
    struct Case {
        int16_t level;
        int choice;
        bool exists;
    };
    const Case cases[] = {{1, 0, true}, {2, 1, true}, {3, 2, true}, {0, 0, false}, {4, 0, false}, {1, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " choice " << c.choice);
        const std::optional<CampaignRun> r = CampaignRun::NewGame(c.level, c.choice);
        ASSERT_EQ(r.has_value(), c.exists);
        if (!r) continue;
        // StartOf takes the choice first and the level second, the reverse of NewGame's order.
        const auto start = campaign::StartOf(c.choice, c.level);
        EXPECT_EQ(r->level, c.level);
        EXPECT_EQ(r->stage, start->stage);
        EXPECT_EQ(r->points, start->points);
        EXPECT_EQ(r->gained, 0);
        EXPECT_TRUE(r->official);
        EXPECT_FALSE(r->briefing);
        EXPECT_FALSE(r->won);
        for (bool left : r->left) EXPECT_TRUE(left);
    }
}

TEST(CampaignRunValue, WhatTheMapsDoWithARun) {
    // A run that has just won a duel: 4500 points gained but not yet counted, and its briefing
    // already seen.
    CampaignRun r = *CampaignRun::NewGame(1, 0);
    r.gained = 4500;
    r.won = true;
    r.briefing = true;
    r.left = {false, true, false, false, false, false, false};

    struct Case {
        const char* what;
        int32_t points;  // before counting up
        bool cleared;
    };
    // The cases straddle the clear mark after CountUp adds the 4500: clear − 4501 ends at clear −
    // 1 and is not cleared, while clear − 4500 ends exactly on clear and is, so reaching the mark
    // counts as clearing it.
    const int32_t clear = campaign::GetClearPoint(r.level, r.stage);
    const Case cases[] = {{"short of the clear points", clear - 4501, false},
                          {"exactly on them", clear - 4500, true},
                          {"past them", clear, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case copies r, so CountUp and NextStage in one case never change the next case's
        // start.
        CampaignRun run = r;
        run.points = c.points;
        run.CountUp();
        EXPECT_EQ(run.points, c.points + 4500);
        EXPECT_EQ(run.gained, 0) << "counted once";
        EXPECT_EQ(run.Cleared(clear), c.cleared);
        if (!c.cleared) continue;
        run.NextStage();
        // The expected stage is computed from the run before NextStage and from the points after
        // CountUp.
        EXPECT_EQ(run.stage, campaign::NextStage(r.level, r.stage, run.points));
        EXPECT_FALSE(run.won);
        EXPECT_FALSE(run.briefing) << "the next stage has its own briefing";
        for (bool left : run.left) EXPECT_TRUE(left) << "everyone of the next stage to meet";
    }

    // Game over: nobody of the stage's opponents left, however many it has.
    struct Over {
        std::array<bool, 7> left;
        int count;
        bool over;
    };
    // Only the first count entries of left matter. With entry 1 left, a count of 2 is not over but
    // a count of 1 is. Entry 6 left with a count of 6 is over, and all empty with a count of 0 is
    // over.
    const Over overs[] = {{{false, true, false, false, false, false, false}, 2, false},
                          {{false, true, false, false, false, false, false}, 1, true},
                          {{false, false, false, false, false, false, true}, 6, true},
                          {{}, 0, true}};
    for (const Over& o : overs) {
        CampaignRun run = r;
        run.left = o.left;
        EXPECT_EQ(run.GameOver(o.count), o.over) << o.count;
    }
}

TEST(CampaignRunValue, ASavedRunLoadsAsTheSameRunButNoLongerOfficial) {
    CampaignRun r = *CampaignRun::NewGame(2, 1);
    r.points = 123456;
    r.left = {true, false, true, true, false, true, true};
    // Save hands back the slot's digits unless it refuses, and they must match MakeSlotRecord for
    // the same level, stage, points, left and time.
    const SlotWrite w = r.Save(SlotTime{2024, 2, 29, 23, 59, 58});
    ASSERT_EQ(w.refusal, SlotRefusal::None);
    EXPECT_EQ(w.digits, MakeSlotRecord(r.level, r.stage, r.points, r.left, SlotTime{2024, 2, 29, 23, 59, 58}).digits);
    const std::optional<SlotRecord> read = ParseSlotRecord(w.digits);
    ASSERT_TRUE(read);
    const CampaignRun loaded = CampaignRun::Loaded(*read);
    // The record carries no gained, won or briefing, so the equality holds only because r still
    // has NewGame's values for them; official is the one field loading changes.
    CampaignRun expected = r;
    expected.official = false;
    EXPECT_EQ(loaded, expected);

    CampaignRun rich = r;
    // The limit itself is refused, so a saved run's points stay below kSlotPointsLimit.
    rich.points = kSlotPointsLimit;
    EXPECT_EQ(rich.Save(SlotTime{2024, 1, 1, 0, 0, 0}).refusal, SlotRefusal::PointsTooLarge);
}

class EnterRunTest : public CampaignWindowTest {};

// The three ways into a run a load or a new game can take.
TEST_F(EnterRunTest, ARunIsEnteredWhereItsStageLeads) {
    struct Case {
        int16_t stage;
        const char* screen;
        std::function<bool()> open;
    };
    const Case cases[] = {
        {3, "first castle map", [] { return Forms::IsLoaded<NewMapForm>(); }},
        {campaign::kPassageStage, "new castle opening", [] { return Forms::IsLoaded<NewOpening>(); }},
        {12, "new castle map", [] { return Forms::IsLoaded<NewNewMap>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Each case starts with only the main window, so a form left open by the previous case
        // cannot satisfy c.open().
        Forms::discardAll();
        Forms::Get<MeinForm>();
        SlotRecord slot;
        slot.level = 2;
        slot.stage = c.stage;
        slot.points = 5000;
        slot.foeLeft = {true, false, true, true, true, true, true};
        watchMessages(5000);
        // These are leftovers of an earlier run; EnterRun must clear GainedPoint, as checked
        // below.
        GainedPoint = 777;
        BriefingDone = true;
        EnterRun(CampaignRun::Loaded(slot));
        EXPECT_TRUE(c.open());
        EXPECT_TRUE(NotOfficial);
        EXPECT_EQ(LevelNo, 2);
        EXPECT_EQ(GainedPoint, 0) << "nothing left over from a run before";
        // FoeLeft is checked only where a map opens, not on the passage stage's opening.
        if (c.stage != campaign::kPassageStage) {
            EXPECT_EQ(FoeLeft, slot.foeLeft);
        }
        advance(6000);
    }
}

}  // namespace
