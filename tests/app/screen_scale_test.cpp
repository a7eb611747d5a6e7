/*
 * Checks the screen-scale helpers: which scale step fits a client area, the fallback when a chosen
 * step does not fit, the parsing and writing of the stored scale text, and that reading and
 * storing the choice leaves other options alone. From the cases, a step fits when the client area
 * holds 640x480 times that step. For example, 960x720 takes 150, but 959x720 or 960x719 stays at
 * 100.
 */
#include "app/screen_scale.h"
#include "app/state.h"
#include "platform/settings_store.h"
#include "support/game_test.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenScale, FitPicksTheLargestStepThatHoldsTheLargestScreen) {
    const struct {
        QSize client;
        int16_t percent;
    } cases[] = {
        {{640, 480}, 100},   {{500, 400}, 100},   {{959, 720}, 100},   {{960, 719}, 100},
        {{960, 720}, 150},   {{1280, 959}, 150},  {{1280, 960}, 200},  {{1920, 1057}, 200},  // 1920x1080 less the menu
        {{1920, 1439}, 200}, {{1920, 1440}, 300}, {{3840, 2160}, 300}, {{1000, 2000}, 150},
    };
    for (const auto& c : cases) {
        // The size is streamed into the failure message so that a failing case names itself.
        EXPECT_EQ(FitScalePercent(c.client), c.percent) << c.client.width() << "x" << c.client.height();
        // Choosing Fit must give the same result as FitScalePercent for the same area.
        EXPECT_EQ(EffectiveScalePercent(kScaleFit, c.client), c.percent);
    }
}

// A chosen size that does not fit the client area gives the largest that
// does, so no screen is ever cut off at the window's edge.
TEST(ScreenScale, AChosenSizeThatDoesNotFitFallsBackToTheLargestThatDoes) {
    const struct {
        QSize client;
        int16_t choice, percent;
    } cases[] = {
        {{1280, 1000}, 300, 200},  // 1280x1024 less the title bar and the menu
        {{1920, 1037}, 300, 200},  // 1920x1080 less the panel, the title bar and the menu
        {{1920, 1440}, 300, 300}, {{1280, 1000}, 200, 200}, {{1279, 1000}, 200, 150},
        {{1000, 760}, 150, 150},  {{640, 480}, 300, 100},   {{500, 400}, 150, 100},
        {{500, 400}, 100, 100},   {{3840, 2160}, 100, 100}, {{3840, 2160}, 150, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width() << "x" << c.client.height() << ", chosen " << c.choice);
        // For example, 1280x1000 with 300 chosen: 1920 wide does not fit, 1280x960 does, so the
        // result is 200.
        EXPECT_EQ(EffectiveScalePercent(c.choice, c.client), c.percent);
        // ScaleFits is true exactly when the choice comes back unchanged.
        EXPECT_EQ(ScaleFits(c.choice, c.client), c.choice == c.percent);
    }
}

TEST(ScreenScale, StoredTexts) {
    const struct {
        const char* text;
        std::optional<int16_t> choice;
    } cases[] = {
        {"Fit", kScaleFit}, {"fit", kScaleFit},    {"1", 100},         {"1.5", 150},          {"2", 200},
        {" 3 ", 300},       {"2.5", std::nullopt}, {"", std::nullopt}, {"150", std::nullopt}, {"-1", std::nullopt}};
    // Only "Fit" in either case and the steps 1, 1.5, 2 and 3 parse, with spaces trimmed; the
    // percent form "150" and an unknown step such as 2.5 give no choice.
    for (const auto& c : cases) EXPECT_EQ(ParseScaleChoice(QString::fromUtf8(c.text)), c.choice) << c.text;
    // Round trip: the text written for each choice parses back to that choice.
    for (int16_t choice : {kScaleFit, int16_t(100), int16_t(150), int16_t(200), int16_t(300)})
        EXPECT_EQ(ParseScaleChoice(ScaleChoiceText(choice)), choice);
}

using ScaleStoreTest = GameTest;

TEST_F(ScaleStoreTest, AChoiceTheGameDidNotWriteFitsTheWindowAndLeavesTheOtherOptionsAlone) {
    // "7" is no step the parser accepts; Mes is stored beside it to be checked at the end.
    saveOption("Scale", QStringLiteral("7"));
    saveOption("Mes", QStringLiteral("6"));
    ScreenScale = 200;
    ReadScaleChoice();
    // The unreadable choice becomes Fit rather than keeping the 200 set beforehand.
    EXPECT_EQ(ScreenScale, kScaleFit);
    ScreenScale = 150;
    ASSERT_TRUE(StoreScaleChoice());
    // Cleared so that the read below can only get 150 from the store.
    ScreenScale = 0;
    ReadScaleChoice();
    EXPECT_EQ(ScreenScale, 150);
    // Storing the scale left the Mes option written beside it untouched.
    EXPECT_EQ(host::GetSetting(kAppName, QStringLiteral("Option"), QStringLiteral("Mes")), QStringLiteral("6"));
}

}  // namespace
