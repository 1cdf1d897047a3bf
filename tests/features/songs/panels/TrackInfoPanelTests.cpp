/*
 * Sets up the track info panel by hand, feeds it rows from a small made-up song world and reads
 * back its texts and the visible parts of its lock group. A test adds packs, tracks and records,
 * publishes them, and only then calls Show, because the row is looked up in the published track
 * list. Lock tests also hide all lock parts first, so that whatever is visible afterwards was
 * switched on by the panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongWorld.h"
#include "features/songs/panels/ControlPlayListTrackInfo.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace {

using songworld::Tier;
using songworld::World;
using Tonvale::L;
using Tonvale::PlayListTrack;
using Tonvale::UI::ControlPlayListTrackInfo;

class TrackInfoPanel : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        engine::Build("TrackInfo", [this](engine::GameObject& object) {
            object.AddComponent<engine::RectTransform>();
            info = &object.AddComponent<ControlPlayListTrackInfo>();
            auto text = [](engine::GameObject& parent, const char* name) {
                return &uikit::MakeRect(parent, name, {}, {10, 10}).AddComponent<engine::Text>();
            };
            info->TextPlayTime = text(object, "PlayTime");
            info->TextRate = text(object, "Rate");
            info->TextScore = text(object, "Score");
            info->RectPlayUIBG = &uikit::RectOf(uikit::MakeRect(object, "PlayBG", {}, {80, 30}));
            info->ObjectSpeedChange = &uikit::MakeRect(object, "SpeedChange", {}, {1, 1});
            auto& lock = uikit::MakeRect(object, "Lock", {}, {10, 10});
            info->RectLockMain = &lock;
            info->TextLockOr = text(lock, "Or");
            // Ties each child name to the panel field it fills, so that a lock reason seen in
            // LockGroup can be read as a plain name. The loop below also puts each text into
            // ListLockText.
            const std::vector<std::pair<const char*, engine::Ref<engine::Text>*>> reasons = {
                {"Abyss", &info->TextLockAbyss}, {"Chaos", &info->TextLockChaos}, {"Cosmos", &info->TextLockCosmos},
                {"Purchase", &info->TextLockPurchase}, {"Lab", &info->TextLockRozezuz}, {"Zove", &info->TextLockZove},
                {"BattlePass", &info->TextLockBattlePass}, {"Performer", &info->TextLockPerformerLevel},
                {"Single", &info->TextLockSingle}, {"DarkMoon", &info->TextLockDarkMoon},
                {"Membership", &info->TextLockMembership}, {"NotObtainable", &info->TextLockNotObtainable},
                {"Login", &info->TextLockLogin}};
            for (const auto& [name, field] : reasons) {
                *field = text(lock, name);
                info->ListLockText.push_back(*field);
            }
            auto button = [&lock](const char* name) { return &uikit::MakeRect(lock, name, {}, {1, 1}).AddComponent<engine::Button>(); };
            info->ButtonLockPurchase = button("ButtonPurchase");
            info->ButtonLockObtain = button("ButtonObtain");
            info->ButtonPerformer = button("ButtonPerformer");
            info->ButtonLockMembership = button("ButtonMembership");
        }, canvas);
    }
    // Finds the track in the published list and wraps it in a row for the given mode. An id that
    // is not in the list gives null, which the panel treats as its empty state, so a wrong id in a
    // test shows up as "-" texts.
    std::shared_ptr<PlayListTrack> Row(int64_t trackID, int mode) {
        for (std::size_t i = 0; i < world.user->Tracks->size(); ++i) {
            if ((*world.user->Tracks)[i].TrackID != trackID) continue;
            // This shared pointer points at one track but shares ownership of the whole list, so
            // the track stays valid for the row even if a later Publish replaces the list.
            auto row = std::make_shared<PlayListTrack>(
                std::shared_ptr<const Tonvale::Models::Track>(world.user->Tracks, &(*world.user->Tracks)[i]));
            row->CurrentMode = mode;
            return row;
        }
        return nullptr;
    }
    void Show(int64_t trackID, int mode) {
        auto task = info->SetupAsync(Row(trackID, mode), mode, false);
        engine::TaskHandle handle = engine::Run(std::move(task));
        host.Step(2);
    }
    // The names of the shown lock parts in the group's order: reasons, "Or" lines and buttons.
    std::vector<std::string> LockGroup() const {
        std::vector<std::string> shown;
        // Inactive children are skipped and the others keep their child order, so the result tells
        // both what is shown and in which order.
        for (int32_t i = 0; i < info->RectLockMain->ChildCount(); ++i)
            if (engine::GameObject* child = info->RectLockMain->GetChild(i); child->ActiveSelf()) shown.push_back(child->name);
        return shown;
    }
    // Without this, parts that are still active from the fixture or from an earlier Show could be
    // mistaken for the result of the next one.
    void HideAllLockParts() {
        for (int32_t i = 0; i < info->RectLockMain->ChildCount(); ++i) info->RectLockMain->GetChild(i)->SetActive(false);
    }

    // Members are destroyed in reverse order, so the host outlives the world that is declared
    // after it.
    engine::TestHost host;
    World world;
    engine::GameObject* canvas = nullptr;
    ControlPlayListTrackInfo* info = nullptr;
};

TEST_F(TrackInfoPanel, AChaosLevelLockForABasicMemberReadsLevelOrCosmicMembershipWithTheMembershipButton) {
    world.AddPack(4, "pack.basic", songworld::SubscriptionPack, false);
    world.AddTrack(40, 4, "basic", false);
    world.AddMap(405, 40, 5, 13, false);
    world.SetMembership(Tier::BASIC);
    world.Publish();
    HideAllLockParts();
    Show(40, 5);
    EXPECT_TRUE(info->RectLockMain->ActiveSelf());
    // The fixture creates "Or" first and the buttons last, so this order comes from the panel
    // rearranging the children: the button on top, then the two reasons with "Or" between them.
    EXPECT_EQ(LockGroup(), (std::vector<std::string>{"ButtonMembership", "Chaos", "Or", "Membership"}));
    EXPECT_EQ(info->TextLockMembership->GetText(),
              L::Get("scene.playlist.lock_membership", "basic", L::Get("popup.subscriptionshop.cosmicmembership")));
    EXPECT_EQ(info->TextLockChaos->GetText(), L::Get("scene.playlist.locklevelchaos"));
}

TEST_F(TrackInfoPanel, APurchaseLockHidesTheLevelReasonAndAChartWithNoWayShowsNotObtainableAlone) {
    world.AddPack(2, "pack.shop", songworld::NormalPack, false);
    world.AddTrackWithModes(11, 2, "bought", {0}, 5, false);
    // This listed way to obtain the pack is what separates track 11 from track 80 below. Both are
    // locked tracks in a normal pack, but only track 11 gets a purchase button.
    world.AddObtainCondition("pack.shop", "DirodivoShop", false);
    world.AddPack(8, "pack.nowhere", songworld::NormalPack, false);
    world.AddTrackWithModes(80, 8, "nowhere", {0}, 5, false);  // no way to obtain it is listed
    world.Publish();
    HideAllLockParts();
    Show(11, 0);
    EXPECT_EQ(LockGroup(), (std::vector<std::string>{"ButtonPurchase", "Purchase"}));
    EXPECT_EQ(info->TextLockPurchase->GetText(), L::Get("scene.playlist.lock_pack", "pack pack.shop"));

    HideAllLockParts();
    Show(80, 0);
    EXPECT_EQ(LockGroup(), std::vector<std::string>{"NotObtainable"});
}

TEST_F(TrackInfoPanel, RateScoreSpeedChangeAndTheEmptyState) {
    world.AddPack(1, "pack.one");
    world.AddTrackWithModes(10, 1, "one", {0});
    world.AddRecord(10, 0, 987654, 1234567, 2);
    world.Publish();
    Show(10, 0);
    // The rate is kept in ten-thousandths of a percent and cut to two decimals: 987654 is 98.7654
    // %, shown as 98.76%. Rounding would give 98.77%.
    EXPECT_EQ(info->TextRate->GetText(), "98.76%");
    EXPECT_EQ(info->TextScore->GetText(), "1,234,567");
    EXPECT_FALSE(info->RectLockMain->ActiveSelf());
    EXPECT_FALSE(info->ObjectSpeedChange->ActiveSelf());
    EXPECT_EQ(info->RectPlayUIBG->SizeDelta().x, ControlPlayListTrackInfo::NotSpeedChangePlayUIBGWidth);
    EXPECT_EQ(info->lastPreviewTrackTitle, "one");

    Show(10, 1);  // no record in that mode
    EXPECT_EQ(info->TextRate->GetText(), "-");
    EXPECT_EQ(info->TextScore->GetText(), "-");

    // A null row stands for no selection; it also puts the play time back to a dash.
    engine::TaskHandle none = engine::Run(info->SetupAsync(nullptr, 0, false));
    host.Step();
    EXPECT_EQ(info->TextPlayTime->GetText(), "-");
    EXPECT_EQ(info->TextRate->GetText(), "-");
    // The empty state leaves the title of the last previewed track as it was.
    EXPECT_EQ(info->lastPreviewTrackTitle, "one");
}

TEST_F(TrackInfoPanel, AGuestSeesOnlyTheLoginTextOnALockedChart) {
    world.AddPack(2, "pack.shop", songworld::NormalPack, false);
    world.AddTrackWithModes(11, 2, "bought", {0}, 5, false);
    // Publish returns the user, so the guest flag can still be set before the panel is filled. The
    // pack has no listed way to obtain it, so a signed-in user would see "NotObtainable" here, as
    // with track 80 above; for a guest the login text replaces that reason.
    world.Publish()->IsGuest = true;
    HideAllLockParts();
    Show(11, 0);
    EXPECT_EQ(LockGroup(), std::vector<std::string>{"Login"});
}

}  // namespace
