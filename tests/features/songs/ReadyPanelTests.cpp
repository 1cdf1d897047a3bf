/*
 * Builds the song list's ready panel by hand on a bare canvas, without opening the scene, and
 * checks its picture, tint, cost slots and event toggle. BuildReadyPanel wires the objects and
 * hands back raw pointers to them, and the fixture keeps these beside a World that supplies the
 * packs, tracks and events. A test fills the world, publishes it, wraps a track as a row and
 * passes that row to the panel, then reads the drawn state back from the components. The event
 * tests call InitEvent after publishing, since that is the call that chooses the event. The
 * toggle's on/off state lives in UserConfigs, outside the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongWorld.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/items/RewardItem.h"

namespace {

using songworld::World;
using Tonvale::PlayListTrack;
using Tonvale::UI::ControlPlayEventToggle;
using Tonvale::UI::ControlPlayListReady;

// A ready panel with three cost slots and its event toggle, as the song list's template builds it.
struct ReadyPanelParts {
    ControlPlayListReady* panel = nullptr;
    ControlPlayEventToggle* toggle = nullptr;
    engine::GameObject* toggleMain = nullptr;
    engine::GameObject* toggleOn = nullptr;
    engine::GameObject* bonus = nullptr;
};

// The lambda fills `parts` through a reference and the function returns it straight afterwards, so
// the panel has to be set up before engine::Build returns. The pointers handed out own nothing;
// they are good as long as the objects under the canvas live.
ReadyPanelParts BuildReadyPanel(engine::GameObject& canvas) {
    ReadyPanelParts parts;
    engine::Build("ControlPlayListReady", [&parts](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& panel = root.AddComponent<ControlPlayListReady>();
        panel.ButtonReady = &root.AddComponent<engine::Button>();
        panel.ImageReady = &root.AddComponent<engine::Image>();
        panel.ImageReadyTitle = &uikit::MakeImage(root, "Title", {}, {10, 10});
        panel.ImageLunatic = &uikit::MakeImage(root, "Lunatic", {}, {10, 10});
        // Each picture is a sprite of its own, because the tests compare sprite pointers: two
        // fields sharing one sprite would let a wrong picture pass.
        panel.SpriteReady = engine::Sprite::Create(engine::Texture::CreateRenderTexture(8, 8, "ready"));
        panel.SpriteUnlock = engine::Sprite::Create(engine::Texture::CreateRenderTexture(8, 8, "unlock"));
        panel.SpritePlay = engine::Sprite::Create(engine::Texture::CreateRenderTexture(8, 8, "play"));
        panel.ObjectAdMark = &uikit::MakeRect(root, "AdMark", {}, {1, 1});
        panel.ObjectCancel = &uikit::MakeRect(root, "Cancel", {}, {1, 1});
        auto& group = uikit::MakeRect(root, "Costs", {}, {1, 1});
        panel.ObjectCostGroup = &group;
        // Three slots are what the cost test fills at its peak: two costs added to the panel and
        // the event's own.
        for (int i = 0; i < 3; ++i) {
            auto& slot = uikit::MakeRect(group, "Slot" + std::to_string(i), {}, {1, 1});
            panel.CostSlots.push_back({&slot, &uikit::MakeImage(slot, "Icon", {}, {1, 1}),
                                       &uikit::MakeRect(slot, "Amount", {}, {1, 1}).AddComponent<engine::Text>()});
        }
        auto& toggleRoot = uikit::MakeRect(root, "EventToggle", {}, {1, 1});
        auto& toggle = toggleRoot.AddComponent<ControlPlayEventToggle>();
        // The control's own root serves as ObjectMain, so switching that object off hides the
        // whole toggle, its button included.
        toggle.ObjectMain = &toggleRoot;
        toggle.ObjectOn = &uikit::MakeRect(toggleRoot, "On", {}, {1, 1});
        toggle.ObjectOff = &uikit::MakeRect(toggleRoot, "Off", {}, {1, 1});
        toggle.ObjectPointBonus = &uikit::MakeRect(toggleRoot, "Bonus", {}, {1, 1});
        toggle.ButtonToggle = &toggleRoot.AddComponent<engine::Button>();
        panel.ControlPlayEventToggle = &toggle;
        parts = {&panel, &toggle, &toggleRoot, toggle.ObjectOn.Get(), toggle.ObjectPointBonus.Get()};
    }, &canvas);
    return parts;
}

// `index` is a position in the published track list, not a track ID, and it isn't range-checked.
// The pointer to the track shares ownership of the whole list, so a row stays valid even if the
// user later gets another list.
std::shared_ptr<PlayListTrack> PanelRow(const World& world, std::size_t index, int mode) {
    auto row = std::make_shared<PlayListTrack>(
        std::shared_ptr<const Tonvale::Models::Track>(world.user->Tracks, &(*world.user->Tracks)[index]));
    row->CurrentMode = mode;
    return row;
}

// The amounts the visible cost slots show, in slot order.
std::vector<std::string> ShownCosts(const ControlPlayListReady& panel) {
    std::vector<std::string> shown;
    // ActiveSelf reads an object's own flag and ignores its parents. Slots under a hidden group
    // can still report active, so the group is asked first.
    if (!panel.ObjectCostGroup->ActiveSelf()) return shown;
    for (const auto& slot : panel.CostSlots)
        if (slot.Root->ActiveSelf()) shown.push_back(slot.TextAmount->GetText());
    return shown;
}

class ReadyPanel : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        parts = BuildReadyPanel(*canvas);
    }
    // Appends one event to those the user already has, so the order of calls is the order in the
    // list, which decides which event is offered. The defaults describe a play phase through April
    // 2025, a reward phase until 5 May and a bonus window from 10 to 20 April.
    void AddEvent(const nlohmann::json& fields) {
        std::vector<Tonvale::Models::AllPlayerCoopPointGatheringEvent> events;
        if (world.user->AllPlayerCoopPointGatheringEvents) events = *world.user->AllPlayerCoopPointGatheringEvents;
        nlohmann::json node = tests::nodes::AllPlayerCoopPointGatheringEvent(
            {{"startDate", "2025-04-01T00:00:00Z"}, {"endDate", "2025-04-30T00:00:00Z"}, {"rewardEndDate", "2025-05-05T00:00:00Z"},
             {"playMoneyKey", "veziradovova"}, {"playMoneyValue", 5}, {"pointBonusStartDate", "2025-04-10T00:00:00Z"},
             {"pointBonusEndDate", "2025-04-20T00:00:00Z"}});
        // Fields given by the test replace defaults of the same name and leave the others. Passing
        // just an `endDate` of 10 April, for example, still leaves the reward phase running until
        // 5 May.
        node.update(fields);
        events.emplace_back(tests::ParsedJson(node));
        // The list is shared as const, so a longer copy takes its place instead of the old one
        // being changed.
        world.user->AllPlayerCoopPointGatheringEvents =
            std::make_shared<const std::vector<Tonvale::Models::AllPlayerCoopPointGatheringEvent>>(std::move(events));
    }

    // Declared first and so destroyed last: the world and the panel's parts are set up after the
    // host exists.
    engine::TestHost host;
    World world;
    engine::GameObject* canvas = nullptr;
    ReadyPanelParts parts;
};

TEST_F(ReadyPanel, PictureAndTintFollowTheLockOfTheShownChart) {
    world.AddPack(1, "pack.oruna");
    world.AddPack(2, "pack.closed", songworld::NormalPack, false);
    world.AddTrackWithModes(10, 1, "open", {0});
    world.AddTrack(11, 1, "level locked");
    // Track 11 gets chart 115 at mode 5, the chart behind the level-lock cases below.
    world.AddMap(115, 11, 5, 12, false);
    world.AddTrackWithModes(12, 2, "pack locked", {0}, 5, false);
    world.Publish();
    ControlPlayListReady& panel = *parts.panel;
    std::shared_ptr<PlayListTrack> pressed;
    // The callback keeps the row it is handed, so each press can be checked against the row shown
    // at that moment, not the one shown first.
    panel.Init([&](std::shared_ptr<PlayListTrack> row) { pressed = std::move(row); });

    struct Case {
        std::size_t track;
        int mode;
        bool ad;
        const std::shared_ptr<engine::Sprite>& title;
        engine::Color tint;
        bool adMark;
    };
    const engine::Color white = engine::Color::White();
    // The last two cases show the same pack-locked chart: as a normal row it offers the unlock
    // picture, as an ad row the ready picture with the ad mark. The level lock keeps the ready
    // picture and changes just the tint.
    const Case cases[] = {
        {0, 0, false, panel.SpriteReady, white, false},
        {1, 5, false, panel.SpriteReady, ControlPlayListReady::colorLock, false},
        {2, 0, false, panel.SpriteUnlock, white, false},
        {2, 0, true, panel.SpriteReady, white, true},
    };
    for (const Case& c : cases) {
        // The trace number joins the track's index and the ad flag: 20 is the third track as a
        // normal row, 21 the same track as an ad row.
        SCOPED_TRACE(c.track * 10 + c.ad);
        auto row = PanelRow(world, c.track, c.mode);
        row->SetAdTrack(c.ad);
        panel.SetReady(row);
        EXPECT_EQ(panel.ImageReadyTitle->GetSprite(), c.title);
        EXPECT_EQ(panel.ImageReady->color, c.tint);
        EXPECT_EQ(panel.ImageReadyTitle->color, c.tint);
        EXPECT_EQ(panel.ObjectAdMark->ActiveSelf(), c.adMark);
        panel.ButtonReady->onClick.Invoke();
        EXPECT_EQ(pressed, row);
    }
    // No row keeps the drawing; the lunatic overlay takes the button's colour.
    panel.SetReady(nullptr);
    // The mark is still there from the last case, an ad row, which shows that a null row didn't
    // redraw anything.
    EXPECT_TRUE(panel.ObjectAdMark->ActiveSelf());
    panel.SetLunatic(true);
    EXPECT_EQ(panel.ImageLunatic->color, white);
    panel.SetReady(PanelRow(world, 1, 5));
    // The overlay is still on from SetLunatic, so a new row has to tint it along with the button.
    EXPECT_EQ(panel.ImageLunatic->color, ControlPlayListReady::colorLock);

    // The option popup greys only a high chart's level lock; a forced unlock draws it as playable.
    panel.SetPlay(PanelRow(world, 2, 0));
    // SetReady gave this pack-locked chart the unlock picture; SetPlay draws it as playable in
    // white.
    EXPECT_EQ(panel.ImageReadyTitle->GetSprite(), panel.SpritePlay);
    EXPECT_EQ(panel.ImageReady->color, white);
    panel.SetPlay(PanelRow(world, 1, 5));
    EXPECT_EQ(panel.ImageReady->color, ControlPlayListReady::colorLock);
    panel.SetForceUnlock();
    EXPECT_EQ(panel.ImageReady->color, white);
}

TEST_F(ReadyPanel, FriendRoomStatesAndTheLunaticFade) {
    ControlPlayListReady& panel = *parts.panel;
    EXPECT_FALSE(panel.ObjectCancel->ActiveSelf());
    panel.SetCancel(true);
    EXPECT_TRUE(panel.ObjectCancel->ActiveSelf());
    panel.SetUIPlayWithFirendToReady(true);
    EXPECT_EQ(panel.ImageReady->color, ControlPlayListReady::colorLock);
    EXPECT_EQ(panel.ImageReadyTitle->GetSprite(), panel.SpriteReady);
    panel.SetUIPlayWithFriendToPlay();
    EXPECT_EQ(panel.ImageReadyTitle->GetSprite(), panel.SpritePlay);
    panel.SetUIPlayWithFirendToReady(false);
    EXPECT_EQ(panel.ImageReady->color, engine::Color::White());

    // The overlay fades to the button's colour in 0.3 s, and back to transparent white.
    EXPECT_EQ(panel.ImageLunatic->color, Tonvale::Util::ColorTransparentWhite);
    engine::TaskHandle on = engine::Run(panel.AnimationLunaticOn());
    host.StepSeconds(0.15);
    // 0.15 s is half of the 0.3 s fade, so a fade that jumped to its end would already be done
    // here.
    EXPECT_FALSE(on.IsDone());
    ASSERT_TRUE(host.StepUntil([&] { return on.IsDone(); }, 30));
    EXPECT_EQ(panel.ImageLunatic->color, engine::Color::White());
    engine::TaskHandle off = engine::Run(panel.AnimationLunaticOff());
    ASSERT_TRUE(host.StepUntil([&] { return off.IsDone(); }, 30));
    EXPECT_EQ(panel.ImageLunatic->color, Tonvale::Util::ColorTransparentWhite);
}

TEST_F(ReadyPanel, CostsOfOneKeyShareASlotAndTheEventToggleAddsAndRemovesItsOwn) {
    AddEvent({{"eventKey", "coopevent.dedo"}, {"pk", 42}});
    world.Publish();
    ControlPlayListReady& panel = *parts.panel;
    panel.InitEvent();
    EXPECT_TRUE(parts.toggle->IsEventOpen());
    EXPECT_FALSE(parts.toggle->IsEventOn());
    EXPECT_TRUE(parts.toggleMain->ActiveSelf());
    EXPECT_TRUE(parts.bonus->ActiveSelf());  // 2025-04-15 lies in the doubled-points window

    panel.RemoveAllCost();
    EXPECT_FALSE(panel.ObjectCostGroup->ActiveSelf());
    panel.AddReadyCost(Tonvale::Models::RewardItem("veziradovova", 10));
    panel.AddReadyCost(Tonvale::Models::RewardItem("veziradovova", 20));
    // Equal keys are summed in one slot: 10 + 20 = 30.
    EXPECT_EQ(ShownCosts(panel), (std::vector<std::string>{"30"}));
    panel.AddReadyCost(Tonvale::Models::RewardItem("fragment", 7));
    EXPECT_EQ(ShownCosts(panel), (std::vector<std::string>{"30", "7"}));

    // On: the event's cost joins as its own slot and the play carries the event.
    parts.toggle->ButtonToggle->onClick.Invoke();
    EXPECT_TRUE(Tonvale::UserConfigs::PlayListEventToggleOn.Value());
    EXPECT_TRUE(parts.toggleOn->ActiveSelf());
    // The event's cost has the same key as the first slot, yet it isn't summed into it; otherwise
    // the first slot would read 35.
    EXPECT_EQ(ShownCosts(panel), (std::vector<std::string>{"30", "7", "5"}));
    EXPECT_EQ(panel.GetEventType(), Tonvale::EventType::DEDO);
    EXPECT_EQ(panel.GetEventID(), 42);
    // A further cost of the event's key does not change the event's own amount.
    panel.AddReadyCost(Tonvale::Models::RewardItem("veziradovova", 1));
    EXPECT_EQ(ShownCosts(panel), (std::vector<std::string>{"31", "7", "5"}));
    EXPECT_EQ(parts.toggle->PlayEventCost()->Value, 5);

    parts.toggle->OnClickToggle();
    EXPECT_FALSE(Tonvale::UserConfigs::PlayListEventToggleOn.Value());
    EXPECT_EQ(ShownCosts(panel), (std::vector<std::string>{"31", "7"}));
    EXPECT_EQ(panel.GetEventType(), Tonvale::EventType::NONE);
    EXPECT_EQ(panel.GetEventID(), 0);
    EXPECT_TRUE(panel.IsCostDuplicate("fragment"));
    panel.RemoveCost("fragment");
    EXPECT_FALSE(panel.IsCostDuplicate("fragment"));
}

TEST_F(ReadyPanel, TheEventToggleOffersOnlyTheFirstEventInItsPlayPhase) {
    // The setting is switched on before any event exists, so the checks below show that the stored
    // choice alone doesn't make the event count.
    Tonvale::UserConfigs::PlayListEventToggleOn.SetValue(true);
    world.Publish();
    // A stored "on" with no event running sends nothing and costs nothing.
    parts.panel->InitEvent();
    parts.panel->RefreshUICost();
    EXPECT_FALSE(parts.toggle->IsEventOpen());
    EXPECT_EQ(parts.panel->GetEventType(), Tonvale::EventType::NONE);
    EXPECT_EQ(parts.panel->GetEventID(), 0);
    EXPECT_TRUE(parts.panel->CostRewardItemList().empty());

    AddEvent({{"pk", 1}, {"endDate", "2025-04-10T00:00:00Z"}});                           // play phase over
    AddEvent({{"pk", 2}, {"eventKey", "coopevent.other"}, {"pointBonusType", "X3"}});    // the one offered
    AddEvent({{"pk", 3}, {"eventKey", "coopevent.dedo"}});
    world.Publish();
    parts.panel->InitEvent();
    EXPECT_TRUE(parts.toggle->IsEventOn());
    EXPECT_EQ(parts.panel->GetEventID(), 2);
    EXPECT_EQ(parts.panel->GetEventType(), Tonvale::EventType::NONE);  // another key still counts, as NONE
    EXPECT_FALSE(parts.bonus->ActiveSelf());                           // only "X2" doubles
    parts.panel->RefreshUICost();
    parts.panel->RefreshUICost();
    // Refreshing twice must leave one entry, so the event's cost is replaced or kept, not added
    // again.
    EXPECT_EQ(parts.panel->CostRewardItemList().size(), 1u);

    // The play phase ending while the panel is open changes nothing until the panel initialises again.
    engine::Clock::SetFixed(engine::DateTime(2025, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    // The clock now stands on 1 May, past the end of play on 30 April but before the reward end on
    // 5 May. RefreshPlayEvent keeps event 2; it takes InitEvent to look at the dates again and
    // drop it.
    parts.panel->RefreshPlayEvent();
    EXPECT_EQ(parts.panel->GetEventID(), 2);
    parts.panel->InitEvent();
    EXPECT_EQ(parts.panel->GetEventID(), 0);
    EXPECT_TRUE(parts.toggleMain->ActiveSelf());  // no event found: the look stays

    // A guest never sees it.
    world.user->IsGuest = true;
    // Without a running event the toggle had just stayed visible for a signed-in player, so its
    // hiding here comes from the guest flag.
    parts.panel->InitEvent();
    EXPECT_FALSE(parts.toggleMain->ActiveSelf());
    EXPECT_FALSE(parts.toggle->IsEventOpen());
}

}  // namespace
