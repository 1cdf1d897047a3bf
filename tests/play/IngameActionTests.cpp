/*
 * Checks how stage actions reach their listeners during play. The first tests register listeners
 * with the action manager, fire the events and read what was heard from a shared journal or
 * counter. The middle tests pin the helper tables of types, labels and decoration keys, the system
 * steps that fade the panel image, and the settings read per orientation. The last test lets the
 * note panel pick a loaded action by name and run it on a stepped frame. Where a TestHost is used
 * it is built before the engine objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/ClearState.h"
#include "play/field/actions/ControlIngameActionManager.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"
#include "play/field/actions/IngameActionHelper.h"
#include "play/field/actions/IngamePanelHelper.h"
#include "play/field/actions/IngameSystemHelper.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/view/hud/ControlIngameGearVisualDecoration.h"

using namespace Tonvale;
using namespace Tonvale::UI;

namespace {

// Writes every event it receives into a shared journal, tagged with its name.
class Journal {
public:
    std::vector<std::string> lines;
};

// Covers three lifecycle interfaces in one object, so a single AddIngameAction call has to file it
// in several of the manager's lists. The journal is held by reference and must outlive the
// listener.
class StartPauseResume : public IIngameActionStart, public IIngameActionPause, public IIngameActionResume {
public:
    StartPauseResume(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void ActionStart(double startTime) override { journal.lines.push_back(name + " start " + std::to_string(startTime)); }
    void ActionPause() override { journal.lines.push_back(name + " pause"); }
    void ActionResume() override { journal.lines.push_back(name + " resume"); }

private:
    Journal& journal;
    std::string name;
};

class HitsAndMisses : public IIngameActionNoteHit, public IIngameActionLongNoteHit, public IIngameActionNoteMiss,
                      public IIngameActionClear, public IIngameActionOpening {
public:
    HitsAndMisses(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e) override {
        journal.lines.push_back(name + " hit " + std::to_string(e.GradeIndex));
    }
    void ActionLongNoteHit(const ControlIngameNotePanel::NoteHitEventArgs&) override { journal.lines.push_back(name + " tick"); }
    void ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) override {
        journal.lines.push_back(name + " miss " + std::to_string(e.MissCount));
    }
    void ActionClear(int32_t clearState) override { journal.lines.push_back(name + " clear " + std::to_string(clearState)); }
    void ActionOpening() override { journal.lines.push_back(name + " opening"); }

private:
    Journal& journal;
    std::string name;
};

// A listener that lives on an engine object, as stickers and decorations do.
class MissSticker : public engine::Component, public IIngameActionNoteMiss {
public:
    void ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs&) override { ++misses; }
    // Shared by all instances, so one number adds up what every sticker heard. It survives from
    // test to test, and a test that counts with it must reset it first.
    static inline int misses = 0;
};

// Sends one event of each kind in the order of a play, from opening to clear. GradeIndex 1 and
// MissCount 2 differ so that they can be told apart in the journal, as "hit 1" and "miss 2".
void DispatchEverything(ControlIngameActionManager& manager) {
    ControlIngameNotePanel::NoteHitEventArgs hit;
    hit.GradeIndex = 1;
    ControlIngameNotePanel::NoteMissEventArgs miss;
    miss.MissCount = 2;
    manager.ActionOpening();
    manager.ActionStart(1.5);
    manager.ActionNoteHit(hit);
    manager.ActionLongNoteHit(hit);
    manager.ActionNoteMiss(miss);
    manager.ActionPause();
    manager.ActionResume();
    manager.ActionClear(static_cast<int32_t>(ClearState::ALL_COMBO));
}

TEST(IngameActionManager, EachListenerHearsOnlyItsEventsInRegistrationOrder) {
    Journal journal;
    StartPauseResume lifecycle(journal, "a");
    HitsAndMisses judged(journal, "b");
    ControlIngameActionManager manager;
    manager.AddIngameAction(lifecycle);
    manager.AddIngameAction(judged);
    manager.AddIngameAction(lifecycle);  // no duplicate check: heard twice
    DispatchEverything(manager);
    // Events follow dispatch order, and the doubled entries are those of the listener registered
    // twice. A listener must leave no line for an event whose interface it does not implement.
    const std::vector<std::string> expected = {
        "b opening", "a start 1.500000", "a start 1.500000", "b hit 1", "b tick", "b miss 2",
        "a pause",   "a pause",          "a resume",         "a resume", "b clear 1",
    };
    EXPECT_EQ(journal.lines, expected);
    EXPECT_EQ(manager.ActionStartList.size(), 2u);
    EXPECT_EQ(manager.ActionNoteHitList.size(), 1u);
    EXPECT_EQ(manager.ActionOpeningList.size(), 1u);

    manager.ClearAllIngameActionList();
    journal.lines.clear();
    DispatchEverything(manager);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(IngameActionManager, DestroyedListenerIsPassedOver) {
    engine::TestHost host;
    MissSticker::misses = 0;
    auto kept = engine::GameObject::Create("kept");
    auto gone = engine::GameObject::Create("gone");
    ControlIngameActionManager manager;
    manager.AddIngameAction(kept->AddComponent<MissSticker>());
    manager.AddIngameAction(gone->AddComponent<MissSticker>());
    manager.ActionNoteMiss({});
    EXPECT_EQ(MissSticker::misses, 2);
    // The entry is not taken out of the manager by hand, so the next dispatch has to notice the
    // destroyed object itself. Two listeners gave 2, and the one left brings the sum to 3, not 4.
    engine::DestroyImmediate(gone.Get());
    manager.ActionNoteMiss({});
    EXPECT_EQ(MissSticker::misses, 3);
}

TEST(IngameActionHelper, StepCountsAndLabels) {
    const int counts[] = {2, 8, 5, 4, 2, 11};
    for (int type = 0; type < 6; ++type) EXPECT_EQ(IngameActionHelper::GetIngameActionIndex(type), counts[type]);
    EXPECT_EQ(IngameActionHelper::GetIngameActionIndex(6), 0);
    EXPECT_EQ(IngameActionHelper::GetIngameActionIndex(-1), 0);

    struct Case { int type; int step; std::string_view label; };
    // A step without a label falls back to its own number as text: step 9 of type 3 gives "9", and
    // step -1 of type 5 gives "-1". The spelling differs between types, "HIDE_All" for type 1 and
    // "HIDE_ALL" for type 2, and the comparison is case-sensitive.
    const Case cases[] = {
        {3, 1, "TRIGGER_SPIN_LEFT"}, {0, 0, "SHOW"},     {1, 6, "HIDE_All"}, {2, 4, "HIDE_ALL"},
        {5, 10, "STICK_RIGHT_HIDE"}, {4, 2, "END"},      {3, 9, "9"},        {5, -1, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(IngameActionHelper::GetIngameActionTypeString(c.type, c.step), c.label);
    }
    EXPECT_EQ(IngameActionHelper::GetIngameActionName(3), "quelvin_panel");
}

TEST(IngameActionHelper, UndefinedTypesAndKeysAreLogged) {
    std::vector<std::string> errors;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    EXPECT_EQ(IngameActionHelper::GetIngameActionTypeString(7, 1), "");
    EXPECT_EQ(IngameActionHelper::GetIngameActionDecorationName(7), "");
    // An unknown key yields 0, which is also the type of "aprilfoodsday_wrenmoss". The return
    // value cannot tell the two apart; the logged error does.
    EXPECT_EQ(IngameActionHelper::GetIngameActionDecorationTypeFromKey("nope"), 0);
    const std::vector<std::string> expected = {"해당 액션이 없습니다 : 7 1", "해당 데코레이션이 없습니다 7",
                                               "해당 키가 없습니다 nope"};
    EXPECT_EQ(errors, expected);
}

TEST(IngameActionHelper, DecorationKeysBothWays) {
    const std::string_view keys[] = {"aprilfoodsday_wrenmoss", "aprilfoodsday_ggonsae", "aprilfoodsday_zavudovizi",
                                     "aprilfoodsday_earlybird", "milk", "supervisor_rezi", "supervisor_rezi_last"};
    // Both directions are checked on the same table: a key's position is its type number, so name
    // and type must be exact inverses from 0 to 6.
    for (int type = 0; type < 7; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(IngameActionHelper::GetIngameActionDecorationName(type), keys[type]);
        EXPECT_EQ(IngameActionHelper::GetIngameActionDecorationTypeFromKey(keys[type]), type);
    }
}

// Builds the chain a fade walks through: panel to play screen, to gear decoration, to note panel
// image. Members initialise in declaration order, so host must stay first and root must come
// before panel and image, which are created from it. The host advances 0.25 s per Step.
class IngameSystemSteps : public ::testing::Test {
protected:
    engine::TestHost host{0.25};
    engine::Ref<engine::GameObject> root = engine::GameObject::CreateUI("play");
    ControlIngameNotePanel& panel = root->AddComponent<ControlIngameNotePanel>();
    engine::Image& image = engine::GameObject::CreateUI("panel image", root.Get())->AddComponent<engine::Image>();

    void SetUp() override {
        auto& ui = root->AddComponent<ControlGamePlayUI>();
        auto& gear = root->AddComponent<ControlIngameGearVisualDecoration>();
        gear.ImageNotePanel = &image;
        ui.ControlIngameGearVisualDecoration = &gear;
        panel.controlGamePlayUI = &ui;
    }
};

// Step 0 fades the image out and step 1 fades it back in. After three frames, 0.75 s, some alpha
// must be left; the fourth ends the fade at exactly 0. Red staying at 1 shows that the fade
// changes alpha and leaves the colour.
TEST_F(IngameSystemSteps, FadesTakeOneSecond) {
    IngameSystemHelper::DoIngameSystem(panel, 0, 99);
    host.Step(3);
    EXPECT_GT(image.color.a, 0.0f);
    host.Step();
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(image.color.r, 1.0f);

    // The fade in stops at the user's panel opacity, given in percent: 40 becomes an alpha of 0.4,
    // not 1.
    UserConfigs::PanelBaseAlpah.SetValue(40);
    IngameSystemHelper::DoIngameSystem(panel, 1, 0);
    host.Step(4);
    EXPECT_FLOAT_EQ(image.color.a, 0.4f);
}

TEST_F(IngameSystemSteps, GameEndCheckAndUnknownSteps) {
    int checks = 0;
    IngameSystemHelper::DoIngameSystem(panel, 2, 0);  // no callback set: nothing
    panel.ActionGameEnd = [&] { ++checks; };
    IngameSystemHelper::DoIngameSystem(panel, 2, 0);
    EXPECT_EQ(checks, 1);
    IngameSystemHelper::DoIngameSystem(panel, 7, 0);
    IngameSystemHelper::DoIngameSystem(panel, -1, 0);
    // Eight steps are two seconds, longer than a fade, so a fade started by an unknown step would
    // have changed the alpha by now.
    host.Step(8);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(image.color.a, 1.0f);
    // A panel whose play screen is missing fades nothing and does not fail.
    panel.controlGamePlayUI = nullptr;
    IngameSystemHelper::DoIngameSystem(panel, 0, 0);
}

// Getters and setters pick a setting by PanelVertical: 240 and 150 are read when it is off, 360
// and 300 when it is on. Writing 400 and 280 while vertical must leave the other pair at 240 and
// 150.
TEST(IngamePanelHelper, WritesOnlyTheSettingOfTheOrientation) {
    EXPECT_EQ(IngamePanelHelper::PanelEdge(), 240);
    EXPECT_EQ(IngamePanelHelper::VisualGradeLine(), 150);
    UserConfigs::PanelVertical.SetValue(true);
    EXPECT_EQ(IngamePanelHelper::PanelEdge(), 360);
    EXPECT_EQ(IngamePanelHelper::VisualGradeLine(), 300);
    IngamePanelHelper::SetPanelEdge(400);
    IngamePanelHelper::SetVisualGradeLine(280);
    EXPECT_EQ(UserConfigs::PanelEdgeVertical.Value(), 400);
    EXPECT_EQ(UserConfigs::PanelEdge.Value(), 240);
    EXPECT_EQ(UserConfigs::VisualGradeLineVertical.Value(), 280);
    EXPECT_EQ(UserConfigs::VisualGradeLineDefualt.Value(), 150);
    UserConfigs::PanelVertical.SetValue(false);
    EXPECT_EQ(IngamePanelHelper::PanelEdge(), 240);
}

}  // namespace

namespace {

// A stage action that notes its steps and the pause and resume calls.
class RecordingAction : public ControlIngameActionTriggerNoteBase {
public:
    // co_return makes this a coroutine that finishes without waiting, so one host.Step is enough
    // for the test to see the recorded step.
    engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) override {
        steps.push_back(paramB);
        panel = notePanel;
        co_return;
    }
    void StopAction() override { ++stops; }
    void PlayAgain() override { ++resumes; }

    std::vector<int32_t> steps;
    engine::Ref<ControlIngameNotePanel> panel;
    int stops = 0;
    int resumes = 0;
};

TEST(IngameActionFiring, FiresTheLoadedAssetOfTheTypeAsAFrameTask) {
    engine::TestHost host;
    VodiVoza::LoomTask::Init();
    std::vector<std::string> errors;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    auto root = engine::GameObject::Create("panel");
    auto& panel = root->AddComponent<ControlIngameNotePanel>();
    auto& idol = engine::GameObject::Create("idol_effect")->AddComponent<RecordingAction>();
    auto& quelvin = engine::GameObject::Create("quelvin_panel")->AddComponent<RecordingAction>();
    // Listed in an order unrelated to the type numbers. The panel finds an asset by its object's
    // name: type 3 needs "quelvin_panel" and type 5 "idol_effect".
    panel.IngameActionAssetList = {&idol, &quelvin};

    panel.IngameActionTrigger(3, 1);
    panel.IngameActionTrigger(5, 7);
    // The triggers hand their actions to frame tasks, so the results are read after a frame has
    // run.
    host.Step();
    EXPECT_EQ(quelvin.steps, std::vector<int32_t>{1});
    EXPECT_EQ(idol.steps, std::vector<int32_t>{7});
    EXPECT_EQ(quelvin.panel.Get(), &panel);

    panel.IngameActionTrigger(0, 0);  // no fizzwick asset loaded: consumed with a log line
    host.Step();
    EXPECT_EQ(errors, std::vector<std::string>{"에셋이 없습니다 fizzwick_panel"});
}

}  // namespace
