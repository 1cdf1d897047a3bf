/*
 * Runs ReziAlbumHelper::CheckAlbumOpenCondition as a task and checks which popups it opens and
 * whether it calls its finish callback. The conditions are read from the current user, so a test
 * fills them in before it starts the walk and then steps frames to move it on. A condition that
 * opens a popup holds the walk until that popup is closed. The task's end and the callback are
 * separate signals, because a walk that had nothing to show ends without calling it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "support/ParsedJson.h"
#include "engine/core/Task.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/shop/PopupShopManager.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/album/Album.h"
#include "models/album/AlbumOpenCondition.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "support/RecordNodes.h"

namespace Tonvale {
namespace {

using Helper::ReziAlbumHelper;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// The walk over the open conditions of album 1, on a started game.
class AlbumOpenConditionWalk : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        user = std::make_shared<User>();
        Global::SetUser(user);
        // Both items are in the catalogue, but only item 7 is also in the holdings below, where it
        // is named by ItemPk and not by the holding's own pk 1.
        user->Items = std::make_shared<const std::vector<Models::Item>>(std::vector<Models::Item>{
            Models::Item(tests::ParsedJson(nodes::Item({{"pk", 7}, {"key", "pack.held"}}))),
            Models::Item(tests::ParsedJson(nodes::Item({{"pk", 8}, {"key", "pack.missing"}})))});
        user->UserItems = std::make_shared<const std::vector<Models::UserItem>>(
            std::vector<Models::UserItem>{Models::UserItem(tests::ParsedJson(nodes::Holding({{"pk", 1}, {"ItemPk", 7}})))});
    }
    // Replaces the whole condition list. Fields left out are filled in by the node builder, so a
    // condition belongs to album 1 unless the test names another AlbumPk.
    void Conditions(const std::vector<Json>& fields) {
        std::vector<Models::AlbumOpenCondition> conditions;
        for (const Json& f : fields) conditions.emplace_back(tests::ParsedJson(nodes::AlbumCondition(f)));
        user->AlbumOpenConditions = std::make_shared<const std::vector<Models::AlbumOpenCondition>>(std::move(conditions));
    }
    // Starts the walk and returns at once with a handle to poll. The callback counts its calls in
    // the fixture, so a second finish would show up as well.
    engine::TaskHandle Walk() {
        const Models::Album album(tests::ParsedJson(nodes::Album({{"pk", 1}})));
        return engine::Run(ReziAlbumHelper::CheckAlbumOpenCondition(album, [this] { ++finished; }));
    }
    // Steps until a popup of type T is on top, then closes it.
    template <class T>
    bool CloseTop() {
        // With no popup open the cast yields null and stepping goes on, up to 30 frames. Returning
        // false lets the caller's assertion report a popup that never came.
        if (!host.StepUntil([] { return dynamic_cast<T*>(UI::PopupManager::GetCurrentPopup()) != nullptr; }, 30)) return false;
        UI::PopupManager::GetCurrentPopup()->Close();
        return true;
    }

    std::shared_ptr<User> user;
    int finished = 0;
};

TEST_F(AlbumOpenConditionWalk, HeldMissingAndUnknownConditionsArePassedOverWithoutAFinish) {
    // Item 7 is held, and the last condition belongs to album 2. None of the four may open a popup
    // or stop the walk.
    Conditions({{{"conditionKey", "owned_pack"}, {"conditionValue", 7}},
                {{"conditionKey", "owned_album"}, {"conditionValue", 99}},
                {{"conditionKey", "clear_album"}, {"conditionValue", 8}},
                {{"AlbumPk", 2}, {"conditionKey", "basic_membership"}}});
    engine::TaskHandle walk = Walk();
    host.Step(3);
    EXPECT_TRUE(walk.IsDone());
    EXPECT_EQ(UI::PopupManager::Count(), 0);
    // The task is done, yet the callback stays uncalled.
    EXPECT_EQ(finished, 0);
}

TEST_F(AlbumOpenConditionWalk, AnItemNotHeldIsOfferedAndAMembershipOpensItsShopTabThenTheWalkFinishes) {
    // The order matters: the alert for item 8 has to be closed before the walk goes on to the
    // membership and opens the shop.
    Conditions({{{"conditionKey", "owned_pack"}, {"conditionValue", 8}}, {{"conditionKey", "vovire_membership"}}});
    engine::TaskHandle walk = Walk();
    ASSERT_TRUE(CloseTop<UI::PopupAlert>()) << "no way to obtain the pack yet";
    // CloseTop is not used here because the shop must stay open while its tab is read.
    ASSERT_TRUE(host.StepUntil([] { return dynamic_cast<UI::PopupShopManager*>(UI::PopupManager::GetCurrentPopup()) != nullptr; }, 30));
    EXPECT_EQ(dynamic_cast<UI::PopupShopManager*>(UI::PopupManager::GetCurrentPopup())->CurrentTab, ShopTabType::MEMBERSHIP);
    EXPECT_EQ(finished, 0) << "only after the last condition";
    UI::PopupManager::GetCurrentPopup()->Close();
    ASSERT_TRUE(host.StepUntil([&] { return walk.IsDone(); }, 30));
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Tonvale
