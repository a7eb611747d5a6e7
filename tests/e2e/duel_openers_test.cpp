// Whoever opens a duel says where it goes when it is over: the practice back
// to the guide's question, the first castle back to its map, a replay back to
// its caller and nowhere else.
#include "duel/replay_format.h"
#include "duel/replay_play.h"
#include "media/data_files.h"
#include "media/pictures.h"
#include "shell/mein_form.h"
#include "support/campaign_run.h"
#include "support/game_test.h"

#include <functional>

namespace {

class DuelOpeners : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MesSheetPicture = LoadPicture(DataFileName("Data", 5));
        HandCursor = LoadPicture(DataFileName("Data", 11));
        PlayKeys = {83, 68, 90, 88, 67, 86};
        InputDevice = 1;
        MesTime = 3;
        Forms::Get<MeinForm>();
    }
    // Plays the duel that is open to its end, answering No to a question.
    void playOut() {
        VantraForm* duel = Forms::Find<VantraForm>();
        ASSERT_NE(duel, nullptr);
        auto alive = std::make_shared<bool>(true);
        std::function<void()> answer = [this, alive, &answer] {
            if (!*alive) return;
            if (MesForm* m = Forms::Find<MesForm>(); m && m->isVisible() && m->Label3[1]->isVisible()) {
                asked = m->Label2->text();
                m->Label3_Click(1);
            }
            time->after(200, answer);
        };
        time->after(200, answer);
        {
            AutoPlayer player(*duel, AutoPlayer::Style{true, 250, 40});
            time->waitUntil([] { return !Forms::IsLoaded<VantraForm>(); });
        }
        advance(3000);  // the hand-back and whatever it shows
        *alive = false;
        advance(300);
    }

public:
    QString asked;  // the last question answered
};

TEST_F(DuelOpeners, EachDuelReturnsWhereItsOpenerSaid) {
    struct Case {
        const char* opener;
        std::function<void()> open;
        std::function<void(DuelOpeners&)> check;
    };
    const Case cases[] = {
        {"practice", [] { Forms::Find<MeinForm>()->mnuLevel[0]->trigger(); },
         [](DuelOpeners& t) {
             EXPECT_TRUE(t.asked.contains(QStringLiteral("もう一度練習しますか"))) << qPrintable(t.asked);
             EXPECT_TRUE(Forms::IsLoaded<OpenForm>()) << "No goes back to the title";
             EXPECT_FALSE(Forms::IsLoaded<NewMapForm>());
         }},
        {"first castle",
         [] {
             campaign_run::NewGame(1, 0);
             NewMapForm* map = Forms::Find<NewMapForm>();
             ASSERT_TRUE(campaign_run::Waiting(map));
             campaign_run::Click(map->StartButton);
             if (map->StopButton->isVisible()) campaign_run::Click(map->StopButton);
         },
         [](DuelOpeners& t) {
             EXPECT_FALSE(t.asked.contains(QStringLiteral("練習しますか"))) << "nobody asks to practise";
             EXPECT_TRUE(Forms::IsLoaded<NewMapForm>()) << "back on the map";
             EXPECT_TRUE(BriefingDone);
             EXPECT_EQ(LastWon, LastDuelOutcome().won);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        asked.clear();
        c.open();
        ASSERT_TRUE(Forms::IsLoaded<VantraForm>()) << "the opener opened a duel";
        playOut();
        c.check(*this);
        Forms::discardAll();
        Forms::Get<MeinForm>();
        advance(10);
    }
    // A replay of the last duel hands its result to nobody but its caller.
    const ReplayRead read = ParseReplay(LastReplay);
    ASSERT_TRUE(read.replay) << qPrintable(read.error);
    EXPECT_EQ(read.replay->gameMode, 1);
    const ReplayRun run = PlayReplay(*read.replay, false);
    EXPECT_TRUE(run.matches);
    advance(3000);
    for (bool open : {Forms::IsLoaded<NewMapForm>(), Forms::IsLoaded<MesForm>(), Forms::IsLoaded<OpenForm>(),
                      Forms::IsLoaded<VantraForm>()})
        EXPECT_FALSE(open) << "a replay opens nothing after it";
}

}  // namespace
