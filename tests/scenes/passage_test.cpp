/*
 * Tests the passage scene that takes the player from stage 10 to the new castle. It checks each
 * timer step's picture and interval, the hand-over after step 40 or after a skip by key or click,
 * and the canvas centring when the client area changes size. start() sets the state the passage
 * begins from, and expectOnTheNewCastle() checks the state it must leave behind. A self-repeating
 * timer closes any message window every 200 ms for the whole test, so messages from the map that
 * takes over never stall the clock.
 */
#include "look/mes_form.h"
#include "scene_test.h"
#include "scenes/new_opening.h"

namespace {

class PassageTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        keepClosingMessages();
    }
    // The new-castle map may greet the player when the passage hands over;
    // its messages are closed as they come.
    void keepClosingMessages() {
        // Reschedules itself on every run, so it keeps polling until the test ends; it clicks
        // Label3[1] only on a visible message.
        time->after(200, [this] {
            if (MesForm* m = Forms::Find<MesForm>(); m && m->isVisible()) ui::Click(m->Label3[1]);
            keepClosingMessages();
        });
    }
    NewOpening& start() {
        // Each value set here is the opposite of what expectOnTheNewCastle expects (stage 10
        // against 11, LastWon false against true, BriefingDone true against false), so passing
        // that check proves the passage changed each of them.
        SetMenu(2);  // as the map leaves it
        StageNo = 10;
        LastWon = false;
        BriefingDone = true;
        ShowNewOpening();
        NewOpening* f = Forms::Find<NewOpening>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    void expectOnTheNewCastle() {
        EXPECT_FALSE(Forms::IsLoaded<NewOpening>());
        EXPECT_EQ(StageNo, 11);
        EXPECT_TRUE(LastWon);
        EXPECT_FALSE(BriefingDone);
    }
};

TEST_F(PassageTest, EveryStepPaintsItsPictureForItsInterval) {
    NewOpening& f = start();
    EXPECT_TRUE(menusInSceneMode());
    // play runs Timer1 to the end and records, for each tick, the step, the picture id shown and
    // the interval until the next deadline.
    std::vector<Tick> ticks = play(&f, f.Timer1, [&f] { return ShownPicture(f.Picture1, f.frames); });
    // Picture shown (0 the blank canvas) and interval after each step; the
    // steps after 27 hold the last picture until step 40 ends the passage.
    struct Row {
        int32_t step;
        int shown;
        int64_t interval;
    };
    const Row rows[] = {{1, 0, 1000},  {2, 0, 1000},  {3, 1, 2000},  {4, 5, 100},   {5, 4, 100},   {6, 3, 100},
                        {7, 2, 100},   {8, 2, 10000}, {9, 3, 100},   {10, 4, 100},  {11, 5, 100},  {12, 1, 3000},
                        {13, 6, 3000}, {14, 6, 50},   {15, 11, 50},  {16, 10, 50},  {17, 9, 50},   {18, 8, 50},
                        {19, 7, 6000}, {20, 6, 2000}, {21, 12, 100}, {22, 13, 100}, {23, 14, 100}, {24, 15, 100},
                        {25, 16, 100}, {26, 17, 100}, {27, 18, 100}};
    // 40 ticks in all. Ticks 28 to 39 hold picture 18 at 100 ms, checked below by index 27 to 38,
    // and the last tick reports step -1 once step 40 has closed the form.
    ASSERT_EQ(ticks.size(), 40u);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "step " << r.step);
        const Tick& t = ticks[static_cast<size_t>(r.step - 1)];
        EXPECT_EQ(t.step, r.step);
        EXPECT_EQ(t.shown, r.shown);
        EXPECT_EQ(t.interval, r.interval);
    }
    for (size_t i = 27; i < 39; ++i) {
        EXPECT_EQ(ticks[i].shown, 18);
        EXPECT_EQ(ticks[i].interval, 100);
    }
    EXPECT_EQ(ticks.back().step, -1) << "step 40 closed the passage";
    expectOnTheNewCastle();
}

TEST_F(PassageTest, AKeyOrAClickLeadsToTheNewCastleLikeTheEnd) {
    struct Case {
        int32_t step;
        const char* input;
    };
    // The skip cases are before any step, mid-passage by key and by window click, on the canvas,
    // and at step 39, one step before the natural end.
    for (const Case& c : {Case{0, "key"}, Case{8, "key"}, Case{8, "click"}, Case{20, "canvas"}, Case{39, "key"}}) {
        SCOPED_TRACE(testing::Message() << c.input << " after step " << c.step);
        NewOpening& f = start();
        if (c.step > 0) runToStep(&f, f.Timer1, c.step);
        const std::string input = c.input;
        QPointer<NewOpening> form(&f);
        if (input == "key") {
            // Two presses in a row (a key held down) still end it once.
            time->after(1, [form] {
                ui::KeyPress(form, Qt::Key_Return);
                // The QPointer is null if the first press already unloaded the form, so the second
                // press only happens while the form still exists.
                if (form) ui::KeyPress(form, Qt::Key_Return);
            });
            advance(2);
        } else {
            clickSoon(input == "canvas" ? static_cast<QWidget*>(f.Picture1) : &f);
        }
        expectOnTheNewCastle();
        // A minute later the stage must still be 11, so no timer left over from the skipped
        // passage may advance it again.
        advance(60000);
        EXPECT_EQ(StageNo, 11);
        // The forms are discarded and the main window recreated so that the next case starts from
        // the same window set.
        Forms::discardAll();
        Forms::Get<MeinForm>();
        advance(10);
    }
}

TEST_F(PassageTest, TheCanvasStaysAtTheCentreWhenTheWindowChanges) {
    NewOpening& f = start();
    MeinForm& m = *Forms::Find<MeinForm>();
    // The odd width 1023 and odd height 701 exercise rounding; for example, a width of 800 gives
    // 400 - 187.5 = 212.5, so 212 or 213 passes within the 0.5 tolerance.
    for (QSize client : {QSize(800, 600), QSize(1023, 701), QSize(640, 480)}) {
        m.Client->resize(client);
        advance(1);
        EXPECT_EQ(f.size(), client);
        EXPECT_EQ(f.Picture1->size(), QSize(375, 258));
        // Half a pixel goes to the even side, as the game rounds.
        EXPECT_NEAR(f.Picture1->x(), client.width() / 2.0 - 187.5, 0.5);
        // 258 / 2 = 129, so no half pixel arises vertically; with 701 the expected y is 350.5 -
        // 129 = 221.5.
        EXPECT_NEAR(f.Picture1->y(), client.height() / 2.0 - 129, 0.5);
    }
}

}  // namespace
