/*
 * Plays the panel's note demo and its settings toggles against recording probes, then checks the
 * loaders that fill the panel with notes and gear parts. In the first fixture the probes write
 * into one shared log, so a test can read both which calls the panel made and in what order. Time
 * moves through DemoFrame, which steps a host and then calls the panel's update by hand. The
 * second fixture registers its templates before any load, runs the load tasks to their end and
 * inspects the objects they leave under the panel's rects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "frame/assets/AssetTestKit.h"
#include "play/field/IngameNoteInfoStatus.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboBase.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlPlayEffectAsset.h"
#include "play/field/view/ControlIngameSpeedChangeMarkerBase.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePanelLaneBase.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/ControlPulseItemBase.h"

namespace {

using Tonvale::UI::ControlIngamePanel;

// Probes that write what the preview asks of them into one shared log.
using PreviewLog = std::vector<std::string>;

// The entry joins the lane's index and the direction, so "lane3 down" with no "lane3 up" after it
// reads as a light still held. The log pointer is used without a null test and has to be set
// before the first press.
class PreviewLane : public Tonvale::UI::ControlIngameNotePanelLaneBase {
public:
    void SetPress(bool isDown) override { log->push_back("lane" + std::to_string(index) + (isDown ? " down" : " up")); }
    PreviewLog* log = nullptr;
    int index = 0;
};

// The two flags stay readable in the text: a tap gives "hit0 tap", the start of a hold "hit3 long"
// and its end "hit3 long end". Tests rely on this to tell the stages of the demo apart.
class PreviewHitEffect : public Tonvale::UI::ControlIngameHitEffectBase {
public:
    void Hit(bool isLongNote, bool longEnd) override {
        log->push_back("hit" + std::to_string(index) + (isLongNote ? " long" : " tap") + (longEnd ? " end" : ""));
    }
    void Miss() override { log->push_back("miss" + std::to_string(index)); }
    PreviewLog* log = nullptr;
    int index = 0;
};

// The entries carry no index, so the five signs write the same words and a test tells them apart
// by their position in the log.
class PreviewSign : public Tonvale::UI::ControlIngameOffsetSignBase {
public:
    void ShowJudgePanelUI(bool isPositive) override { log->push_back(isPositive ? "late" : "early"); }
    void HideJudgePanel() override { log->push_back("hidden"); }
    PreviewLog* log = nullptr;
};

// Just the count and the side of the offset are logged. The grade config and the other number are
// dropped, so these tests do not notice a change in them.
class PreviewCombo : public Tonvale::UI::ControlIngameComboBase {
public:
    void PlayCombo(int32_t combo, const Tonvale::IngameLogicConfig::GradeConfig&, int32_t, bool positive) override {
        log->push_back("combo " + std::to_string(combo) + (positive ? " late" : " early"));
    }
    void HideAllUi() override { log->push_back("combo hidden"); }
    PreviewLog* log = nullptr;
};

class PreviewPulse : public Tonvale::UI::ControlPulseItemBase {
public:
    void Show() override { log->push_back("pulse shown"); }
    void Hide() override { log->push_back("pulse hidden"); }
    PreviewLog* log = nullptr;
};

// T needs a public log member. The log is set after AddComponent returns, so T must not write to
// it while it is being added. The component belongs to the new child object, and the returned
// reference is good as long as that object lives; callers with several probes set the index
// afterwards.
template <class T>
T& PreviewProbe(engine::GameObject& parent, PreviewLog& log) {
    auto& probe = engine::GameObject::CreateUI("Probe", &parent)->AddComponent<T>();
    probe.log = &log;
    return probe;
}

// Compares whole entries, so "hit3 long" does not match "hit3 long end". It says nothing about
// order or how often an entry occurs; tests that need those compare the full log.
bool Contains(const PreviewLog& log, const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); }

// The preview with five notes, lane lights, hit effects and signs, a combo counter and a pulse visual.
class PlayFieldPreview : public ::testing::Test {
protected:
    void SetUp() override {
        // The demo tests use single frames of up to 4.5 seconds. The cap on the delta time has to
        // lie above that, or the panel would see a shorter frame and the expected times would not
        // be reached.
        engine::Time::SetMaximumDeltaTime(10.0f);
        auto object = engine::GameObject::CreateUI("ControlIngamePanel");
        root = object;
        ui = &object->AddComponent<Tonvale::UI::ControlIngamePanelUI>();
        ui->RectNoteParent = engine::RectTransformOf(*engine::GameObject::CreateUI("RectNoteParent", object.Get()));
        ui->ImageRectLeft = &engine::GameObject::CreateUI("Left", object.Get())->AddComponent<engine::Image>();
        ui->ImageRectRight = &engine::GameObject::CreateUI("Right", object.Get())->AddComponent<engine::Image>();
        panel = &object->AddComponent<ControlIngamePanel>();
        panel->UI = ui;
        // At 1000 units a second, distances read as milliseconds: two seconds before the hit the
        // note parent stands at 2000, and a hold of one second is 1000 long.
        panel->NoteSpeed = 1000.0f;
        for (int i = 0; i < 5; ++i) {
            auto note = engine::GameObject::CreateUI("Note", &ui->RectNoteParent->GetGameObject());
            panel->ControlIngameNoteList.emplace_back(&note->AddComponent<Tonvale::UI::ControlIngameNote>());
            auto& lane = PreviewProbe<PreviewLane>(*object, log);
            lane.index = i;
            panel->VfxLaneList.emplace_back(&lane);
            auto& effect = PreviewProbe<PreviewHitEffect>(*object, log);
            effect.index = i;
            panel->HitEffectBaseList.emplace_back(&effect);
            panel->OffsetSignBaseList.emplace_back(&PreviewProbe<PreviewSign>(*object, log));
        }
        panel->ControlIngameCombo = &PreviewProbe<PreviewCombo>(*object, log);
        panel->PulseEffectBase = &PreviewProbe<PreviewPulse>(*object, log);
        panel->isOffsetSign = true;
        // The reset itself calls the probes, so the log is cleared after it; otherwise its entries
        // would stand in front of what a test compares.
        panel->ResetNoteUpdate();
        log.clear();
        panel->IsNoteReady = true;
    }
    // One frame of `seconds`, then the preview's frame.
    void DemoFrame(double seconds) {
        // The host's step length is the whole of `seconds`, so the demo gets it as one jump. The
        // single update call afterwards has to run the stages the jump crosses, which is how the
        // tests reach several stages in one frame.
        engine::TestHost frame{seconds};
        frame.Step();
        panel->PanelUINoteUpdate();
    }
    engine::RectTransform& NoteRect(size_t i) { return *engine::RectTransformOf(panel->ControlIngameNoteList[i]->GetGameObject()); }

    engine::Ref<engine::GameObject> root;
    Tonvale::UI::ControlIngamePanelUI* ui = nullptr;
    ControlIngamePanel* panel = nullptr;
    PreviewLog log;
};

TEST_F(PlayFieldPreview, AFrameFromTwoToMinusAHalfRunsTheHitAndTheHoldStages) {
    // 2 - 2.5 = -0.5: the jump passes 0, where the notes meet the grade line, but not -1, where
    // the holds of one second end. So noteHit is set and longNoteHitEnd is not.
    DemoFrame(2.5);
    EXPECT_FLOAT_EQ(panel->NoteMoveTime, -0.5f);
    EXPECT_TRUE(panel->noteHit);
    EXPECT_FALSE(panel->longNoteHitEnd);
    // The full comparison pins the order too: lanes, signs, hit effects, combo, pulse. Lanes 0 to
    // 2 have taps and go down and up at once; lanes 3 and 4 have holds and stay down. The first
    // combo entry is 3.
    const PreviewLog hitStage = {"lane0 down", "lane0 up",   "lane1 down", "lane1 up",   "lane2 down", "lane2 up",
                                 "lane3 down", "lane4 down", "late",       "early",      "hit0 tap",   "hit1 tap",
                                 "hit2 tap",   "hit3 long",  "hit4 long",  "combo 3 early", "pulse shown",
                                 // The hold: 2500 ms since the last step is past 125, two more combo.
                                 "combo 5 early"};
    EXPECT_EQ(log, hitStage);
    // The holds keep their bottom on the grade line: half a second of hold is left.
    for (size_t i = 3; i < 5; ++i) {
        // The parent has moved to -0.5 × 1000 = -500, and the hold's own 500 cancels that, so its
        // bottom stays at 0. Its length is 1000 - 500 = 500. Changing one of the two offsets alone
        // would make the hold drift off the line.
        EXPECT_FLOAT_EQ(NoteRect(i).SizeDelta().y, 500.0f);
        EXPECT_FLOAT_EQ(NoteRect(i).AnchoredPosition().y, 500.0f);
    }
    EXPECT_FLOAT_EQ(ui->RectNoteParent->AnchoredPosition().y, -500.0f);
}

TEST_F(PlayFieldPreview, AFrameOfOverFourSecondsRunsTheHitTheLongEndAndTheReset) {
    // 2 - 4.5 = -2.5 lies past the hit at 0, past the end of the holds at -1 and far enough for
    // the reset. The checks pick single entries, but the last one is fixed: the reset finishes
    // with the misses, so "miss4" closes the log.
    DemoFrame(4.5);
    EXPECT_TRUE(Contains(log, "hit0 tap"));
    EXPECT_TRUE(Contains(log, "hit3 long end"));
    EXPECT_TRUE(Contains(log, "hit4 long end"));
    EXPECT_FALSE(Contains(log, "combo 5 early"));  // no hold stage
    EXPECT_EQ(log.back(), "miss4");
    EXPECT_TRUE(Contains(log, "combo hidden"));
    EXPECT_FLOAT_EQ(panel->NoteMoveTime, ControlIngamePanel::StartTime);
    EXPECT_FALSE(panel->noteHit);
    EXPECT_FALSE(panel->longNoteHitEnd);
    EXPECT_EQ(panel->currentCombo, 0);
    // The loop starts over from full values: the hold is 1 × 1000 long again and the parent is
    // back at 2 × 1000 = 2000, so nothing of the shortened hold carries into the next round.
    EXPECT_FLOAT_EQ(NoteRect(3).SizeDelta().y, 1000.0f);
    EXPECT_FLOAT_EQ(ui->RectNoteParent->AnchoredPosition().y, 2000.0f);
}

TEST_F(PlayFieldPreview, TheDemoWaitsWhileNotReady) {
    // The same 2.5 seconds would reach the hit stage if the demo ran. An unchanged time and an
    // empty log show that the frame is dropped, not saved up.
    panel->SetPanelNoteUpdateState(false);
    DemoFrame(2.5);
    EXPECT_FLOAT_EQ(panel->NoteMoveTime, ControlIngamePanel::StartTime);
    EXPECT_TRUE(log.empty());
}

TEST_F(PlayFieldPreview, EachToggleShowsOnThePreviewAtOnce) {
    // The flag is already true from SetUp, so the entries show that the call acts on the signs
    // even when the value does not change. They alternate by lane, starting with late.
    panel->SetOffsetSign(true);
    EXPECT_EQ(log, (PreviewLog{"late", "early", "late", "early", "late"}));
    log.clear();
    panel->SetOffsetSign(false);
    EXPECT_EQ(log, PreviewLog(5, "hidden"));

    log.clear();
    // Turning the effect off calls Miss on all five effects. Turning it on plays a plain tap in
    // all five lanes, also in 3 and 4, whose demo notes are holds.
    panel->SetHitEffect(false);
    EXPECT_EQ(log, (PreviewLog{"miss0", "miss1", "miss2", "miss3", "miss4"}));
    log.clear();
    panel->SetHitEffect(true);
    EXPECT_EQ(log, (PreviewLog{"hit0 tap", "hit1 tap", "hit2 tap", "hit3 tap", "hit4 tap"}));

    log.clear();
    // Turning the lights off writes nothing, so the log needs no clearing before they are turned
    // on, when each lane flashes once.
    panel->SetLaneLight(false);
    EXPECT_TRUE(log.empty());
    panel->SetLaneLight(true);
    EXPECT_EQ(log, (PreviewLog{"lane0 down", "lane0 up", "lane1 down", "lane1 up", "lane2 down", "lane2 up", "lane3 down",
                               "lane3 up", "lane4 down", "lane4 up"}));

    log.clear();
    panel->SetPulseEffect(false);
    panel->SetPulseEffect(true);
    EXPECT_EQ(log, (PreviewLog{"pulse hidden", "pulse shown"}));
    EXPECT_TRUE(panel->isPulseEffect);

    // The background shows its full state's picture with the effect and its first without.
    auto& skinParts = root->AddComponent<Tonvale::UI::ControlIngamePlaySkinParts>();
    panel->ControlIngamePlaySkinParts = &skinParts;
    auto backgroundObject = engine::GameObject::Create("Background", root.Get());
    auto& background = backgroundObject->AddComponent<Tonvale::UI::ControlIngameBackground>();
    skinParts.ControlIngameBackground = &background;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    // The four pictures have the same pixels, but the sprites are compared by pointer, so the test
    // still sees which one was chosen. The order in the list is the order of the states: index 0
    // goes with STATE_0 and index 3 with STATE_100.
    for (int state = 0; state < 4; ++state) {
        pictures.push_back(engine::Sprite::Create(engine::Texture::FromPixels(1, 1, std::vector<uint8_t>(4, 255))));
        auto& renderer = engine::GameObject::Create("Sprite", backgroundObject.Get())->AddComponent<engine::SpriteRenderer>();
        renderer.sprite = pictures.back();
        background.SpriterendererBackground.emplace_back(&renderer);
    }
    ui->ImageBackground = &engine::GameObject::CreateUI("ImageBackground", root.Get())->AddComponent<engine::Image>();
    panel->SetBackground(true);
    EXPECT_EQ(ui->ImageBackground->GetSprite(), pictures[3]);
    EXPECT_EQ(background.State, Tonvale::UI::BackgroundState::STATE_100);
    panel->SetBackground(false);
    EXPECT_EQ(ui->ImageBackground->GetSprite(), pictures[0]);
    EXPECT_EQ(background.State, Tonvale::UI::BackgroundState::STATE_0);

    auto& marker = engine::GameObject::CreateUI("Marker", root.Get())->AddComponent<Tonvale::UI::ControlIngameSpeedChangeMarkerBase>();
    panel->SpeedChangeMarkerBase = &marker;
    panel->SetSpeedChangeMarker(false);
    EXPECT_FALSE(marker.GetGameObject().ActiveSelf());
    panel->SetSpeedChangeMarker(true);
    EXPECT_TRUE(marker.GetGameObject().ActiveSelf());

    // The side areas light up, the outer lanes flash, and both fade out within half a second.
    log.clear();
    // Steps of 0.1 seconds let the fade run over several frames, and 0.6 seconds takes it past its
    // end. The host stays alive to the end of the test because the second fade runs on it as well.
    engine::TestHost host{0.1};
    panel->SetSideTouch(true);
    EXPECT_EQ(log, (PreviewLog{"lane0 down", "lane0 up", "lane4 down", "lane4 up"}));
    EXPECT_TRUE(ui->ImageRectLeft->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ui->ImageRectRight->color.a, 0.3f);
    host.StepSeconds(0.6);
    EXPECT_FALSE(ui->ImageRectLeft->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui->ImageRectRight->GetGameObject().ActiveSelf());
    // A second touch restarts the same fade.
    panel->SetSideTouch(true);
    EXPECT_TRUE(ui->ImageRectRight->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ui->ImageRectRight->color.a, 0.3f);
    host.StepSeconds(0.6);
    EXPECT_FALSE(ui->ImageRectRight->GetGameObject().ActiveSelf());
    panel->SetSideTouch(false);
    EXPECT_FALSE(ui->ImageRectLeft->GetGameObject().ActiveSelf());
}

// The flag turns true when the panel calls InitPlayEffect with lunatic false. A new copy starts at
// false, so a true value shows that the loader initialised that very copy.
class PreviewEffectAsset : public Tonvale::UI::ControlPlayEffectAsset {
public:
    void InitPlayEffect(Tonvale::UI::ControlIngamePanel&, bool lunatic) override { initialised = !lunatic; }
    bool initialised = false;
};

// The preview's note loader with the default note part, and categories that have no loader.
class PlayFieldPreviewParts : public assettest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        // The loaders find their parts by these names, so the registration has to come before a
        // test starts a load. The note gets a RectTransform because the tests read its anchors and
        // height.
        engine::TemplateRegistry::Main().Register("playnote.default", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<Tonvale::UI::ControlIngameNote>();
        });
        engine::TemplateRegistry::Main().Register("playgear.default", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& gear = root.AddComponent<Tonvale::UI::ControlIngameGear>();
            // Parts that are copied remember their own builders.
            auto lane = engine::Build("LaneTemplate", [](engine::GameObject& part) {
                part.AddComponent<engine::RectTransform>();
                part.AddComponent<Tonvale::UI::ControlIngameNotePanelLaneBase>();
            }, &root);
            gear.LaneTemplate = lane->GetComponent<Tonvale::UI::ControlIngameNotePanelLaneBase>();
            auto effect = engine::Build("Effect", [](engine::GameObject& part) { part.AddComponent<PreviewEffectAsset>(); }, &root);
            gear.ControlPlayEffectPanels.emplace_back(effect->GetComponent<PreviewEffectAsset>());
        });
        auto object = engine::GameObject::CreateUI("ControlIngamePanel");
        root = object;
        ui = &object->AddComponent<Tonvale::UI::ControlIngamePanelUI>();
        ui->RectNoteParent = engine::RectTransformOf(*engine::GameObject::CreateUI("RectNoteParent", object.Get()));
        ui->RectLanes = engine::RectTransformOf(*engine::GameObject::CreateUI("RectLanes", object.Get()));
        ui->RectHiden = engine::RectTransformOf(*engine::GameObject::CreateUI("RectHiden", object.Get()));
        panel = &object->AddComponent<ControlIngamePanel>();
        panel->UI = ui;
        panel->NoteSpeed = 3000.0f;
        skinParts = &object->AddComponent<Tonvale::UI::ControlIngamePlaySkinParts>();
        skinParts->ControlIngamePanelBase = panel;
        panel->ControlIngamePlaySkinParts = skinParts;
    }
    // Starts the task and steps the host until it is done or the limit of 30 is used up. Callers
    // assert the result, since the lists they check next are complete only after the task has
    // finished.
    bool RunTask(engine::Task<void> task) {
        engine::TaskHandle handle = engine::Run(std::move(task));
        return host.StepUntil([&] { return handle.IsDone(); }, 30);
    }

    engine::Ref<engine::GameObject> root;
    Tonvale::UI::ControlIngamePanelUI* ui = nullptr;
    ControlIngamePanel* panel = nullptr;
    Tonvale::UI::ControlIngamePlaySkinParts* skinParts = nullptr;
};

TEST_F(PlayFieldPreviewParts, TheNoteLoaderLaysFiveNotesAcrossTheLanesAndStickerAndUnknownCategoriesDoNothing) {
    // These two categories must finish without an error and leave the note list and the note key
    // empty. The request count after the loop adds that the part was not even asked for, although
    // its name is registered.
    for (const int category : {450, 460}) {
        SCOPED_TRACE(category);
        ASSERT_TRUE(RunTask(panel->UIPlayPartsLoad(category, "playnote.default")));
        EXPECT_TRUE(panel->ControlIngameNoteList.empty());
        EXPECT_TRUE(skinParts->IngameIngameNoteKey.empty());
        EXPECT_TRUE(errors.empty());
    }
    EXPECT_EQ(engine::Content::RequestCount("playnote.default"), 0);

    ASSERT_TRUE(RunTask(panel->UIPlayPartsLoad(451, "playnote.default")));
    ASSERT_EQ(panel->ControlIngameNoteList.size(), 5u);
    // The taps at their heights; the holds on the grade line.
    const float heights[] = {-300.0f, 0.0f, 300.0f};
    // Note i spans one fifth of the parent's width, from i / 5 to (i + 1) / 5: note 2 runs from
    // 0.4 to 0.6.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject& note = panel->ControlIngameNoteList[i]->GetGameObject();
        EXPECT_EQ(note.Parent(), &ui->RectNoteParent->GetGameObject());
        const engine::RectTransform& rect = *engine::RectTransformOf(note);
        EXPECT_FLOAT_EQ(rect.AnchorMin().x, static_cast<float>(i) / 5.0f);
        EXPECT_FLOAT_EQ(rect.AnchorMax().x, static_cast<float>(i + 1) / 5.0f);
        if (i < 3)
            EXPECT_FLOAT_EQ(rect.LocalPosition().y, heights[i]);
        else
            EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0.0f);
    }
    // The holds start one second long.
    EXPECT_FLOAT_EQ(engine::RectTransformOf(panel->ControlIngameNoteList[3]->GetGameObject())->SizeDelta().y, 3000.0f);

    // Loading again replaces the notes.
    engine::Ref<Tonvale::UI::ControlIngameNote> before = panel->ControlIngameNoteList[0];
    // `before` refers to a note of the first load and reads as false once its object is gone. The
    // step in between gives the removal a frame to take effect. The count of five rules out that
    // new notes were added to the old ones.
    ASSERT_TRUE(RunTask(panel->UINoteLoad("")));
    host.Step();
    EXPECT_FALSE(before);
    EXPECT_EQ(panel->ControlIngameNoteList.size(), 5u);
}

TEST_F(PlayFieldPreviewParts, TheGearLoaderReplacesTheLaneLightsAndEffectAssetsOfTheLastGear) {
    // In the first round `before` is empty and its loop checks nothing. The second round holds the
    // five lights of the first gear and proves that they are gone.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        std::vector<engine::Ref<Tonvale::UI::ControlIngameNotePanelLaneBase>> before = panel->VfxLaneList;
        ASSERT_TRUE(RunTask(panel->UIPlayPartsLoad(455, "")));
        host.Step();
        for (const auto& lane : before) EXPECT_FALSE(lane);
        ASSERT_EQ(panel->VfxLaneList.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            const engine::RectTransform& rect = *engine::RectTransformOf(panel->VfxLaneList[i]->GetGameObject());
            EXPECT_EQ(rect.GetGameObject().Parent(), &ui->RectLanes->GetGameObject());
            EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.2f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.5f);
        }
        // One asset after both rounds means the list is replaced, not extended. The cast is to a
        // reference and throws if the copy has another type, which fails the test.
        ASSERT_EQ(panel->ControlPlayEffectPanelUIList.size(), 1u);
        EXPECT_TRUE(dynamic_cast<PreviewEffectAsset&>(*panel->ControlPlayEffectPanelUIList[0]).initialised);
    }
}

}  // namespace
