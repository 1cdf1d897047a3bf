/*
 * Checks how the play background picks its state sprite, cross-fades between sprites and passes
 * states on to its effect assets. InitBackground applies a start state at once, and
 * SetBackgroundState then starts a two-second fade that the tests follow by stepping the host.
 * Recording assets stand in for the world and UI effects, so a test can see which of them was told
 * about a change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/render/SpriteRenderer.h"
#include "play/field/view/ControlIngameBackground.h"

namespace {

using Tonvale::RestrictionMode;
using Tonvale::UI::BackgroundState;
using Tonvale::UI::ControlIngameBackground;
using Tonvale::UI::ControlPlayEffectAsset;

// An effect asset that keeps the states it is given.
class RecordingEffectAsset : public ControlPlayEffectAsset {
public:
    // Only records the state and does not call the base class, so the history holds exactly what
    // the background sent, in order.
    void SetBackgroundState(BackgroundState state) override { states.push_back(state); }
    std::vector<BackgroundState> states;
};

// A background of four state sprites with one world asset and one UI asset.
class PlayBackground : public ::testing::Test {
protected:
    // Sprite index follows state: 0 for NONE, 1 for STATE_40, 2 for STATE_70 and 3 for STATE_100.
    // The world asset hangs under the asset transform but the UI asset does not, so hiding that
    // transform reaches only the world one.
    void SetUp() override {
        background = &root->AddComponent<ControlIngameBackground>();
        for (int i = 0; i < 4; ++i)
            background->SpriterendererBackground.push_back(
                &engine::GameObject::Create("Sprite", root.Get())->AddComponent<engine::SpriteRenderer>());
        auto assets = engine::GameObject::Create("Assets", root.Get());
        background->TransformPlayBackgroundAsset = &assets->GetTransform();
        world = &engine::GameObject::Create("World", assets.Get())->AddComponent<RecordingEffectAsset>();
        ui = &engine::GameObject::Create("UI", root.Get())->AddComponent<RecordingEffectAsset>();
        background->ControlPlayEffectAssetList.push_back(world);
        background->ControlPlayEffectAssetUIList.push_back(ui);
    }
    // Active flag and alpha are read separately because during a fade both sprites are active
    // while their alphas change.
    bool Shown(size_t i) const { return background->SpriterendererBackground[i]->GetGameObject().ActiveSelf(); }
    float Alpha(size_t i) const { return background->SpriterendererBackground[i]->color.a; }

    engine::TestHost host;
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Background");
    ControlIngameBackground* background = nullptr;
    RecordingEffectAsset* world = nullptr;
    RecordingEffectAsset* ui = nullptr;
};

TEST_F(PlayBackground, TheStartStateFollowsTheRuleSet) {
    // No step is taken after this, so the start state has to apply immediately and without a fade.
    background->InitBackground(true, RestrictionMode::RISK);
    EXPECT_EQ(background->State, BackgroundState::STATE_100);
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(Shown(0));
    EXPECT_FLOAT_EQ(Alpha(3), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_EQ(world->states, std::vector<BackgroundState>{BackgroundState::STATE_100});
    EXPECT_FALSE(ui->GetGameObject().ActiveSelf());

    for (RestrictionMode mode : {RestrictionMode::NONE, RestrictionMode::REZI_ALBUM, RestrictionMode::PLAY_WITH_FRIEND}) {
        // The same background is initialised again after RISK, so each pass must also switch
        // sprite 3 off.
        background->InitBackground(true, mode);
        EXPECT_EQ(background->State, BackgroundState::NONE);
        EXPECT_TRUE(Shown(0));
        EXPECT_FALSE(Shown(3));
    }
    // Without the effect only sprite 0 shows, in white, and the assets are hidden.
    background->State = BackgroundState::STATE_70;
    background->InitBackground(false, RestrictionMode::RISK);
    EXPECT_TRUE(Shown(0));
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(background->State, BackgroundState::STATE_70);
    EXPECT_FALSE(background->TransformPlayBackgroundAsset->GetGameObject().ActiveSelf());
}

TEST_F(PlayBackground, AStateChangeCrossFadesOverTwoSeconds) {
    background->InitBackground(true, RestrictionMode::NONE);
    background->SetBackgroundState(BackgroundState::STATE_70, false);
    // Lets the first fade finish, so the change under test starts with sprite 2 alone on screen.
    host.StepSeconds(2.1);
    ASSERT_TRUE(Shown(2));
    ASSERT_FALSE(Shown(0));

    background->SetBackgroundState(BackgroundState::STATE_40, false);  // HP 0.75 -> 0.65
    EXPECT_TRUE(Shown(1));
    // Halfway through, the incoming sprite is partly visible and the outgoing one has dimmed but
    // must stay active until the fade ends.
    host.StepSeconds(1.0);
    EXPECT_GT(Alpha(1), 0.0f);
    EXPECT_LT(Alpha(1), 1.0f);
    EXPECT_LT(Alpha(2), 1.0f);
    EXPECT_TRUE(Shown(2));
    host.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(world->states.back(), BackgroundState::STATE_40);
    // The second argument decides whether the UI assets hear of a change. Both changes here pass
    // false, so only the world asset has recorded them.
    EXPECT_TRUE(ui->states.empty());

    // A repeated state changes nothing.
    const size_t pushed = world->states.size();
    background->SetBackgroundState(BackgroundState::STATE_40, false);
    EXPECT_EQ(world->states.size(), pushed);
}

TEST_F(PlayBackground, ASecondChangeCancelsTheFirstFadeEnd) {
    background->InitBackground(true, RestrictionMode::NONE);
    // With true, the UI asset receives the state as well.
    background->SetBackgroundState(BackgroundState::STATE_40, true);
    EXPECT_EQ(ui->states, std::vector<BackgroundState>{BackgroundState::STATE_40});
    host.StepSeconds(1.0);
    background->SetBackgroundState(BackgroundState::STATE_70, false);
    // This is 2.2 s after the first change but only 1.2 s into the second, whose outgoing sprite 1
    // must still be active.
    host.StepSeconds(1.2);  // the first fade end would have come here
    EXPECT_TRUE(Shown(1));
    // Now 2.2 s into the second fade. Its end has to leave sprite 2 alone, including hiding sprite
    // 0, which the cancelled first fade never got to finish with.
    host.StepSeconds(1.0);
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(0));
}

}  // namespace
