/*
 * Checks which stage decorations are loaded for a play and how the loaded ones react to play
 * events. The fixture registers templates, publishes a user and builds a play UI with two
 * viewports. Its tests put records on the user, and Refresh then runs the manager's asynchronous
 * load and returns the keys found in its list. Map, play type, state and album targets select the
 * records, while the guest flag and a user setting decide whether a refresh does anything. The
 * last test drives a timeline decoration by hand through start, pause and resume.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/play/IngameActionByPlayType.h"
#include "net/User.h"
#include "play/field/actions/ControlIngameActionManager.h"
#include "play/field/actions/decorations/ControlIngameActionDecorationManager.h"
#include "play/field/actions/decorations/ControlIngameActionDecorations.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/view/stickers/StickerReziAlbum.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::Models::PlayType;
using Tonvale::UI::ControlIngameActionDecorationManager;

// The defaults give an untargeted record with state 1, the state that loads; one test passes 0 to
// get a record that must be skipped.
nlohmann::json DecorationRecord(int pk, const char* key, int mapPk, PlayType playType, bool targeted = false,
                                std::vector<int> targets = {}, int state = 1) {
    return {{"pk", pk},       {"MapPk", mapPk},   {"state", state},          {"ingameActionKey", key},
            {"playType", static_cast<int>(playType)}, {"isTargetExist", targeted}, {"targetPks", targets}};
}

// The supervisor templates carry the album character sticker, "bird" a bird; "cloud" has no template.
class StageDecorations : public assettest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        // Templates are registered under the full prefixed name, while a record's ingameActionKey
        // carries only the part after the prefix, so the two must agree for a record to find its
        // template.
        registry.Register("ingameactiondecoration_supervisor_rezi_last", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& decoration = root.AddComponent<Tonvale::UI::ControlIngameActionDecorationSupervisorReziLast>();
            auto sticker = engine::GameObject::CreateUI("StickerReziAlbum", &root);
            decoration.StickerReziAlbum = &sticker->AddComponent<Tonvale::UI::StickerReziAlbum>();
            auto front = engine::GameObject::CreateUI("FrontPart", &root);
            decoration.RectFrontViewList.emplace_back(engine::RectTransformOf(*front));
        });
        registry.Register("ingameactiondecoration_bird", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<Tonvale::UI::ControlIngameActionDecorationAprilFoolsDayBird>();
        });
        user = std::make_shared<Tonvale::User>();
        Tonvale::Global::SetUser(user);
        screen = engine::GameObject::CreateUI("GamePlayUI");
        ui = &screen->AddComponent<Tonvale::UI::ControlGamePlayUI>();
        ui->RectViewportBack = engine::RectTransformOf(*engine::GameObject::CreateUI("RectViewportBack", screen.Get()));
        ui->RectViewportFront = engine::RectTransformOf(*engine::GameObject::CreateUI("RectViewportFront", screen.Get()));
        manager = &engine::GameObject::Create("Decorations")->AddComponent<ControlIngameActionDecorationManager>();
    }
    // Replaces the user's whole list with a new immutable one, so records from an earlier call in
    // the same test are gone.
    void SetRecords(const std::vector<nlohmann::json>& records) {
        std::vector<Tonvale::Models::IngameActionByPlayType> list;
        for (const auto& record : records) list.emplace_back(tests::ParsedJson(record));
        user->IngameActionByPlayTypes = std::make_shared<const std::vector<Tonvale::Models::IngameActionByPlayType>>(std::move(list));
    }
    // Init passes the album, play type and UI before the load starts, and the host is then stepped
    // until the task ends or the limit of 30 is reached. Running out fails the test but does not
    // stop it, so the names are still collected. They come back in list order without the common
    // prefix, and an empty reference gets a placeholder name so that it still counts.
    std::vector<std::string> Refresh(int albumID, PlayType playType, int mapPk = 7) {
        manager->Init(albumID, static_cast<int>(playType), *ui);
        const Tonvale::Models::Map map(tests::ParsedJson(tests::nodes::Map({{"pk", mapPk}})));
        engine::TaskHandle task = engine::Run(manager->RefreshDecorationAsync(map));
        EXPECT_TRUE(host.StepUntil([&] { return task.IsDone(); }, 30));
        std::vector<std::string> names;
        for (const auto& decoration : manager->ControlIngameActionDecorationList)
            names.push_back(decoration ? decoration->GetGameObject().name.substr(std::string_view("ingameactiondecoration_").size()) : "<none>");
        return names;
    }

    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> screen;
    Tonvale::UI::ControlGamePlayUI* ui = nullptr;
    ControlIngameActionDecorationManager* manager = nullptr;
};

TEST_F(StageDecorations, OnlyReleasedRecordsOfTheChartAndPlayTypeLoadAndAnAdminPlayCountsAsFreePlay) {
    // An admin play is looked up as FREE_PLAY, so record 1 loads, while 4, stored as ADMIN, does
    // not. Record 2 belongs to map 8, 3 to another play type, and 5 has state 0. Record 6 passes
    // the filters but has no template, so it leaves an error and no entry in the list.
    SetRecords({DecorationRecord(1, "bird", 7, PlayType::FREE_PLAY), DecorationRecord(2, "bird", 8, PlayType::FREE_PLAY),
                DecorationRecord(3, "bird", 7, PlayType::DARK_AREA), DecorationRecord(4, "bird", 7, PlayType::ADMIN),
                DecorationRecord(5, "bird", 7, PlayType::FREE_PLAY, false, {}, 0), DecorationRecord(6, "cloud", 7, PlayType::FREE_PLAY)});
    EXPECT_EQ(Refresh(0, PlayType::ADMIN), std::vector<std::string>{"bird"});
    EXPECT_EQ(manager->currentPlayType, PlayType::FREE_PLAY);
    EXPECT_EQ(errors, std::vector<std::string>{"해당 데코레이션이 없습니다 ingameactiondecoration_cloud"});
    // The decoration fills the back viewport.
    auto& bird = manager->ControlIngameActionDecorationList[0]->GetGameObject();
    EXPECT_EQ(bird.Parent(), &ui->RectViewportBack->GetGameObject());
    EXPECT_EQ(bird.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Refresh(0, PlayType::DARK_AREA), std::vector<std::string>{"bird"});
}

TEST_F(StageDecorations, ATargetedRecordLoadsOnlyInAnAlbumPlayOfAListedAlbum) {
    // Record 1 lists albums 4 and 5, so album 5 loads it and album 6 does not; record 2 has no
    // targets and loads for both.
    SetRecords({DecorationRecord(1, "supervisor_rezi_last", 7, PlayType::REZI_ALBUM, true, {4, 5}),
                DecorationRecord(2, "bird", 7, PlayType::REZI_ALBUM)});
    EXPECT_EQ(Refresh(5, PlayType::REZI_ALBUM), (std::vector<std::string>{"supervisor_rezi_last", "bird"}));
    EXPECT_EQ(Refresh(6, PlayType::REZI_ALBUM), std::vector<std::string>{"bird"});
    // Album 5 is listed, but the play is not an album play, so the targeted record stays out.
    SetRecords({DecorationRecord(1, "supervisor_rezi_last", 7, PlayType::FREE_PLAY, true, {5})});
    EXPECT_TRUE(Refresh(5, PlayType::FREE_PLAY).empty());
}

TEST_F(StageDecorations, TwoRecordsOfOneKeyLoadTwoListenersAndTheLastSupervisorSlidesAwayOnAnyClear) {
    SetRecords({DecorationRecord(1, "supervisor_rezi_last", 7, PlayType::REZI_ALBUM),
                DecorationRecord(2, "supervisor_rezi_last", 7, PlayType::REZI_ALBUM)});
    ASSERT_EQ(Refresh(5, PlayType::REZI_ALBUM).size(), 2u);
    Tonvale::UI::ControlIngameActionManager registry;
    for (const auto& decoration : manager->ControlIngameActionDecorationList) registry.AddIngameAction(*decoration);
    EXPECT_EQ(registry.ActionNoteMissList.size(), 2u);
    EXPECT_EQ(registry.ActionClearList.size(), 2u);
    auto* supervisor = dynamic_cast<Tonvale::UI::ControlIngameActionDecorationSupervisorReziLast*>(
        manager->ControlIngameActionDecorationList[0].Get());
    ASSERT_TRUE(supervisor);
    // Its front part went to the front viewport.
    EXPECT_EQ(supervisor->RectFrontViewList[0]->GetGameObject().Parent(), &ui->RectViewportFront->GetGameObject());
    supervisor->ResetDecorationParent();
    EXPECT_EQ(supervisor->RectFrontViewList[0]->GetGameObject().Parent(), &supervisor->GetGameObject());

    registry.ActionNoteMiss({});
    EXPECT_TRUE(supervisor->StickerReziAlbum->IsFailing());
    // The start is read again in every round because the slide is relative: the second one begins
    // where the first ended, 500 to the left. After 0.5 seconds the sticker must still be on its
    // way, and after 1.1 seconds it must have arrived.
    for (const int clearState : {0, 2}) {
        SCOPED_TRACE(clearState);
        const float start = supervisor->StickerReziAlbum->GetTransform().LocalPosition().x;
        registry.ActionClear(clearState);
        host.StepSeconds(0.5);
        EXPECT_GT(supervisor->StickerReziAlbum->GetTransform().LocalPosition().x, start - 500.0f);
        host.StepSeconds(0.6);
        EXPECT_FLOAT_EQ(supervisor->StickerReziAlbum->GetTransform().LocalPosition().x, start - 500.0f);
    }

    // A refresh replaces the loaded decorations.
    engine::Ref<Tonvale::UI::ControlIngameActionDecorationBase> before = manager->ControlIngameActionDecorationList[0];
    ASSERT_EQ(Refresh(5, PlayType::REZI_ALBUM).size(), 2u);
    // The reference turns false once its object is destroyed, which proves the replacement where
    // the unchanged count of 2 could not. The supervisor pointer above is stale from here on.
    EXPECT_FALSE(before);
}

TEST_F(StageDecorations, AGuestOrAPlayerWithStageActionsOffSeesNone) {
    SetRecords({DecorationRecord(1, "bird", 7, PlayType::FREE_PLAY)});
    ASSERT_EQ(Refresh(0, PlayType::FREE_PLAY).size(), 1u);
    user->IsGuest = true;
    // Nothing is touched: the loaded list stays as it was.
    EXPECT_EQ(Refresh(0, PlayType::FREE_PLAY).size(), 1u);
    // The count of 1 comes from the first refresh; a second request would mean that the guest's
    // refresh had loaded again and happened to give the same list.
    EXPECT_EQ(engine::Content::RequestCount("ingameactiondecoration_bird"), 1);
    user->IsGuest = false;
    Tonvale::UserConfigs::IngameAction.SetValue(false);
    EXPECT_EQ(Refresh(0, PlayType::FREE_PLAY).size(), 1u);

    // With the setting off the old manager just keeps its list, so a new manager with nothing
    // loaded is needed to show that nothing gets loaded.
    auto fresh = engine::GameObject::Create("Fresh");
    manager = &fresh->AddComponent<ControlIngameActionDecorationManager>();
    EXPECT_TRUE(Refresh(0, PlayType::FREE_PLAY).empty());
}

constexpr const char* kDecorationTimeline = R"({"name": "T", "length": 10.0,
  "curves": [{"path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [10, 100]]}]})";

TEST(TimelineDecoration, IsFrozenUntilPlayStartsThenRunsWithTheSongAndFreezesOnPause) {
    engine::TestHost host{0.1};
    auto screen = engine::GameObject::CreateUI("GamePlayUI");
    auto& ui = screen->AddComponent<Tonvale::UI::ControlGamePlayUI>();
    ui.RectViewportBack = engine::RectTransformOf(*engine::GameObject::CreateUI("RectViewportBack", screen.Get()));
    auto object = engine::GameObject::CreateUI("Director");
    auto& timeline = object->AddComponent<engine::TimelinePlayer>();
    timeline.timeline = engine::AnimationClip::FromJson(kDecorationTimeline);
    auto& decoration = object->AddComponent<Tonvale::UI::ControlIngameActionDecorationPlayableDirector>();
    decoration.PlayableDirector = &timeline;
    decoration.Init(ui);
    host.Step(10);
    EXPECT_DOUBLE_EQ(timeline.Time(), 0.0);
    // The argument is the time to start from: ten steps of 0.1 seconds bring 5.0 to 6.0.
    decoration.ActionStart(5.0);
    host.Step(10);
    EXPECT_NEAR(timeline.Time(), 6.0, 1e-6);
    decoration.ActionPause();
    host.Step(10);
    EXPECT_NEAR(timeline.Time(), 6.0, 1e-6);
    // Resuming goes on from the frozen time, 6.0 + 1.0 = 7.0; the second spent paused is not made
    // up.
    decoration.ActionResume();
    host.Step(10);
    EXPECT_NEAR(timeline.Time(), 7.0, 1e-6);
}

}  // namespace
