// The course start's holding check before the draw: the injector question and the injector, or the
// draw's currency at the next draw's price.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupGlobalPlayOption2;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupYesNo;

// Runs the popup's draw check from plain test bodies. AskCanDraw awaits the check and writes its
// answer into an optional, which stays empty until the check has finished. The fixture publishes
// metadata and a user through Global, then creates the popup the check is called on. Each test
// sets the holdings, starts the check as a task, steps the host so that a question can open,
// presses its buttons and only then reads the optional.
engine::Task<void> AskCanDraw(PopupGlobalPlayOption2* popup, bool injectorOn, std::optional<bool>* result) {
    auto check = popup->CanDrawCourse(injectorOn);
    *result = co_await check;
}

class CourseStart : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        // The cases rest on the first entry of drawPriceByPlayCount: 30 is enough and 29 is one
        // short.
        auto meta = Tonvale::MetaData::FromJson(tests::ParsedJson(R"({
            "darkArea": {"cumulativeScorePercentageByPlayCount": [], "drawMoneyType": "aquastone", "drawPriceByPlayCount": [30, 60],
                         "drawPriceAfterOver": 90},
            "musicListCategories": {"difficulties": {"values": {"thumb": [], "multi": []}},
                "recommends": {"values": []}, "styles": {"values": []}, "brands": {"values": []}},
            "heart": {"veziradovova": {"max": 5, "regenTime": 600}},
            "bossDifficulties": {"thumb": 15, "multi": 16}, "darkAreaSeasons": []})"));
        ASSERT_TRUE(meta);
        Tonvale::Global::SetMetaData(std::make_shared<Tonvale::MetaData>(std::move(*meta)));
        user = std::make_shared<Tonvale::User>();
        // The pks tie holdings to items: Hold writes ItemPk 1 for the currency and ItemPk 2 for
        // the injector.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 1, "key": "aquastone"}, {"pk": 2, "key": "astralinjector"}])",
                                                             tests::nodes::Item);
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(77, "nick", "icon", "title", "border", "background", "character"));
        Tonvale::Global::SetUser(user);
        object = engine::GameObject::Create("PopupGlobalPlayOption2");
        popup = &object->AddComponent<PopupGlobalPlayOption2>();
    }

    // Replaces the whole list of holdings, so nothing carries over from an earlier case. An amount
    // of zero is still written as a record: Hold(500, 0) gives 500 aquastone and an astralinjector
    // entry of 0.
    void Hold(int64_t money, int64_t injectors) {
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
            ("[{\"pk\": 10, \"ItemPk\": 1, \"amount\": " + std::to_string(money) + "}, {\"pk\": 11, \"ItemPk\": 2, \"amount\": " +
             std::to_string(injectors) + "}]")
                .c_str(),
            tests::nodes::Holding);
    }
    static PopupYesNo* Question() { return dynamic_cast<PopupYesNo*>(PopupManager::GetCurrentPopup()); }
    // A prefix test: rfind with position 0 can match only at the very start, so text after the
    // expected message is allowed. With no question on top the answer is false.
    static bool Asks(const std::string& start) {
        PopupYesNo* question = Question();
        return question && question->TxtContent && question->TxtContent->text().rfind(start, 0) == 0;
    }

    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> object;
    // Points at the component on object and doesn't own it.
    PopupGlobalPlayOption2* popup = nullptr;
};

// With the injector on only the injector counts, whatever currency is held; with it off a holding equal
// to the draw's price is enough and one less opens the not-enough question of the currency.
TEST_F(CourseStart, TheDrawNeedsTheInjectorOrTheDrawsPrice) {
    struct Case {
        const char* name;
        bool injectorOn;
        int64_t money;
        int64_t injectors;
        bool draws;
    };
    const Case cases[] = {
        {"injector held, no currency", true, 0, 1, true},
        {"no injector, currency enough", true, 500, 0, false},
        {"currency at the price", false, 30, 0, true},
        {"currency one short", false, 29, 5, false},
    };
    const std::string lessMoney = Tonvale::L::Get("scene.dirodivo.less", Tonvale::L::Get("word.aquastone"));
    const std::string lessInjector = Tonvale::L::Get("scene.dirodivo.less", Tonvale::L::Get("word.astralinjector"));
    const std::string injectorQuestion = Tonvale::L::Get("scene.treeoflife.stageplay", Tonvale::L::Get("word.astralinjector"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.money, c.injectors);
        // The task writes through this address, so the variable has to live until the check has
        // finished; the wait on has_value below covers that.
        std::optional<bool> result;
        VodiVoza::LoomTask::RunTask(AskCanDraw(popup, c.injectorOn, &result), VodiVoza::LoomTaskLevel::LEVEL_0);
        host.Step(3);
        // The question comes even when no injector is held. In the second case yes is pressed
        // first, and only then does the injector turn out to be missing.
        if (c.injectorOn) {
            ASSERT_TRUE(Asks(injectorQuestion));
            Question()->ButtonYes->onClick.Invoke();
            host.Step(3);
        }
        // The last case holds 5 injectors with the switch off, so it also shows that injectors
        // don't stand in for the currency.
        if (!c.draws) {
            ASSERT_TRUE(Asks(c.injectorOn ? lessInjector : lessMoney)) << "the not-enough question of what is missing";
            Question()->ButtonNo->onClick.Invoke();
        }
        ASSERT_TRUE(host.StepUntil([&] { return result.has_value(); }, 200));
        EXPECT_EQ(*result, c.draws);
        // A popup left open here would be taken for the next case's question.
        host.Step(3);
        EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr) << "nothing left open";
    }
}

// Declining the injector question ends the start without a draw.
TEST_F(CourseStart, DecliningTheInjectorQuestionDrawsNothing) {
    // With 3 injectors held, a false result can come only from the no and not from a lack of
    // injectors.
    Hold(0, 3);
    std::optional<bool> result;
    VodiVoza::LoomTask::RunTask(AskCanDraw(popup, true, &result), VodiVoza::LoomTaskLevel::LEVEL_0);
    host.Step(3);
    ASSERT_NE(Question(), nullptr);
    Question()->ButtonNo->onClick.Invoke();
    ASSERT_TRUE(host.StepUntil([&] { return result.has_value(); }, 200));
    EXPECT_FALSE(*result);
}

}  // namespace
