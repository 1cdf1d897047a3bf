/*
 * Common ground for the indicator tests: a fixture that brings the game up to one known state, and
 * a wrapper that lets a test see when a task has finished. SetUp freezes the clock, starts the
 * game on a probe scene, takes hold of the bar and two of its parts, then publishes a user and
 * metadata through Global before it steps a frame. Tests change the user or the scene and read the
 * outcome from the bar's parts. Input and tasks move only while the host is stepped.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "frame/FrameTestKit.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/indicator/ControlIndicatorUserProfile.h"
#include "frame/popups/Indicator.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace indicatortest {

// Runs `task` and sets `ended` once it has.
inline engine::Task<void> MarkEnd(engine::Task<void> task, bool& ended) {
    // `ended` is held by reference across the suspension, so the caller's bool must outlive the
    // task. It stays false if the inner task throws.
    co_await task;
    ended = true;
}

// A frame on the first probe scene with a signed-in user who holds the bar's currencies, and the bar
// showing all of its parts.
class IndicatorTest : public frametest::FrameTest {
protected:
    // Times in the fixture are offsets from this moment, so the remaining times a test expects do
    // not depend on when it runs.
    static constexpr int64_t kNow = 1'800'000'000;

    void SetUp() override {
        FrameTest::SetUp();
        // The clock is fixed before the game starts, so nothing in the start-up reads the real
        // time.
        engine::Clock::SetFixed(engine::DateTime::FromUnixTimeSeconds(kNow));
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        bar = Tonvale::UI::Indicator::singleton.Get();
        ASSERT_TRUE(bar && bar->ControlIndicatorCurrency && bar->ControlIndicatorUserProfile);
        currency = bar->ControlIndicatorCurrency.Get();
        profilePart = bar->ControlIndicatorUserProfile.Get();
        user = SignedInUser();
        Tonvale::Global::SetUser(user);
        metaData = std::make_shared<Tonvale::MetaData>();
        // The user built below holds 2 of this energy against the maximum of 5, so the bar starts
        // with it neither empty nor full.
        metaData->VeziraDovova.emplace();
        metaData->VeziraDovova->VeziraDovovaMaxCount = 5;
        metaData->VeziraDovova->VeziraDovovaRegenTime = 600;
        Tonvale::Global::SetMetaData(metaData);
        // The flags go onto the scene before the step, so the tests begin after a frame has run
        // with every part asked for.
        Current<frametest::SceneAlpha>()->flags = VodiVoza::UI::IndicatorFlags::ALL;
        host.Step();
    }
    void TearDown() override {
        // The fixed time is global state and would carry over into the next test if it were left
        // set.
        engine::Clock::Reset();
        FrameTest::TearDown();
    }

    // Holdings: fragment 1000, hard fragments 40, dark matter 250, green energy 7, energy 2 renewed 150 s ago.
    static std::shared_ptr<Tonvale::User> SignedInUser(bool guest = false) {
        // Holdings refer to items by pk: ItemPk 5 is the item with pk 5, and its renewedDate comes
        // out as 1,800,000,000 - 150 = 1,799,999,850. Pass `guest` as true for a user with the
        // same holdings who is not signed in.
        auto signedIn = std::make_shared<Tonvale::User>(guest);
        signedIn->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([
            {"pk": 1, "key": "fragment"}, {"pk": 2, "key": "fragment.hard"}, {"pk": 3, "key": "darkmatter"},
            {"pk": 4, "key": "energy.green"}, {"pk": 5, "key": "veziradovova"}, {"pk": 6, "key": "darkmooncoin"},
            {"pk": 7, "key": "starbit.default"}, {"pk": 8, "key": "missionclearticket.daily"},
            {"pk": 20, "key": "icon.star", "category": 401}, {"pk": 21, "key": "icon.moon", "category": 401},
            {"pk": 22, "key": "iconborder.gold", "category": 402},
            {"pk": 23, "key": "title.hero", "category": 403}, {"pk": 24, "key": "title.secret", "category": 403,
             "isNameHiddenInTitle": true}])",
                                                                           tests::nodes::Item);
        const std::string holdings = R"([
            {"pk": 11, "ItemPk": 1, "amount": 1000}, {"pk": 12, "ItemPk": 2, "amount": 40},
            {"pk": 13, "ItemPk": 3, "amount": 250}, {"pk": 14, "ItemPk": 4, "amount": 7},
            {"pk": 15, "ItemPk": 5, "amount": 2, "renewedDate": )" + std::to_string(kNow - 150) + R"(},
            {"pk": 16, "ItemPk": 6, "amount": 3}, {"pk": 17, "ItemPk": 7, "amount": 12}])";
        signedIn->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(holdings.c_str(), tests::nodes::Holding);
        signedIn->NickName = "mira";
        signedIn->IsLoginAttemptFinished = true;
        return signedIn;
    }

    // Replaces one holding's amount, as a reply would: a new list.
    void SetHolding(int64_t itemID, int64_t amount) {
        // The list is copied rather than edited, so whoever still holds the old one keeps seeing
        // the old amounts. An itemID that matches nothing still publishes a new list, with equal
        // contents.
        auto holdings = std::make_shared<std::vector<Tonvale::Models::UserItem>>(*user->UserItems);
        for (auto& holding : *holdings)
            if (holding.ItemID == itemID) holding.Amount = amount;
        user->UserItems = holdings;
    }

    // The tap aims at where the object stands on the screen now, and it needs two steps
    // afterwards: one for the press and one for the release.
    void TapObject(const engine::GameObject& object) { host.Tap(engine::TestHost::ScreenCentre(object)); }

    // The raw pointers are borrowed from the bar and are not owned here. `user` stays the first
    // user even after a test makes another one current.
    Tonvale::UI::Indicator* bar = nullptr;
    Tonvale::UI::ControlIndicatorCurrency* currency = nullptr;
    Tonvale::UI::ControlIndicatorUserProfile* profilePart = nullptr;
    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<Tonvale::MetaData> metaData;
};

}  // namespace indicatortest
