#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/UiEffects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/story/characters/CharacterSealOruna.h"
#include "features/story/assets/ControlAssetFindOruna.h"
#include "features/story/assets/ControlBlink.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/assets/ControlDarkOruna.h"
#include "features/story/assets/ControlGlassBreak.h"
#include "features/story/assets/ControlStoryAssetReziAlbum.h"
#include "engine/audio/AudioMixer.h"
#include "features/story/assets/ControlStorySync.h"
#include "features/story/assets/ControlStoryTouchAsset.h"
#include "features/story/player/ControlUserActionHold.h"
#include "features/story/player/ControlUserActionHoldStave.h"
#include "features/story/player/ControlUserActionTouch.h"
#include "features/story/assets/ControlZoveFace.h"
#include "features/story/player/PopupStory2.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::L;
using Tonvale::UserConfigs;
using Tonvale::UI::ControlScriptItem2;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupStory2;
using Tonvale::UI::PopupStory2Args;

// A story held at its only row; each test shows its asset on it and drives it with rows, one frame a
// fixed slice of time.
class StagedAssets : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        const std::string table = "key,en\nstaged.0.0.0.stop.await.sleep.1,-\n";
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
        operation = std::make_unique<Tonvale::UI::PopupAsyncOperation<PopupStory2>>(PopupManager::ShowPopupAsync<PopupStory2>(
            PopupStory2Args("staged.0.0", false, true), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE));
        host.StepUntil([] { return Story() && Story()->isProgressing; }, 600);
        ASSERT_TRUE(Story());
        host.SetFrameSeconds(0.025);
        // As a script does before a prompt: the story's own tap area no longer takes the touches.
        const ControlScriptItem2 off("staged.0.0.0.go.await.progress.off");
        Story()->StartTask((Story()->*PopupStory2::CommandOf(off.ScriptActionType))(off));
        host.Step();
    }
    void TearDown() override {
        engine::Logger::Reset();
        FrameTest::TearDown();
    }
    static PopupStory2* Story() { return PopupManager::GetPopupFromOpenPopup<PopupStory2>(); }
    // Starts the "asset" row of `action` on asset `name` in the front asset slot.
    engine::TaskHandle Asset(const std::string& action, const std::string& name, const std::string& values = "") {
        const ControlScriptItem2 row("staged.0.0." + std::to_string(++order) + ".go.await.asset." + action + "." + name + ".front_asset" +
                                     (values.empty() ? "" : "." + values));
        PopupStory2& story = *Story();
        return story.StartTask((story.*PopupStory2::CommandOf(row.ScriptActionType))(row));
    }
    // Shows the asset and steps until its show has ended (or `frames` have passed).
    template <class T>
    T* Shown(const std::string& name, int32_t frames = 400) {
        engine::TaskHandle show = Asset("show", name);
        host.StepUntil([&] { return show.IsDone(); }, frames);
        return Find<T>(name);
    }
    template <class T>
    static T* Find(const std::string& name) {
        for (const auto& slot : Story()->AssetTransformList) {
            if (slot.AssetRect != Tonvale::UI::AssetRect::FRONT_ASSET) continue;
            engine::GameObject& holder = slot.RectTransfrom->GetGameObject();
            for (int32_t i = 0; i < holder.ChildCount(); ++i)
                if (holder.GetChild(i)->name == name) return holder.GetChild(i)->GetComponent<T>();
        }
        return nullptr;
    }
    // Frames until the task ends, at most `limit`.
    int32_t FramesUntil(const engine::TaskHandle& task, int32_t limit = 2000) {
        int32_t frames = 0;
        while (!task.IsDone() && frames < limit) {
            host.Step();
            ++frames;
        }
        return frames;
    }
    static double Seconds(int32_t frames) { return frames * 0.025; }

    std::unique_ptr<Tonvale::UI::PopupAsyncOperation<PopupStory2>> operation;
    int32_t order = 0;
};

// ---- Eyelid, face, dark title character, glass ----

// A blink closes then opens, a frame an interval; an open or a close alone takes half; "sub" sets the
// shade in tenths at once.
TEST_F(StagedAssets, TheEyelidStepsThroughItsFramesAtItsSpeed) {
    auto* blink = Shown<Tonvale::UI::ControlBlink>("blink");
    ASSERT_TRUE(blink);
    ASSERT_EQ(blink->SpriteBlinks.size(), 5u);
    EXPECT_FALSE(blink->ImageMain->GetGameObject().ActiveSelf()) << "hidden until its first command";
    struct Case {
        const char* action;
        const char* speed;
        double seconds;
        size_t lastFrame;
    };
    const Case cases[] = {{"blink", "fast", 1.0, 4}, {"close", "slow", 2.0, 0}, {"open", "normal", 1.0, 4}, {"blink", "other", 2.0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.speed);
        engine::TaskHandle run = Asset(c.action, "blink", c.speed);
        EXPECT_NEAR(Seconds(FramesUntil(run)), c.seconds, 0.051);
        EXPECT_TRUE(blink->ImageMain->GetGameObject().ActiveSelf());
        EXPECT_EQ(blink->ImageMain->GetSprite(), blink->SpriteBlinks[c.lastFrame]) << "the eyelid stays on its last frame";
    }
    for (const auto& [value, alpha] : std::vector<std::pair<const char*, float>>{{"10", 1.0f}, {"3", 0.3f}, {"0", 0.0f}}) {
        EXPECT_TRUE(Asset("sub", "blink", value).IsDone()) << "at once";
        EXPECT_NEAR(blink->ImageSub->color.a, alpha, 1e-5f) << value;
        EXPECT_EQ(blink->ImageSub->color.r, 0.0f);
    }
}

// A face shown and hidden without a change never appears; a change cross-fades over half a second and
// "blurry" 5 dims to half and back in one second.
TEST_F(StagedAssets, AFaceAppearsOnlyWithAChange) {
    auto* face = Shown<Tonvale::UI::ControlZoveFace>("noahface");
    ASSERT_TRUE(face);
    engine::Ref<engine::Image> shown = face->ImageMain;
    engine::TaskHandle hide = Asset("hide", "noahface");
    while (!hide.IsDone() && shown) {
        ASSERT_FALSE(shown->GetGameObject().ActiveInHierarchy());
        host.Step();
    }
    EXPECT_TRUE(host.StepUntil([&] { return hide.IsDone(); }, 10));

    host.Step(2);
    face = Shown<Tonvale::UI::ControlZoveFace>("noahface");
    ASSERT_TRUE(face);
    engine::TaskHandle change = Asset("change", "noahface", "noahface_sadsmile");
    EXPECT_NEAR(Seconds(FramesUntil(change)), 0.5, 0.051);
    EXPECT_TRUE(face->ImageMain->GetGameObject().ActiveSelf());
    EXPECT_FALSE(face->ImageSub->GetGameObject().ActiveSelf());
    EXPECT_EQ(face->ImageMain->GetSprite(), face->SpriteSmile);
    face->ImageMain->color = engine::Color::White();
    engine::TaskHandle blurry = Asset("blurry", "noahface", "5");
    host.Step(20);
    EXPECT_NEAR(face->ImageMain->color.a, 0.5f, 0.02f) << "half way at half a second";
    EXPECT_NEAR(Seconds(20 + FramesUntil(blurry)), 1.0, 0.051);
    EXPECT_NEAR(face->ImageMain->color.a, 1.0f, 1e-5f);
}

// The dark title character fades in over a second; "set" 50 takes the silhouette to half opacity over
// one second; the glitch material goes on and off.
TEST_F(StagedAssets, TheDarkTitleCharacterSetsItsSilhouette) {
    engine::TaskHandle show = Asset("show", "darkoruna");
    EXPECT_NEAR(Seconds(FramesUntil(show)), 1.0, 0.051);
    auto* oruna = Find<Tonvale::UI::ControlDarkOruna>("darkoruna");
    ASSERT_TRUE(oruna);
    EXPECT_EQ(oruna->ImageMain->color, engine::Color::White());
    EXPECT_EQ(oruna->ImageSilhouette->color, engine::Color::Black());
    engine::TaskHandle set = Asset("set", "darkoruna", "50");
    host.Step(20);
    EXPECT_GT(oruna->ImageSilhouette->color.a, 0.5f);
    EXPECT_LT(oruna->ImageSilhouette->color.a, 1.0f);
    EXPECT_NEAR(Seconds(20 + FramesUntil(set)), 1.0, 0.051);
    EXPECT_NEAR(oruna->ImageSilhouette->color.a, 0.5f, 1e-5f);
    EXPECT_TRUE(Asset("effecton", "darkoruna").IsDone());
    EXPECT_EQ(oruna->ImageMain->material, oruna->MaterialGlitch);
    Asset("effectoff", "darkoruna");
    EXPECT_EQ(oruna->ImageMain->material, nullptr);
}

// A stage outside the glass's stages warns and keeps the stage it shows.
TEST_F(StagedAssets, TheGlassKeepsItsStageOnABadIndex) {
    std::vector<std::string> warnings;
    engine::Logger::SetSink([&warnings](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    auto* glass = Shown<Tonvale::UI::ControlGlassBreak>("breakglass");
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->ImageMain->GetSprite(), glass->SpriteGlasses[0]);
    EXPECT_TRUE(Asset("set", "breakglass", "2").IsDone());
    EXPECT_EQ(glass->ImageMain->GetSprite(), glass->SpriteGlasses[2]);
    for (const std::string& bad : std::vector<std::string>{"-1", std::to_string(glass->SpriteGlasses.size()), "x"}) {
        warnings.clear();
        Asset("set", "breakglass", bad);
        EXPECT_EQ(glass->ImageMain->GetSprite(), glass->SpriteGlasses[2]) << bad;
        ASSERT_EQ(warnings.size(), 1u) << bad;
        EXPECT_NE(warnings[0].find("잘못된 입력입니다"), std::string::npos);
    }
}

// The finding scene starts blurred with the sealed character fading in over 2 s; the find takes about
// 10.5 s: the background is sharp after 4 s, the drift ends at 8 s, and both friends stand faded in.
TEST_F(StagedAssets, TheFindingSceneDriftsClearsAndBringsTheFriends) {
    using FindScene = Tonvale::UI::ControlAssetFindOruna;
    engine::TaskHandle show = Asset("show", "find_oruna");
    EXPECT_NEAR(Seconds(FramesUntil(show)), 2.0, 0.11);
    auto* find = Find<FindScene>("find_oruna");
    ASSERT_TRUE(find);
    ASSERT_TRUE(find->SealOruna);
    EXPECT_EQ(find->SealOruna->GetCharacterColor(), engine::Color::White());
    EXPECT_FLOAT_EQ(find->UIEffectBG->blurFactor, 1.0f);
    EXPECT_FALSE(find->ImageBG->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(find->ImageBG->GetGameObject().GetTransform().LocalScale().x, FindScene::BgSacle);
    EXPECT_EQ(find->ImageFog1->color.a, 0.0f);

    EXPECT_TRUE(Asset("show_background", "find_oruna").IsDone());
    EXPECT_TRUE(find->ImageBG->GetGameObject().ActiveSelf());
    engine::TaskHandle run = Asset("find_oruna", "find_oruna");
    host.Step(161);
    EXPECT_NEAR(find->UIEffectBG->blurFactor, 0.0f, 1e-5f) << "sharp after 4 s";
    host.Step(160);
    EXPECT_NEAR(find->SealOruna->GetGameObject().GetTransform().LocalScale().x, FindScene::OrunaEndScale, 1e-4f) << "the drift ends at 8 s";
    EXPECT_NEAR(find->SealOruna->GetGameObject().GetTransform().Position().y, find->RectPivotOrunaMove->Position().y, 0.5f);
    EXPECT_NEAR(find->ImageBG->GetGameObject().GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(find->ImageFog1->color.a, 1.0f, 1e-4f);
    EXPECT_NEAR(Seconds(321 + FramesUntil(run)), 10.5, 0.11);
    EXPECT_EQ(find->Zuzu->GetCharacterColor(), engine::Color::White());
    EXPECT_EQ(find->Vizi->GetCharacterColor(), engine::Color::White());
}

// ---- Prompts ----

// With a gauge of 2 s, 1.5 s of holding drains in 0.375 s; a second finger neither starts nor ends a
// press; 2 s in one press finishes the gauge and the story goes on after the chain has faded out.
TEST_F(StagedAssets, TheHoldGaugeFollowsTheFingerThatStartedIt) {
    engine::TaskHandle show = Asset("show", "user_action_hold_chain", "story_prompt_hold");
    host.Step(2);
    auto* hold = Find<Tonvale::UI::ControlUserActionHoldChain>("user_action_hold_chain");
    ASSERT_TRUE(hold);
    ASSERT_FLOAT_EQ(hold->MaxValue, 2.0f);
    EXPECT_EQ(hold->TextDescription->GetText(), L::Get("story_prompt_hold"));
    const engine::Vector2 centre = engine::TestHost::ScreenCentre(hold->GetGameObject());
    const engine::Vector2 aside{centre.x + 300, centre.y};

    host.PressTouch(centre, 0);
    host.Step(60);
    EXPECT_NEAR(hold->PressValue, 1.5f, 0.03f);
    host.PressTouch(aside, 1);
    host.Step();
    host.ReleaseTouch(aside, 1);
    host.Step();
    EXPECT_TRUE(hold->IsPress) << "the second finger's release ends nothing";
    host.ReleaseTouch(centre, 0);
    int32_t drain = 0;
    while (hold->PressValue > 0.0f && drain < 100) {
        host.Step();
        ++drain;
    }
    EXPECT_NEAR(Seconds(drain), 1.55 * 0.25, 0.051) << "twice the gauge a second";

    host.PressTouch(aside, 1);
    host.Step();
    host.PressTouch(centre, 0);
    host.Step();
    EXPECT_EQ(hold->PointerID, 1);
    host.ReleaseTouch(centre, 0);
    host.Step(76);
    EXPECT_FALSE(hold->PressEnd);
    host.Step(4);
    EXPECT_TRUE(hold->PressEnd) << "two seconds in one press";
    EXPECT_FLOAT_EQ(hold->ImageFill1->FillAmount(), 1.0f);
    host.ReleaseTouch(aside, 1);
    EXPECT_TRUE(host.StepUntil([&] { return show.IsDone(); }, 200)) << "after the chain's fade";
}

// The button prompt's show clears a tap from before it and ends with the next one. The plain gauge
// ends its show at once and, with no press handlers, never fills.
TEST_F(StagedAssets, TheButtonPromptWaitsForATapAfterItsShowAndThePlainGaugeNeverFills) {
    engine::TaskHandle show = Asset("show", "astral_touch");
    host.Step(3);
    auto* astral = Find<Tonvale::UI::ControlAstralTouch>("astral_touch");
    ASSERT_TRUE(astral);
    EXPECT_FALSE(show.IsDone());
    const engine::Vector2 star = engine::TestHost::ScreenCentre(astral->ButtonAstralTouch->GetGameObject());
    host.PressTouch(star);
    host.Step();
    host.ReleaseTouch(star);
    host.Step(2);
    EXPECT_TRUE(show.IsDone());
    engine::TaskHandle again = Asset("show", "astral_touch");
    host.Step(3);
    EXPECT_FALSE(again.IsDone()) << "the earlier tap is cleared";
    host.PressTouch(star);
    host.Step();
    host.ReleaseTouch(star);
    host.Step(2);
    EXPECT_TRUE(again.IsDone());

    engine::TaskHandle gauge = Asset("show", "user_action_hold", "story_prompt_hold");
    host.Step(3);
    EXPECT_TRUE(gauge.IsDone());
    auto* hold = Find<Tonvale::UI::ControlUserActionHold>("user_action_hold");
    ASSERT_TRUE(hold);
    const engine::Vector2 centre = engine::TestHost::ScreenCentre(hold->GetGameObject());
    host.PressTouch(centre);
    host.Step(100);
    EXPECT_EQ(hold->PressValue, 0.0f);
    EXPECT_FALSE(hold->PressEnd);
    host.ReleaseTouch(centre);
}

// The tap prompt's veil comes in over a second; a tap finishes it and the story goes on a second later.
TEST_F(StagedAssets, TheTapPromptEndsASecondAfterItsTap) {
    engine::TaskHandle show = Asset("show", "user_action_touch", "story_prompt_touch");
    host.Step(2);
    auto* touch = Find<Tonvale::UI::ControlUserActionTouch>("user_action_touch");
    ASSERT_TRUE(touch);
    host.Step(40);
    EXPECT_NEAR(touch->ImageBG->color.a, 0.5f, 1e-4f);
    ASSERT_TRUE(touch->RectTouch->GetGameObject().ActiveInHierarchy());
    const engine::Vector2 button = engine::TestHost::ScreenCentre(touch->ButtonTouch->GetGameObject());
    host.PressTouch(button);
    host.Step();
    host.ReleaseTouch(button);
    host.Step();
    EXPECT_TRUE(touch->PressEnd);
    EXPECT_FALSE(touch->RectTouch->GetGameObject().ActiveSelf());
    EXPECT_NEAR(Seconds(FramesUntil(show)), 1.0, 0.051);
}

// The stave counts while a finger is down on it: let go at 4.9 s it drops to 0, the hand returns after
// 1.1 s and holding counts again from 0.6 s; sliding off fails too; 5 s and a frame succeed, and the
// story goes on 2.8 s later.
TEST_F(StagedAssets, TheStaveNeedsFiveSecondsOfOneHold) {
    engine::TaskHandle show = Asset("show", "user_action_hold_stave", "story_prompt_stave");
    host.Step(70);
    auto* stave = Find<Tonvale::UI::ControlUserActionHoldStave>("user_action_hold_stave");
    ASSERT_TRUE(stave);
    ASSERT_TRUE(stave->RectTouch->GetGameObject().ActiveSelf()) << "waiting after its intro";
    const engine::Vector2 centre = engine::TestHost::ScreenCentre(stave->ImageStaveBlack->GetGameObject());

    host.PressTouch(centre);
    host.Step(196);
    EXPECT_NEAR(stave->currentValue, 4.9f, 0.03f);
    EXPECT_NEAR(stave->RectMask->SizeDelta().x, 4.9f * 1200.0f / 5.0f, 8.0f);
    EXPECT_NEAR(stave->RectMoveMain->LocalPosition().x, (4.9f / 5.0f - 0.5f) * 1100.0f, 8.0f);
    host.ReleaseTouch(centre);
    host.Step();
    EXPECT_EQ(stave->currentValue, 0.0f);
    EXPECT_FALSE(stave->EnterReady);
    host.Step(22);
    EXPECT_FALSE(stave->EnterReady);
    host.Step(2);
    EXPECT_TRUE(stave->EnterReady) << "counts again from 0.6 s";
    EXPECT_FALSE(stave->RectTouch->GetGameObject().ActiveSelf());
    host.Step(20);
    EXPECT_TRUE(stave->RectTouch->GetGameObject().ActiveSelf()) << "the hint is back after 1.1 s";
    EXPECT_NEAR(stave->ImageHand->color.a, 1.0f, 1e-4f);

    host.PressTouch(centre);
    host.Step(40);
    EXPECT_GT(stave->currentValue, 0.9f);
    host.MoveTouch({centre.x, 5.0f});
    host.Step(2);
    EXPECT_EQ(stave->currentValue, 0.0f) << "sliding off fails";
    host.ReleaseTouch({centre.x, 5.0f});
    host.Step(50);
    ASSERT_TRUE(stave->EnterReady);

    host.PressTouch(centre);
    int32_t held = 0;
    while (stave->EnterReady && held < 400) {
        host.Step();
        ++held;
    }
    EXPECT_GE(Seconds(held), 5.0 + 0.025 - 1e-6);
    EXPECT_LE(Seconds(held), 5.0 + 0.076);
    EXPECT_FLOAT_EQ(stave->currentValue, 5.0f);
    EXPECT_NEAR(Seconds(FramesUntil(show)), 2.8, 0.051);
    EXPECT_TRUE(stave->HoldEnd);
    host.ReleaseTouch(centre);
}

// ---- Sync calibration ----

class StorySync : public StagedAssets {
protected:
    Tonvale::UI::ControlStorySync* Open() {
        auto* sync = Shown<Tonvale::UI::ControlStorySync>("sync");
        if (sync) sync->Metronome->Pause();
        return sync;
    }
    void TapAt(Tonvale::UI::ControlStorySync& sync, float seconds) {
        sync.Metronome->SetTime(seconds);
        const engine::Vector2 pad = engine::TestHost::ScreenCentre(sync.ButtonTap->GetGameObject());
        host.PressTouch(pad);
        host.Step();
        host.ReleaseTouch(pad);
        host.Step();
    }
    static void Click(const engine::Ref<engine::Button>& button) { button->onClick.Invoke(); }
};

// Each tap moves the offset towards its own measure with a falling weight; taps more than a second
// from the click wrap round; the fourth brings up the fine-tuning and a fifth weighs nothing.
TEST_F(StorySync, TapsWeighTheOffsetAndTheFourthShowsTheResult) {
    struct Case {
        std::vector<float> taps;
        std::vector<float> offsets;
        std::string label;
    };
    const Case cases[] = {
        {{1.05f, 1.05f, 1.05f, 1.05f}, {-0.05f, -0.05f, -0.05f, -0.05f}, "50ms"},
        {{1.02f, 1.06f, 1.04f, 1.10f, 0.5f}, {-0.02f, -0.05f, -0.045f, -0.05875f, -0.05875f}, "41ms"},
        {{0.6f}, {0.4f}, "499ms"},
        {{1.9f}, {-0.9f}, "-799ms"},
        {{0.1f}, {0.9f}, "1000ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* sync = Open();
        ASSERT_TRUE(sync);
        EXPECT_EQ(sync->TextSync->GetText(), "0ms");
        for (size_t i = 0; i < c.taps.size(); ++i) {
            TapAt(*sync, c.taps[i]);
            EXPECT_NEAR(sync->sync.Value(), c.offsets[i], 2e-6f) << "tap " << i;
            EXPECT_EQ(sync->RectSync->ActiveSelf(), i >= 3) << "tap " << i;
        }
        EXPECT_EQ(sync->TextSync->GetText(), c.label);
        engine::TaskHandle hide = Asset("hide", "sync");
        host.StepUntil([&] { return hide.IsDone(); }, 20);
    }
}

// Saving stores the offset as it is and turns the hit sounds off only beyond 0.3 s; the command row
// waits for the save.
TEST_F(StorySync, SavingStoresTheOffsetAndMutesOnlyBeyondTheLimit) {
    const std::vector<std::pair<float, bool>> cases = {{0.3f, true}, {-0.3f, true}, {0.301f, false}, {-0.35f, false}, {0.0f, true}};
    for (const auto& [offset, keeps] : cases) {
        SCOPED_TRACE(offset);
        UserConfigs::PlaySe.SetValue(0.5f);
        auto* sync = Open();
        ASSERT_TRUE(sync);
        engine::TaskHandle wait = Asset("wait", "sync");
        sync->sync.SetValue(offset);
        host.Step(10);
        EXPECT_FALSE(wait.IsDone()) << "the story waits for the save";
        Click(sync->ButtonSave);
        host.Step(2);
        EXPECT_TRUE(wait.IsDone());
        EXPECT_FLOAT_EQ(UserConfigs::Sync.Value(), offset);
        EXPECT_FLOAT_EQ(UserConfigs::PlaySe.Value(), keeps ? 0.5f : 0.0f);
        engine::TaskHandle hide = Asset("hide", "sync");
        host.StepUntil([&] { return hide.IsDone(); }, 20);
    }
}

// The offset is single precision, so the label can read a millisecond short (19 for 20); the fine
// steps have no bounds; retry goes back to the tap panel at the default; the second retry restarts the
// count where it is.
TEST_F(StorySync, FineTuningAndRetries) {
    auto* sync = Open();
    ASSERT_TRUE(sync);
    for (int i = 0; i < 4; ++i) TapAt(*sync, 1.08f);
    ASSERT_TRUE(sync->RectSync->ActiveSelf());
    EXPECT_EQ(sync->TextSync->GetText(), "19ms");
    Click(sync->ButtonSyncM10);
    EXPECT_NEAR(sync->sync.Value(), -0.09f, 2e-6f);
    Click(sync->ButtonSyncM5);
    Click(sync->ButtonSyncM1);
    EXPECT_NEAR(sync->sync.Value(), -0.096f, 2e-6f);
    Click(sync->ButtonSyncP10);
    Click(sync->ButtonSyncP10);
    Click(sync->ButtonSyncP5);
    Click(sync->ButtonSyncP1);
    EXPECT_NEAR(sync->sync.Value(), -0.070f, 2e-6f);
    for (int i = 0; i < 100; ++i) Click(sync->ButtonSyncP10);
    EXPECT_NEAR(sync->sync.Value(), 0.930f, 1e-4f) << "no bound";
    Click(sync->ButtonRetry2);
    EXPECT_EQ(sync->step.Value(), 0);
    EXPECT_EQ(sync->TextSync->GetText(), "0ms");
    EXPECT_TRUE(sync->RectSync->ActiveSelf()) << "the panels stay";
    Click(sync->ButtonRetry);
    EXPECT_TRUE(sync->RectTap->ActiveSelf());
    EXPECT_FALSE(sync->RectSync->ActiveSelf());
}

// The music is paused while the calibration exists and resumes after it only if it played before.
TEST_F(StorySync, OnlyMusicThatPlayedResumes) {
    using VodiVoza::UI::SceneManager;
    for (bool playing : {true, false}) {
        SCOPED_TRACE(playing);
        SceneManager::SetBgmPause(true);
        SceneManager::SetPreviewPause(true);
        if (playing) SceneManager::PlayBGMClip(engine::AudioClip::FromSamples(std::vector<float>(48000 * 4, 0.1f), 1, 48000, "story_sync_bgm"));
        ASSERT_EQ(SceneManager::GetBGMState(), playing);
        auto* sync = Open();
        ASSERT_TRUE(sync);
        EXPECT_EQ(sync->bgmState, playing);
        EXPECT_FALSE(SceneManager::GetBGMState());
        // Its taps are timed on the audio device's short buffers, as play's are.
        EXPECT_TRUE(engine::AudioMixer::IsLowLatencyHeld());
        engine::TaskHandle hide = Asset("hide", "sync");
        host.StepUntil([&] { return hide.IsDone(); }, 20);
        host.Step(2);
        EXPECT_EQ(SceneManager::GetBGMState(), playing);
        EXPECT_FALSE(engine::AudioMixer::IsLowLatencyHeld());
    }
}

// ---- Challenge album ----

// Rezi's score is the total less 100 times 10 to 18; the count steps (last - start) / 50 + 1 a frame
// and shows grouped digits, nothing for 0.
TEST(ChallengeBoard, ReziLosesByOneToTwoThousandAndTheCountStepsEvenly) {
    using Board = Tonvale::UI::ControlStoryAssetReziAlbumChallengeResult;
    std::set<int32_t> seen;
    for (int i = 0; i < 400; ++i) seen.insert(Board::ReziScore(150000));
    std::set<int32_t> allowed;
    for (int32_t k = 10; k <= 18; ++k) allowed.insert(150000 - 100 * k);
    EXPECT_EQ(seen, allowed);
    EXPECT_EQ(Board::ScoreText(149000), "149,000");
    EXPECT_EQ(Board::ScoreText(0), "");
    EXPECT_EQ(Board::ScoreText(2981), "2,981");
}

TEST_F(StagedAssets, TheBoardCountsBothScoresAndThenThePlayersAlone) {
    using Board = Tonvale::UI::ControlStoryAssetReziAlbumChallengeResult;
    auto* board = Shown<Board>("rezi_album_challenge_result");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->TMPUIMyScore->GetText(), "0");
    EXPECT_EQ(board->TMPUIReziName->GetText(), L::Get("character.rezi"));

    std::vector<std::string> shown;
    auto finished = std::make_shared<bool>(false);
    engine::TaskHandle count = board->StartTask(Board::CountLabel(board->TMPUIMyScore, 0, 149000, finished));
    shown.push_back(board->TMPUIMyScore->GetText());
    int32_t frames = 0;
    while (!*finished && frames < 100) {
        host.Step();
        ++frames;
        shown.push_back(board->TMPUIMyScore->GetText());
    }
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(shown.front(), "");
    EXPECT_EQ(shown[1], "2,981");
    EXPECT_EQ(shown[49], "146,069");
    EXPECT_EQ(shown.back(), "149,000");

    // Outside a play the total is 0: Rezi's count jumps to its negative score and the player's follows.
    engine::TaskHandle result = Asset("animation_result", "rezi_album_challenge_result");
    host.Step(3);
    EXPECT_EQ(board->TMPUIReziSocre->GetText().front(), '-');
    EXPECT_EQ(board->TMPUIMyScore->GetText(), board->TMPUIReziSocre->GetText());
    std::string digits = board->TMPUIReziSocre->GetText();
    std::erase(digits, ',');
    const int32_t rezi = std::stoi(digits);
    EXPECT_GE(rezi, -1800);
    EXPECT_LE(rezi, -1000);
    // Then a second's pause, the player's count from Rezi's score up to 0, and the win's 1.65 s.
    const int32_t step = -rezi / 50 + 1;
    const int32_t countFrames = (-rezi + step - 1) / step;
    const int32_t rest = FramesUntil(result, 400);
    EXPECT_NEAR(Seconds(3 + rest), 1.0 + Seconds(countFrames) + 1.65, 0.051);
    EXPECT_EQ(board->TMPUIMyScore->GetText(), "");
    EXPECT_EQ(board->ImageMyIcon->GetSprite(), board->SpriteMyWin);
    EXPECT_EQ(board->ImageReziIocn->GetSprite(), board->SpriteReziLose);
}

// The versus intro names both sides, fades Rezi out from full opacity after the skip, opens the screen
// frame over 0.8 s while Rezi dims, and raises the banner into place over a second.
TEST_F(StagedAssets, TheVersusIntroFollowsItsWords) {
    using Intro = Tonvale::UI::ControlStoryAssetReziAlbumChallenge;
    auto* intro = Shown<Intro>("rezi_album_challenge");
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->TMPUIReziName->GetText(), L::Get("character.rezi"));
    EXPECT_EQ(intro->ImageBG_2->color.a, 0.0f);
    EXPECT_FALSE(intro->RectScreenMain->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Asset("animation_show_rezi_skip", "rezi_album_challenge").IsDone());
    EXPECT_EQ(intro->ImageBG_2->color, engine::Color::White());
    engine::TaskHandle hide = Asset("animation_hide_rezi", "rezi_album_challenge");
    host.Step(10);
    EXPECT_GT(intro->ImageBG_2->color.a, 0.2f);
    EXPECT_LT(intro->ImageBG_2->color.a, 1.0f);
    EXPECT_NEAR(Seconds(10 + FramesUntil(hide)), 0.5, 0.051);
    EXPECT_EQ(intro->ImageBG_2->color.a, 0.0f);

    Asset("animation_show_rezi_skip", "rezi_album_challenge");
    engine::TaskHandle screen = Asset("animation_show_screen", "rezi_album_challenge");
    EXPECT_NEAR(Seconds(FramesUntil(screen)), 0.8, 0.051);
    EXPECT_EQ(intro->RectScreenMain->SizeDelta(), (engine::Vector2{500, 184}));
    EXPECT_NEAR(intro->ImageBG_2->color.r, 0.3f, 1e-4f);
    EXPECT_EQ(intro->ImageScreen->color, engine::Color::White());

    engine::TaskHandle message = Asset("animation_show_message", "rezi_album_challenge");
    host.Step(32);
    EXPECT_NEAR(intro->ImageMessage->GetGameObject().GetTransform().LocalPosition().y, 15.0f, 0.5f) << "overshoots at 0.8 s";
    EXPECT_NEAR(Seconds(32 + FramesUntil(message)), 1.0, 0.051);
    EXPECT_NEAR(intro->ImageMessage->GetGameObject().GetTransform().LocalPosition().y, 0.0f, 1e-4f);
}

// The message box opens over 0.375 s to the canvas width less 280, then types its line at the
// language's speed with the next mark hidden until the end.
TEST_F(StagedAssets, TheMessageBoxOpensAndTypesAtTheLanguagesSpeed) {
    using Box = Tonvale::UI::ControlStoryAssetReziAlbumDiologueMessage;
    engine::TaskHandle show = Asset("show", "rezi_album_dialogue_message");
    EXPECT_NEAR(Seconds(FramesUntil(show)), 0.375, 0.051);
    auto* box = Find<Box>("rezi_album_dialogue_message");
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->RectMessageBox->SizeDelta().x, Tonvale::Util::convertedWidth - 280.0f, 1e-3f);
    EXPECT_NEAR(box->RectMessageBox->SizeDelta().y, 160.0f, 1e-3f);

    const std::string line(150, 'a');
    const std::string table = "key,en\nstaged.0.0.99.go.await.asset.diologue_message.rezi_album_dialogue_message.front_asset," + line + "\n";
    L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    UserConfigs::Language.SetValue("en");
    const ControlScriptItem2 row("staged.0.0.99.go.await.asset.diologue_message.rezi_album_dialogue_message.front_asset");
    ASSERT_EQ(row.Script, line);
    PopupStory2& story = *Story();
    engine::TaskHandle type = story.StartTask((story.*PopupStory2::CommandOf(row.ScriptActionType))(row));
    host.Step(40);
    EXPECT_FALSE(box->ImageMark->GetGameObject().ActiveSelf());
    EXPECT_NEAR(static_cast<double>(box->TMPUIContent->GetText().size()), 75.0, 3.0) << "75 characters a second in English";
    EXPECT_NEAR(Seconds(40 + FramesUntil(type)), 2.0, 0.051);
    EXPECT_EQ(box->TMPUIContent->GetText(), line);
    EXPECT_TRUE(box->ImageMark->GetGameObject().ActiveSelf());
}

// ---- Look ----

class StagedAssetLook : public StagedAssets {
protected:
    void SetUp() override {
        engine::Screen::SetSurface(1280, 720, 96.0f);
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        StagedAssets::SetUp();
    }
};

TEST_F(StagedAssetLook, TheStaveHalfHeld) {
    for (const char* key : {"staged.0.0.90.go.await.blind.off", "staged.0.0.91.go.await.asset.show.bg_rooftop.background"}) {
        const ControlScriptItem2 row(key);
        engine::TaskHandle run = Story()->StartTask((Story()->*PopupStory2::CommandOf(row.ScriptActionType))(row));
        host.StepUntil([&] { return run.IsDone(); }, 200);
    }
    Asset("show", "user_action_hold_stave", "story_prompt_stave");
    host.Step(70);
    auto* stave = Find<Tonvale::UI::ControlUserActionHoldStave>("user_action_hold_stave");
    ASSERT_TRUE(stave);
    const engine::Vector2 centre = engine::TestHost::ScreenCentre(stave->ImageStaveBlack->GetGameObject());
    host.PressTouch(centre);
    host.Step(100);
    EXPECT_NEAR(stave->currentValue, 2.5f, 0.03f);
    const std::string name = "story-stave-half-held.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(tests::TestFolders::Root() + "/" + name));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    host.ReleaseTouch(centre);
}

}  // namespace
