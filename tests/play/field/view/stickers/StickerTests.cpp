/*
 * Covers stickers from a saved layout to the views on the play screen and in the layout editor,
 * and then the animation of single stickers. The layout is stored as JSON on the signed-in user;
 * the loaders turn its entries into views below a front or a back layer, and the editor tests
 * change the list of views and the list of layout entries and compare the two. Loading is
 * asynchronous, so the host is stepped until a task ends before its result is read. User,
 * templates and layers are set up before a load.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/items/UserStickerInfo.h"
#include "net/User.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/stickers/ControlIngameStickerManager.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "play/field/actions/ControlIngameActionManager.h"
#include "play/field/view/stickers/StickerCombo.h"
#include "play/field/view/stickers/StickerObstructionOfVission.h"
#include "play/field/view/stickers/StickerReziAlbum.h"
#include "play/field/view/stickers/StickerWrenmossAttack.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::Models::StickerInfo;
using Tonvale::UI::ControlSticker;

// A sticker template: the component on the root and its turned part.
template <class T = ControlSticker>
void BuildStickerTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& sticker = root.AddComponent<T>();
    // The sticker's scale, mirroring and rotation go to this child, while its position goes to the
    // root, so a template needs both.
    auto main = engine::GameObject::CreateUI("RectMain", &root);
    sticker.RectMain = engine::RectTransformOf(*main);
}

// Builds a layout entry by hand; front true means the front layer, and the scale is a percentage,
// so 100 is natural size. The position keeps its default.
StickerInfo Placed(const char* key, bool front, int32_t rotation = 0, int32_t scale = 100, bool reversal = false) {
    StickerInfo info;
    info.Key = key;
    info.Layer = front;
    info.Rotataion = rotation;
    info.Scale = scale;
    info.Reversal = reversal;
    return info;
}

std::vector<std::string> KeysOf(const std::vector<engine::Ref<ControlSticker>>& views) {
    std::vector<std::string> keys;
    // An empty reference becomes a visible marker, so a wrong list fails the comparison with
    // readable output instead of being dereferenced.
    for (const auto& view : views) keys.push_back(view ? view->GetStickerInfo().Key : "<none>");
    return keys;
}

// The same reading for layout entries, so views and layout can be checked against the same
// expected keys.
std::vector<std::string> KeysOf(const std::vector<StickerInfo>& layout) {
    std::vector<std::string> keys;
    for (const auto& info : layout) keys.push_back(info.Key);
    return keys;
}

// A signed-in player who holds the stickers a, b and c; the content has templates for a, c and combo only.
class PlayStickers : public assettest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        registry.Register("sticker_a", BuildStickerTemplate<>);
        registry.Register("sticker_c", BuildStickerTemplate<>);
        registry.Register("sticker_combo", [](engine::GameObject& root) {
            // Must come first: it adds the StickerCombo component that is fetched below to receive
            // its banner.
            BuildStickerTemplate<Tonvale::UI::StickerCombo>(root);
            auto banner = engine::GameObject::CreateUI("RectCombo", &root);
            root.GetComponent<Tonvale::UI::StickerCombo>()->RectCombo = engine::RectTransformOf(*banner);
        });
        registry.Register("sticker_obstruction_of_vission_0", BuildStickerTemplate<Tonvale::UI::StickerObstructionOfVission>);
        // Layout positions are fractions of this size, so 0.25 across means 400 and -0.5 down
        // means -360.
        Tonvale::Util::convertedWidth = 1600.0f;
        Tonvale::Util::convertedHeight = 720.0f;

        user = std::make_shared<Tonvale::User>();
        std::vector<Tonvale::Models::Item> items;
        std::vector<Tonvale::Models::UserItem> holdings;
        int id = 1;
        // One id serves as the key of the item, of the holding and of the link between them: a is
        // 1, b is 2, c is 3.
        for (const char* key : {"a", "b", "c"}) {
            items.emplace_back(tests::ParsedJson(tests::nodes::Item({{"pk", id}, {"key", key}, {"category", 450}})));
            holdings.emplace_back(tests::ParsedJson(tests::nodes::Holding({{"pk", id}, {"ItemPk", id}})));
            ++id;
        }
        // The lists are shared as const, so a test that needs other holdings replaces the whole
        // vector.
        user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::move(items));
        user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>(std::move(holdings));
        SetLayout(R"({"ListInfo":[{"Key":"a","Layer":false,"Scale":80,"Rotataion":30,"Reversal":true,"PositionX":0.25,"PositionY":-0.5},
                                  {"Key":"b"},{"Key":"c","Layer":true}]})");
        // The global user is this same object, so later changes through the fixture's pointer
        // reach the loaders.
        Tonvale::Global::SetUser(user);

        screen = engine::GameObject::CreateUI("GamePlayUI");
        ui = &screen->AddComponent<Tonvale::UI::ControlGamePlayUI>();
        ui->RectHiden = Layer("RectHiden");
        ui->RectViewportFront = Layer("RectViewportFront");
        ui->RectViewportBack = Layer("RectViewportBack");
        manager = &engine::GameObject::Create("StickerManager")->AddComponent<Tonvale::UI::ControlIngameStickerManager>();
        // The layers are assigned before this call, so the manager is handed a complete screen.
        manager->Init(*ui);
    }
    // Replaces all presets with a single one, number 1. The layout is itself JSON text stored as a
    // string within the JSON node. Views already loaded do not change; the next load reads the new
    // layout.
    void SetLayout(const std::string& layout) {
        std::vector<Tonvale::Models::UserStickerInfo> presets;
        presets.emplace_back(tests::ParsedJson(nlohmann::json{{"playDecoPlaceData", layout}, {"presetNumber", 1}}));
        user->UserStickerInfo = std::make_shared<std::vector<Tonvale::Models::UserStickerInfo>>(std::move(presets));
    }
    engine::Ref<engine::RectTransform> Layer(const char* name) {
        return engine::RectTransformOf(*engine::GameObject::CreateUI(name, screen.Get()));
    }
    // Returns whether the task ended within the limit, so a stuck load fails the test instead of
    // blocking it. True does not mean that something was loaded: a missing sticker also ends its
    // task normally.
    bool RunTask(engine::Task<void> task) {
        engine::TaskHandle handle = engine::Run(std::move(task));
        return host.StepUntil([&] { return handle.IsDone(); }, 30);
    }

    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> screen;
    // Plain pointers to components; they are good only as long as the objects that carry them.
    Tonvale::UI::ControlGamePlayUI* ui = nullptr;
    Tonvale::UI::ControlIngameStickerManager* manager = nullptr;
};

TEST_F(PlayStickers, AMissingTemplateDropsItsEntryAndTheOthersKeepTheirOrderAndPlacement) {
    ASSERT_TRUE(RunTask(manager->LoadUserStickers()));
    ASSERT_EQ(KeysOf(manager->ControlStickerList), (std::vector<std::string>{"a", "c"}));
    // The missing template is reported once, by its key, and does not stop the entry after it from
    // loading.
    EXPECT_EQ(errors, std::vector<std::string>{"해당 스티커가 없습니다 : b"});

    // These references end with the views, so they must not be used after the second load below.
    ControlSticker& a = *manager->ControlStickerList[0];
    ControlSticker& c = *manager->ControlStickerList[1];
    EXPECT_EQ(a.GetGameObject().Parent(), &ui->RectViewportBack->GetGameObject());
    EXPECT_EQ(c.GetGameObject().Parent(), &ui->RectViewportFront->GetGameObject());
    const engine::Vector3 scale = a.RectMain->LocalScale();
    // Scale 80 gives 0.8 on each axis, and the reversal flips the sign of x alone.
    EXPECT_FLOAT_EQ(scale.x, -0.8f);
    EXPECT_FLOAT_EQ(scale.y, 0.8f);
    EXPECT_FLOAT_EQ(scale.z, 0.8f);
    EXPECT_FLOAT_EQ(a.RectMain->LocalEulerAngles().z, 30.0f);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 400.0f);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().y, -360.0f);
    // The entry for c has no scale, so it gets the default of 100 percent.
    EXPECT_FLOAT_EQ(c.RectMain->LocalScale().x, 1.0f);

    // Loading again replaces the views.
    engine::Ref<ControlSticker> before = manager->ControlStickerList[0];
    ASSERT_TRUE(RunTask(manager->LoadUserStickers()));
    // The reference does not keep its view alive: it turns empty once the reload has destroyed the
    // old one.
    EXPECT_FALSE(before);
    EXPECT_EQ(manager->ControlStickerList.size(), 2u);
}

TEST_F(PlayStickers, AStickerThePlayerNoLongerHoldsIsLeftOut) {
    // Only item 3, which is c, is still held; the layout goes on listing all three.
    user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>(std::vector<Tonvale::Models::UserItem>{
        Tonvale::Models::UserItem(tests::ParsedJson(tests::nodes::Holding({{"pk", 3}, {"ItemPk", 3}})))});
    ASSERT_TRUE(RunTask(manager->LoadUserStickers()));
    EXPECT_EQ(KeysOf(manager->ControlStickerList), (std::vector<std::string>{"c"}));
    // Entry b has no template, yet nothing is reported: entries the player does not hold are
    // dropped before their template is looked for.
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayStickers, AGuestGetsNoStickersOnThePlayScreenNorInTheEditor) {
    // Holdings and layout stay as they were, so the flag alone has to stop both loads.
    user->IsGuest = true;
    ASSERT_TRUE(RunTask(manager->LoadUserStickers()));
    EXPECT_TRUE(manager->ControlStickerList.empty());
    auto& panel = engine::GameObject::CreateUI("Panel")->AddComponent<Tonvale::UI::ControlIngamePanel>();
    ASSERT_TRUE(RunTask(panel.UserStickerLoad()));
    EXPECT_TRUE(panel.GetStickerList().empty());
    // Shows that the load stopped before asking for a template, rather than throwing the views
    // away afterwards.
    EXPECT_EQ(engine::Content::RequestCount("sticker_a"), 0);
}

TEST_F(PlayStickers, AStickerTheGamePlacesSetsItsOwnPlacementAndAMissingOneIsNotPlaced) {
    // The name picks the template sticker_combo. The player does not hold this sticker, so placing
    // one from the game does not depend on the holdings.
    ASSERT_TRUE(RunTask(manager->LoadSticker(std::string("combo"))));
    // No template has this name; the task still ends, and the list keeps its one entry.
    ASSERT_TRUE(RunTask(manager->LoadSticker(std::string("wrenmossattack"))));
    ASSERT_EQ(manager->ControlStickerList.size(), 1u);
    // Points to the component and not to its place in the list, so it stays good when the next
    // load adds to the list.
    auto* combo = dynamic_cast<Tonvale::UI::StickerCombo*>(manager->ControlStickerList[0].Get());
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->GetGameObject().Parent(), &ui->RectViewportFront->GetGameObject());
    EXPECT_EQ(combo->GetStickerInfo().Key, "playdeco.combo");
    // Minus half of the 1600 by 720 size set in SetUp.
    EXPECT_FLOAT_EQ(combo->GetTransform().LocalPosition().x, -800.0f);
    EXPECT_FLOAT_EQ(combo->GetTransform().LocalPosition().y, -360.0f);
    EXPECT_FALSE(combo->RectCombo->GetGameObject().ActiveSelf());
    // Registered as a sticker, it listens to hits only.
    Tonvale::UI::ControlIngameActionManager registry;
    registry.AddIngameAction(*manager->ControlStickerList[0]);
    EXPECT_EQ(registry.ActionNoteHitList.size(), 1u);
    EXPECT_TRUE(registry.ActionNoteMissList.empty());

    // The album's obstruction covers the screen from the front layer.
    ASSERT_TRUE(RunTask(manager->LoadSticker(std::string("obstruction_of_vission_0"))));
    // LoadSticker appends, whereas LoadUserStickers replaces the list, so the combo is still at 0.
    ASSERT_EQ(manager->ControlStickerList.size(), 2u);
    ControlSticker& obstruction = *manager->ControlStickerList[1];
    EXPECT_EQ(obstruction.GetGameObject().Parent(), &ui->RectViewportFront->GetGameObject());
    EXPECT_FLOAT_EQ(obstruction.GetTransform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(obstruction.GetTransform().LocalPosition().x, 0.0f);

    // Every judged hit swings the banner in from the left; it hides 3.2 s after the last one.
    combo->ActionNoteHit({});
    EXPECT_TRUE(combo->RectCombo->GetGameObject().ActiveSelf());
    // The banner is at its left end as soon as the hit arrives, before any step.
    EXPECT_FLOAT_EQ(combo->RectCombo->LocalPosition().x, -256.0f);
    host.StepSeconds(1.2);
    // By 1.2 s the swing has brought it to the mirrored position, give or take half a unit.
    EXPECT_NEAR(combo->RectCombo->LocalPosition().x, 256.0f, 0.5f);
    combo->ActionNoteHit({});
    // That is 4.2 s after the first hit but only 3.0 s after the second, so the banner is visible
    // only because the second hit restarted the wait.
    host.StepSeconds(3.0);
    EXPECT_TRUE(combo->RectCombo->GetGameObject().ActiveSelf());
    // 3.4 s after the last hit, past the 3.2 s limit.
    host.StepSeconds(0.4);
    EXPECT_FALSE(combo->RectCombo->GetGameObject().ActiveSelf());
}

// The editor's field with the layout back A, front B, back C loaded.
class StickerEditor : public PlayStickers {
protected:
    void SetUp() override {
        PlayStickers::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        // The base fixture leaves b without a template; here all three have to load.
        registry.Register("sticker_b", BuildStickerTemplate<>);
        SetLayout(R"({"ListInfo":[{"Key":"a","Layer":false},{"Key":"b","Layer":true},{"Key":"c","Layer":false}]})");
        auto object = engine::GameObject::CreateUI("ControlIngamePanel");
        auto& panelUi = object->AddComponent<Tonvale::UI::ControlIngamePanelUI>();
        panelUi.RectHiden = engine::RectTransformOf(*engine::GameObject::CreateUI("RectHiden", object.Get()));
        panelUi.RectViewportFront = engine::RectTransformOf(*engine::GameObject::CreateUI("RectViewportFront", object.Get()));
        panelUi.RectViewportBack = engine::RectTransformOf(*engine::GameObject::CreateUI("RectViewportBack", object.Get()));
        panel = &object->AddComponent<Tonvale::UI::ControlIngamePanel>();
        // Needed before the load, which puts the views below these layers.
        panel->UI = &panelUi;
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a half-loaded editor.
        ASSERT_TRUE(RunTask(panel->UserStickerLoad()));
        ASSERT_EQ(KeysOf(panel->GetStickerList()), (std::vector<std::string>{"a", "b", "c"}));
    }
    // Gives the sticker keys in sibling order, the order that ResetStickerLayer arranges; children
    // without a sticker are passed over.
    std::vector<std::string> ChildrenOf(const engine::Ref<engine::RectTransform>& layer) const {
        std::vector<std::string> keys;
        const engine::GameObject& parent = layer->GetGameObject();
        for (int32_t i = 0; i < parent.ChildCount(); ++i)
            if (auto* sticker = parent.GetChild(i)->GetComponent<ControlSticker>()) keys.push_back(sticker->GetStickerInfo().Key);
        return keys;
    }

    Tonvale::UI::ControlIngamePanel* panel = nullptr;
};

TEST_F(StickerEditor, SwappingExchangesTheEntriesInBothLists) {
    // The second argument is an offset: entry 2 changes places with entry 2 - 1 = 1, turning a, b,
    // c into a, c, b.
    panel->SwapStickerList(2, -1);
    EXPECT_EQ(KeysOf(panel->GetStickerList()), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(KeysOf(panel->GetUserStickerInfoList().ListInfo), (std::vector<std::string>{"a", "c", "b"}));
    // A swap past either end changes nothing.
    panel->SwapStickerList(2, 1);
    // The partners would be 3 and -1, both outside 0 to 2, so the calls are ignored.
    panel->SwapStickerList(0, -1);
    EXPECT_EQ(KeysOf(panel->GetStickerList()), (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(StickerEditor, ResettingTheLayersStacksEachLayerInLayoutOrder) {
    // The editor has reordered the layout: C first, then A, then B.
    auto& layout = panel->GetUserStickerInfoList().ListInfo;
    // The layout is the panel's own list, taken by reference, so the swaps change it directly and
    // leave the views alone. They lead from a, b, c over c, b, a to c, a, b.
    std::swap(layout[0], layout[2]);
    std::swap(layout[1], layout[2]);
    ASSERT_EQ(KeysOf(layout), (std::vector<std::string>{"c", "a", "b"}));
    // Brings the views into the order of the layout, both in the list and among the children of
    // each layer.
    panel->ResetStickerLayer();
    EXPECT_EQ(KeysOf(panel->GetStickerList()), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(ChildrenOf(panel->UI->RectViewportBack), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(ChildrenOf(panel->UI->RectViewportFront), (std::vector<std::string>{"b"}));

    // Back to A, B, C: A and C behind in that order, B in front.
    std::swap(layout[0], layout[1]);
    // The swap before gave a, c, b; an odd number of exchanges of the last two places ends at a,
    // b, c.
    std::swap(layout[1], layout[2]);
    std::swap(layout[1], layout[2]);
    std::swap(layout[1], layout[2]);
    ASSERT_EQ(KeysOf(layout), (std::vector<std::string>{"a", "b", "c"}));
    panel->ResetStickerLayer();
    EXPECT_EQ(ChildrenOf(panel->UI->RectViewportBack), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(ChildrenOf(panel->UI->RectViewportFront), (std::vector<std::string>{"b"}));
}

TEST_F(StickerEditor, TheCloneJoinsTheViewsOnlyWhenSavedAndDeletingKeepsBothListsInStep) {
    // The clone is found by its key alone: item 9 is not among the holdings, yet its key c has a
    // template.
    Tonvale::Models::Item item(tests::ParsedJson(tests::nodes::Item({{"pk", 9}, {"key", "c"}})));
    ASSERT_TRUE(RunTask(panel->StickerCloneLoad(item)));
    engine::Ref<ControlSticker> clone = panel->GetCloneControlSticker();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetGameObject().Parent(), &panel->UI->RectViewportFront->GetGameObject());
    // A second clone replaces the first.
    ASSERT_TRUE(RunTask(panel->StickerCloneLoad(item)));
    // The first clone was destroyed and not left behind in the layer, so this older reference is
    // now empty.
    EXPECT_FALSE(clone);
    panel->SaveStickerClone();
    // Saving hands the clone over to the list of views, three plus one, and empties the clone
    // slot.
    EXPECT_FALSE(panel->GetCloneControlSticker());
    EXPECT_EQ(panel->GetStickerList().size(), 4u);

    panel->DestorySticker(Placed("b", true));
    EXPECT_EQ(KeysOf(panel->GetStickerList()), (std::vector<std::string>{"a", "c", "c"}));
    // Saving the clone added a view but no layout entry, so the second c appears only among the
    // views. Deleting b took it out of both lists.
    EXPECT_EQ(KeysOf(panel->GetUserStickerInfoList().ListInfo), (std::vector<std::string>{"a", "c"}));
    // With two views of the same key, the lookup returns the first.
    EXPECT_EQ(panel->GetControlSticker("c"), panel->GetStickerList()[1]);
    // Deletes by position; a is at 0 in both lists, so both lose it.
    panel->DeleteSticker(0);
    EXPECT_EQ(KeysOf(panel->GetStickerList()), (std::vector<std::string>{"c", "c"}));
    EXPECT_EQ(KeysOf(panel->GetUserStickerInfoList().ListInfo), (std::vector<std::string>{"c"}));
    panel->DeleteAllSticker();
    EXPECT_TRUE(panel->GetStickerList().empty());
    EXPECT_TRUE(panel->GetUserStickerInfoList().ListInfo.empty());

    Tonvale::Models::Item missing(tests::ParsedJson(tests::nodes::Item({{"pk", 8}, {"key", "zzz"}})));
    ASSERT_TRUE(RunTask(panel->StickerCloneLoad(missing)));
    EXPECT_FALSE(panel->GetCloneControlSticker());
    // Checks the newest message only, since earlier loads share the list.
    EXPECT_EQ(errors.back(), "해당 스티커가 없습니다 : zzz");
}

TEST(AlbumCharacterSticker, KeepsFailingUntilASecondAfterTheLastOfAStreakOfMisses) {
    // A fixed step of 0.05 s, so the waits below are whole numbers of steps.
    engine::TestHost host{0.05};
    auto object = engine::GameObject::CreateUI("Rezi");
    auto& rezi = object->AddComponent<Tonvale::UI::StickerReziAlbum>();
    rezi.PivotLeftArm = engine::RectTransformOf(*engine::GameObject::CreateUI("PivotLeftArm", object.Get()));
    rezi.PivotRightArm = engine::RectTransformOf(*engine::GameObject::CreateUI("PivotRightArm", object.Get()));
    // Starts the bob, which puts the right arm at 1 degree at once.
    rezi.Idle();
    EXPECT_FALSE(rezi.IsFailing());
    EXPECT_FLOAT_EQ(rezi.PivotRightArm->LocalEulerAngles().z, 1.0f);

    // The misses are 0.5 s apart, so each comes before the one-second wait of the previous one
    // ends, and the failing pose holds for the whole 5 s.
    for (int miss = 0; miss < 10; ++miss) {
        rezi.ActionNoteMiss({});
        host.StepSeconds(0.5);
        EXPECT_TRUE(rezi.IsFailing());
        // The angle is read back signed, as -10 and not as 350; the range check at the end relies
        // on this too.
        EXPECT_FLOAT_EQ(rezi.PivotLeftArm->LocalEulerAngles().z, -10.0f);
    }
    // The loop has already waited 0.5 s after the last miss, so this makes 0.9 s, still within the
    // second.
    host.StepSeconds(0.4);
    EXPECT_TRUE(rezi.IsFailing());
    // 1.1 s after the last miss, so the pose has ended.
    host.StepSeconds(0.2);
    EXPECT_FALSE(rezi.IsFailing());
    // The idle bob runs again: the left arm beats between 0 and -4 degrees.
    host.StepSeconds(1.5);
    EXPECT_LT(rezi.PivotLeftArm->LocalEulerAngles().z, 0.0f);
    // The extra hundredth allows for rounding at the lowest point of the beat.
    EXPECT_GT(rezi.PivotLeftArm->LocalEulerAngles().z, -4.01f);
}

TEST(WrenmossSticker, TheBarsStretchFromTheDrawnStartAndAllHideAfterwards) {
    engine::TestHost host{0.05};
    auto object = engine::GameObject::CreateUI("Wrenmoss");
    auto& sticker = object->AddComponent<Tonvale::UI::StickerWrenmossAttack>();
    // Each slot gets a bar of its own, since the attack changes all of them and the checks at the
    // end visit every one.
    for (size_t i = 0; i < sticker.RectWrenmoss.size(); ++i)
        sticker.RectWrenmoss[i] = engine::RectTransformOf(*engine::GameObject::CreateUI("Bar", object.Get()));
    // The argument is the start time t in seconds from now; the waits below are counted against t
    // = 3.
    sticker.WrenmossAttack(3.0f);
    EXPECT_TRUE(sticker.RectWrenmoss[4]->GetGameObject().ActiveSelf());
    // One step before the start: the bars are already shown, but bar 0 still has its resting
    // height.
    host.StepSeconds(2.95);
    EXPECT_FLOAT_EQ(sticker.RectWrenmoss[0]->SizeDelta().y, 2048.0f);
    // 3.55 s in, or t + 0.55: bar 0 has reached its full stretch.
    host.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(sticker.RectWrenmoss[0]->SizeDelta().y, 12000.0f);
    host.StepSeconds(5.55);  // t + 6.1: bar 0 at the face size
    EXPECT_NEAR(sticker.RectWrenmoss[0]->SizeDelta().y, 5500.0f, 1.0f);
    // 10.6 s in, or t + 7.6: the attack is over. The bars are hidden and also back at 2048, the
    // height from which a stretch begins.
    host.StepSeconds(1.5);
    for (const auto& bar : sticker.RectWrenmoss) {
        EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(bar->SizeDelta().y, 2048.0f);
    }
}

}  // namespace
