/*
 * Runs the panel's InitIngameAction on a chart whose stage actions need three templates while only
 * two are registered, and checks what ends up parked. The fixture first builds the screen, its
 * hidden rect and the panel that points at both. Each test then steps the host until the loading
 * coroutine finishes and reads the panel's asset list, the engine's request counts and the logged
 * errors. The user setting has to be in place before the loading starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/settings/UserConfigs.h"
#include "play/ChartBuilder.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/PatternMap.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"
#include "play/field/screen/ControlGamePlayUI.h"

namespace {

using Tonvale::UI::ControlIngameActionTriggerNoteBase;
using Tonvale::UI::ControlIngameNotePanel;

class ParkedAction : public ControlIngameActionTriggerNoteBase {
public:
    engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel>, int32_t) override { co_return; }
    void StopAction() override {}
    void PlayAgain() override {}
};

// A chart with stage actions of three types, of which the content has two templates.
class StageActionLoading : public assettest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        // The registered keys carry the prefix "ingameactionasset_", while the loaded objects are
        // expected under the bare name, for example "idol_effect".
        for (const char* name : {"ingameactionasset_quelvin_panel", "ingameactionasset_idol_effect"})
            registry.Register(name, [](engine::GameObject& root) { root.AddComponent<ParkedAction>(); });
        auto screen = engine::GameObject::CreateUI("GamePlayUI");
        hidden = engine::GameObject::CreateUI("RectHiden", screen.Get());
        auto& ui = screen->AddComponent<Tonvale::UI::ControlGamePlayUI>();
        ui.RectHiden = engine::RectTransformOf(*hidden);
        panel = &engine::GameObject::Create("NotePanel")->AddComponent<ControlIngameNotePanel>();
        panel->controlGamePlayUI = &ui;
        // Type 3 occurs twice (1000 and 2500 ms) beside types 5 and 0, so four records ask for
        // only three templates. The repeat shows that a type is loaded once, not once per record.
        panel->patternMap = std::make_shared<Tonvale::PatternMap>(
            tests::ChartBytes({tests::Record(Tonvale::Trigger::ACTION, 1000, 3, 1), tests::Record(Tonvale::Trigger::ACTION, 2000, 5, 0),
                               tests::Record(Tonvale::Trigger::ACTION, 2500, 3, 2), tests::Record(Tonvale::Trigger::ACTION, 3000, 0, 0),
                               tests::Note(4000, 1)}),
            Tonvale::GameMode::NONE);
    }
    bool RunInit() {
        // InitIngameAction is a coroutine, so it needs host frames to advance. The result is false
        // if it has not finished within the limit, which is how a missing template that blocks the
        // loading would show up.
        engine::TaskHandle task = engine::Run(panel->InitIngameAction());
        return host.StepUntil([&] { return task.IsDone(); }, 20);
    }
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        // An empty slot becomes an empty name, so a null left in the list for the missing template
        // would make the comparison fail instead of crashing here.
        for (const auto& asset : panel->IngameActionAssetList) names.push_back(asset ? asset->GetGameObject().name : "");
        return names;
    }

    engine::Ref<engine::GameObject> hidden;
    ControlIngameNotePanel* panel = nullptr;
};

TEST_F(StageActionLoading, EveryNamedTemplateIsParkedAndAMissingOneDoesNotHoldTheLoading) {
    ASSERT_TRUE(RunInit());
    auto names = LoadedNames();
    // Sorted because the order in which the templates finish loading is not part of what is
    // checked.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"idol_effect", "quelvin_panel"}));
    for (const auto& asset : panel->IngameActionAssetList) {
        engine::GameObject& object = asset->GetGameObject();
        EXPECT_EQ(object.Parent(), hidden.Get());
        EXPECT_FALSE(object.ActiveSelf());
        EXPECT_EQ(object.GetTransform().LocalScale().x, 1.0f);
        EXPECT_EQ(object.GetTransform().LocalPosition().y, 0.0f);
    }
    EXPECT_EQ(engine::Content::RequestCount("ingameactionasset_quelvin_panel"), 1);
    EXPECT_EQ(errors, std::vector<std::string>{"에셋이 없습니다 ingameactionasset_fizzwick_panel"});

    // Loading again replaces the loaded actions; the templates come from the pool.
    std::vector<engine::Ref<ControlIngameActionTriggerNoteBase>> before = panel->IngameActionAssetList;
    ASSERT_TRUE(RunInit());
    // Gives the host one more frame before the old references are tested; they must read as empty
    // even though `before` still holds copies of them.
    host.Step();
    EXPECT_EQ(panel->IngameActionAssetList.size(), 2u);
    for (const auto& old : before) EXPECT_FALSE(old);
    EXPECT_EQ(engine::Content::RequestCount("ingameactionasset_quelvin_panel"), 1);
}

TEST_F(StageActionLoading, NothingIsLoadedWhenStageActionsAreOff) {
    Tonvale::UserConfigs::IngameAction.SetValue(false);
    ASSERT_TRUE(RunInit());
    EXPECT_TRUE(panel->IngameActionAssetList.empty());
    // A count of zero shows that the setting stops the request itself, not just the parking of its
    // result.
    EXPECT_EQ(engine::Content::RequestCount("ingameactionasset_quelvin_panel"), 0);
}

}  // namespace
