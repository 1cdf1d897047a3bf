/*
 * Checks the effects drawn around the lanes: particle and sprite hit effects, the plus/minus
 * offset sign and the speed-change markers. The hit effects follow one sequence, with
 * InitHitEffect first, then Hit for a tap, a hold's head or its tail, and Miss to stop. Timed
 * behaviour is driven by stepping the test host and then reading emission, material offsets,
 * scale, height or alpha. The markers differ in being shown through a note panel that plays a
 * small chart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/NotePanelTestKit.h"
#include "play/field/SpeedNoteType.h"
#include "play/field/view/ControlIngameHitEffectParticle.h"
#include "play/field/view/ControlIngameHitEffectSprite.h"
#include "play/field/view/ControlIngameOffsetSignPosition.h"
#include "play/field/view/ControlIngameTriggerNoteSpeed.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::ControlIngameHitEffectParticle;
using Tonvale::UI::ControlIngameHitEffectSprite;
using Tonvale::UI::ControlIngameOffsetSignPosition;
using Tonvale::UI::ControlIngameTriggerNoteSpeed;
using Tonvale::UI::VfxSprite;

engine::ParticleSystem& MakeHitParticle(engine::GameObject& parent, const char* name) {
    auto object = engine::GameObject::Create(name, &parent);
    auto& system = object->AddComponent<engine::ParticleSystem>();
    // Keeps the system silent until the effect starts it, so emission seen in a test comes from a
    // hit.
    system.playOnAwake = false;
    // Dense enough for the 0.2 s wait in the hold test to spawn particles, at about 100 * 0.2 =
    // 20.
    system.rateOverTime = 100.0f;
    return system;
}

// A particle hit effect with its three systems; the first two are laid, the burst stands.
class ParticleHitEffect : public ::testing::Test {
protected:
    // Each system is wired twice: by role, which decides what a hit plays, and by list, which
    // decides how SetStandEffect turns it.
    void SetUp() override {
        auto object = engine::GameObject::Create("HitEffect");
        effect = &object->AddComponent<ControlIngameHitEffectParticle>();
        effect->ParticleHoldLong = &MakeHitParticle(*object, "HoldLong");
        effect->ParticleHitLong = &MakeHitParticle(*object, "HitLong");
        effect->ParticleHit = &MakeHitParticle(*object, "Hit");
        effect->LaidParticleList = {effect->ParticleHoldLong, effect->ParticleHitLong};
        effect->DefaultStandParticleList = {effect->ParticleHit};
    }
    // Which systems emit: hold, long burst, tap burst.
    std::vector<bool> Emitting() const {
        return {effect->ParticleHoldLong->IsEmitting(), effect->ParticleHitLong->IsEmitting(),
                effect->ParticleHit->IsEmitting()};
    }

    engine::TestHost host;
    ControlIngameHitEffectParticle* effect = nullptr;
};

TEST_F(ParticleHitEffect, AHeldHoldGlowsFromItsHeadAndBurstsAtItsTail) {
    effect->InitHitEffect();
    EXPECT_EQ(Emitting(), (std::vector{false, false, false}));
    // The first argument marks a long note and the second its tail: (true, false) is a hold's
    // head, (true, true) its end and (false, false) a tap.
    effect->Hit(true, false);
    EXPECT_TRUE(effect->isLong);
    EXPECT_EQ(Emitting(), (std::vector{true, false, false}));
    // Gives the glow time to leave live particles; otherwise the zero count after the tail would
    // prove nothing.
    host.StepSeconds(0.2);
    ASSERT_GT(effect->ParticleHoldLong->ParticleCount(), 0);
    effect->Hit(true, true);
    EXPECT_FALSE(effect->isLong);
    EXPECT_EQ(Emitting(), (std::vector{false, true, false}));
    EXPECT_EQ(effect->ParticleHoldLong->ParticleCount(), 0);  // the glow is cleared, not left to fade
    // A tap straight after the tail also has to stop the long burst, since one system at most
    // emits at a time.
    effect->Hit(false, false);
    EXPECT_EQ(Emitting(), (std::vector{false, false, true}));
    EXPECT_EQ(effect->currentParticle.Get(), effect->ParticleHit.Get());
    effect->Miss();
    EXPECT_EQ(Emitting(), (std::vector{false, false, false}));
}

TEST_F(ParticleHitEffect, WithVfxOffHitsOnlyKeepTheHoldState) {
    // Switched off before InitHitEffect, so the setting is in place for both the initialisation
    // and the hits.
    UserConfigs::Vfx.SetValue(false);
    effect->InitHitEffect();
    effect->Hit(true, false);
    // The hold state still follows head and tail with effects off, even though no system emits.
    EXPECT_TRUE(effect->isLong);
    EXPECT_EQ(Emitting(), (std::vector{false, false, false}));
    effect->Hit(true, true);
    EXPECT_FALSE(effect->isLong);
    EXPECT_EQ(Emitting(), (std::vector{false, false, false}));
}

TEST_F(ParticleHitEffect, LaidSystemsTurnByTheTiltUnlessStanding) {
    // Starts from a non-zero rotation so that the 0 expected below must have been written by
    // SetStandEffect.
    effect->ParticleHit->startRotation = engine::MinMax(30.0f);
    effect->SetStandEffect(false);
    EXPECT_EQ(effect->ParticleHoldLong->startRotation.max, 50.0f);
    EXPECT_EQ(effect->ParticleHitLong->startRotation.min, 50.0f);
    EXPECT_EQ(effect->ParticleHit->startRotation.max, 0.0f);
    // Switching back on the same effect shows that the laid systems return to 0 and don't keep the
    // earlier 50.
    effect->SetStandEffect(true);
    EXPECT_EQ(effect->ParticleHoldLong->startRotation.max, 0.0f);
}

// Describes a sheet of 4 by 2 cells played at 10 frames per second, so a frame lasts 0.1 s. With
// preserve set the animation loops from its start frame; without it, it plays once and hides. Each
// sheet gets its own named material, and the name is how the tests tell which sheet a lane is
// drawing.
std::shared_ptr<VfxSprite> Sheet(const char* name, int32_t endFrame, bool preserve, int32_t start = 0) {
    auto sheet = std::make_shared<VfxSprite>();
    sheet->VfxMaterial = std::make_shared<engine::Material>();
    sheet->VfxMaterial->name = name;
    sheet->Column = 4;
    sheet->Row = 2;
    sheet->StartFrameIndex = start;
    sheet->EndFrame = endFrame;
    sheet->FramesPerSecond = 10.0f;
    sheet->PreserveAnimation = preserve;
    return sheet;
}

// Five sprite hit effects side by side under one parent, as the note panel lays them out.
class SpriteHitEffect : public ::testing::Test {
protected:
    // All five effects share the same six sheets and have OddEven on. No lane number is set on
    // them; they are just created in lane order under the common parent.
    void SetUp() override {
        parent = engine::GameObject::Create("RectVfxs");
        for (int lane = 0; lane < 5; ++lane) {
            auto object = engine::GameObject::Create("HitEffect" + std::to_string(lane), parent.Get());
            auto& effect = object->AddComponent<ControlIngameHitEffectSprite>();
            auto image = engine::GameObject::Create("Vfx", object.Get());
            effect.ImageVfx = &image->AddComponent<engine::Image>();
            effect.OddEven = true;
            effect.VfxHitShortOdd = tapOdd;
            effect.VfxHitLongOdd = longOdd;
            effect.VfxHoldLongOdd = holdOdd;
            effect.VfxHitShortEven = tapEven;
            effect.VfxHitLongEven = longEven;
            effect.VfxHoldLongEven = holdEven;
            effects.push_back(&effect);
        }
    }
    std::string MaterialOf(int lane) const { return effects[lane]->ImageVfx->material->name; }
    engine::Vector2 Offset(int lane) const { return effects[lane]->ImageVfx->material->mainTextureOffset; }
    bool Shown(int lane) const { return effects[lane]->GetGameObject().ActiveSelf(); }

    // A step is 0.05 s, half a frame of the sheets, so step counts below convert directly into
    // frames.
    engine::TestHost host{0.05};
    engine::Ref<engine::GameObject> parent;
    std::vector<ControlIngameHitEffectSprite*> effects;
    // The sheets are built by member initialisers, which run before SetUp hands them to the
    // effects.
    std::shared_ptr<VfxSprite> tapOdd = Sheet("tapOdd", 6, false);
    std::shared_ptr<VfxSprite> longOdd = Sheet("longOdd", 6, false);
    // The hold sheets start at frame 2, so their loop covers 0.2 s to 0.8 s.
    std::shared_ptr<VfxSprite> holdOdd = Sheet("holdOdd", 8, true, 2);
    std::shared_ptr<VfxSprite> tapEven = Sheet("tapEven", 6, false);
    std::shared_ptr<VfxSprite> longEven = Sheet("longEven", 6, false);
    std::shared_ptr<VfxSprite> holdEven = Sheet("holdEven", 8, true, 2);
};

TEST_F(SpriteHitEffect, AlternateLanesUseTheEvenSetWithTheirOwnMaterials) {
    // Every effect is initialised before the first hit, and initialisation leaves each one hidden.
    for (auto* effect : effects) effect->InitHitEffect();
    for (int lane = 0; lane < 5; ++lane) {
        EXPECT_FALSE(Shown(lane));
        effects[lane]->Hit(false, false);
        EXPECT_TRUE(Shown(lane));
        // Counting from zero, lanes 1 and 3 take the even set, and lanes 0, 2 and 4 the odd one.
        EXPECT_EQ(MaterialOf(lane), lane == 1 || lane == 3 ? "tapEven" : "tapOdd") << lane;
    }
    // Each copy draws with its own material, never the sheet's.
    EXPECT_NE(effects[0]->ImageVfx->material, tapOdd->VfxMaterial);
    // Lanes 0 and 2 draw the same sheet. The current cell is stored as the material's texture
    // offset, so a shared material would make one lane's animation move the other's.
    EXPECT_NE(effects[0]->ImageVfx->material, effects[2]->ImageVfx->material);
    // Without OddEven every lane uses the odd set.
    effects[1]->OddEven = false;
    // The set is chosen during initialisation, so the changed flag needs a second InitHitEffect
    // before the hit.
    effects[1]->InitHitEffect();
    effects[1]->Hit(false, false);
    EXPECT_EQ(MaterialOf(1), "tapOdd");
}

TEST_F(SpriteHitEffect, ASheetWithoutPreserveAnimationPlaysOnceAndHidesAtItsEndFrame) {
    auto* effect = effects[0];
    effect->InitHitEffect();
    effect->Hit(false, false);
    host.Step();  // 0.05 s: frame 0, the top-left cell
    EXPECT_FLOAT_EQ(Offset(0).x, 0.0f);
    // Texture offsets count from the bottom, so the upper of two rows sits at 0.5 and the lower at
    // 0.
    EXPECT_FLOAT_EQ(Offset(0).y, 0.5f);
    // One cell covers 1/4 of the width and 1/2 of the height.
    EXPECT_FLOAT_EQ(effect->ImageVfx->material->mainTextureScale.x, 0.25f);
    EXPECT_FLOAT_EQ(effect->ImageVfx->material->mainTextureScale.y, 0.5f);
    // Eleven steps in all: 0.55 s * 10 gives frame 5, which is column 5 % 4 = 1 (x 0.25) in row 5
    // / 4 = 1 (y 0).
    host.Step(10);  // 0.55 s: frame 5, the second row's second cell
    EXPECT_TRUE(Shown(0));
    EXPECT_FLOAT_EQ(Offset(0).x, 0.25f);
    EXPECT_FLOAT_EQ(Offset(0).y, 0.0f);
    // The end frame is exclusive: reaching 6 hides the object, so frame 5 is the last one drawn.
    host.Step();  // 0.6 s: frame 6 = EndFrame
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(effect->isPlaying);
}

TEST_F(SpriteHitEffect, AHeldGlowLoopsFromItsStartFrameUntilTheTail) {
    auto* effect = effects[0];
    effect->InitHitEffect();
    effect->Hit(true, false);
    // Start frame 2 at 10 frames per second puts the clock at 2 / 10 = 0.2 s right after the hit.
    EXPECT_FLOAT_EQ(effect->time, 0.2f);  // starts at its start frame
    EXPECT_EQ(MaterialOf(0), "holdOdd");
    // One pass of the loop takes 0.6 s, so 2 s covers more than three. A sheet that played once
    // would be hidden by now.
    host.StepSeconds(2.0);
    EXPECT_TRUE(Shown(0));
    EXPECT_GE(effect->time, 0.2f);
    // The loop ends at 0.8 s; the bound leaves room for one further step of 0.05 s before the
    // clock wraps.
    EXPECT_LT(effect->time, 0.85f);
    // The tail replaces the looping sheet with one that plays once and ends at 0.6 s, well inside
    // the following second.
    effect->Hit(true, true);
    EXPECT_EQ(MaterialOf(0), "longOdd");
    host.StepSeconds(1.0);
    EXPECT_FALSE(Shown(0));
}

TEST_F(SpriteHitEffect, WithVfxOffHitsShowNothingButAMissStillHides) {
    UserConfigs::Vfx.SetValue(false);
    auto* effect = effects[0];
    effect->InitHitEffect();
    effect->Hit(true, false);
    EXPECT_TRUE(effect->isLong);
    EXPECT_FALSE(Shown(0));
    // The hit left the object hidden, so it is shown by hand to give Miss something to hide.
    effect->GetGameObject().SetActive(true);
    effect->Miss();
    EXPECT_FALSE(Shown(0));
}

TEST_F(SpriteHitEffect, StandingTurnsTheImageUpright) {
    effects[0]->SetStandEffect(true);
    EXPECT_EQ(effects[0]->ImageVfx->GetTransform().LocalEulerAngles().x, -50.0f);
    // Also covers the way back: the angle must return to 0 and not build up over repeated calls.
    effects[0]->SetStandEffect(false);
    EXPECT_EQ(effects[0]->ImageVfx->GetTransform().LocalEulerAngles().x, 0.0f);
}

// ---- Offset sign ----

class OffsetSign : public ::testing::Test {
protected:
    void SetUp() override {
        auto object = engine::GameObject::CreateUI("OffsetSign");
        sign = &object->AddComponent<ControlIngameOffsetSignPosition>();
        auto image = engine::GameObject::CreateUI("PlusMinus", object.Get());
        sign->ImagePlusMinus = &image->AddComponent<engine::Image>();
        // The image starts hidden, so a visible sign later means the show call activated it.
        image->SetActive(false);
        // One white pixel is enough: the two sprites share it and are told apart by identity, not
        // by what they draw.
        auto texture = engine::Texture::FromPixels(1, 1, std::vector<uint8_t>(4, 255));
        sign->SpriteJudgePlus = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100.0f, {}, "plus");
        sign->SpriteJudgeMinus = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100.0f, {}, "minus");
    }
    engine::Transform& Sign() const { return sign->ImagePlusMinus->GetTransform(); }
    bool Shown() const { return sign->ImagePlusMinus->GetGameObject().ActiveSelf(); }

    engine::TestHost host;
    ControlIngameOffsetSignPosition* sign = nullptr;
};

TEST_F(OffsetSign, ASignPopsUpRisesFadesAndHidesAfterSixTenths) {
    Tonvale::IngameLogic::NoteHitEventArgs late;
    // A positive offset picks the minus sprite, and a negative one picks the plus sprite.
    late.Positive = true;
    sign->ShowJudgePanel(late);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(sign->ImagePlusMinus->GetSprite(), sign->SpriteJudgeMinus);
    // Checkpoints on one timeline: scale peaks at 1.8 by 0.15 s, then settles to 1.5 by 0.3 s with
    // the sign at height 140 and still opaque. At 0.5 s it is nearly faded out but active.
    host.StepSeconds(0.15);
    EXPECT_NEAR(Sign().LocalScale().x, 1.8f, 1e-4);
    host.StepSeconds(0.15);
    EXPECT_NEAR(Sign().LocalScale().x, 1.5f, 1e-4);
    EXPECT_NEAR(Sign().LocalPosition().y, 140.0f, 1e-3);
    EXPECT_NEAR(sign->ImagePlusMinus->color.a, 1.0f, 1e-3);
    host.StepSeconds(0.2);
    EXPECT_LT(sign->ImagePlusMinus->color.a, 0.2f);
    EXPECT_TRUE(Shown());
    // Brings the total to 0.62 s, just past the hide at 0.6 s.
    host.StepSeconds(0.12);
    EXPECT_FALSE(Shown());
}

TEST_F(OffsetSign, ASecondSignWithinTheAnimationRestartsAtScaleOneAndHeightZero) {
    sign->ShowJudgePanelUI(true);
    // Stops in the middle of the fade, with the sign raised and partly transparent, so the restart
    // has visible values to reset.
    host.StepSeconds(0.4);
    ASSERT_GT(Sign().LocalPosition().y, 100.0f);
    ASSERT_LT(sign->ImagePlusMinus->color.a, 1.0f);
    sign->ShowJudgePanelUI(false);
    EXPECT_EQ(sign->ImagePlusMinus->GetSprite(), sign->SpriteJudgePlus);
    // These are read without a step in between: the call itself must restore scale, height and
    // alpha before its animation moves them again.
    EXPECT_EQ(Sign().LocalScale().x, 1.0f);
    EXPECT_EQ(Sign().LocalPosition().y, 0.0f);
    EXPECT_EQ(sign->ImagePlusMinus->color.a, 1.0f);
    // The first sign's hide at 0.6 s is gone with its sequence.
    host.StepSeconds(0.3);
    EXPECT_TRUE(Shown());
    sign->HideJudgePanel();
    EXPECT_FALSE(Shown());
    // Compared with the height a second later, because a hidden image could still be moved by a
    // running animation.
    const float hiddenAt = Sign().LocalPosition().y;
    host.StepSeconds(1.0);
    EXPECT_EQ(Sign().LocalPosition().y, hiddenAt);  // the sequence is gone
}

// ---- Speed-change markers, shown by the note panel ----

class SpeedMarker : public notepanel::NotePanelField {
protected:
    // The base SetUp comes first, as the panel and the hidden parent used below belong to it.
    void SetUp() override {
        NotePanelField::SetUp();
        speedTemplate = engine::Build("SpeedPages", [](engine::GameObject& root) {
            notepanel::BuildMarker<ControlIngameTriggerNoteSpeed>(root);
            auto& marker = *root.GetComponent<ControlIngameTriggerNoteSpeed>();
            for (int i = 0; i < 3; ++i) {
                marker.PageSpeedUps.push_back(engine::GameObject::CreateUI("Up" + std::to_string(i), &root));
                marker.PageSpeedDowns.push_back(engine::GameObject::CreateUI("Down" + std::to_string(i), &root));
            }
            marker.PagePeedUpDown = engine::GameObject::CreateUI("UpDown", &root);
            // Only the combined page is switched off in the template; the six class pages are left
            // as created, so a marker has to hide the ones it doesn't want.
            marker.PagePeedUpDown->SetActive(false);
        }, hidden.Get());
        panel->triggerNoteSpeedTemplate = speedTemplate->GetComponent<ControlIngameTriggerNoteSpeed>();
    }
    // Lists active pages as ups, then downs, then the combined one. Class pages add a trailing
    // space and "UpDown" does not, which is why the expected strings contain one.
    static std::string ShownPages(const ControlIngameTriggerNoteSpeed& marker) {
        std::string shown;
        for (const auto* pages : {&marker.PageSpeedUps, &marker.PageSpeedDowns})
            for (const auto& page : *pages)
                if (page->ActiveSelf()) shown += page->name + " ";
        if (marker.PagePeedUpDown->ActiveSelf()) shown += "UpDown";
        return shown;
    }
};

TEST_F(SpeedMarker, EachMarkerClassShowsItsOnePage) {
    // The chart classes each change by its step from the speed before: -150 (DOWN_1), 0 (NONE), +50 (UP_0).
    SetupAndPlay({tests::Note(5000, 0), tests::Speed(300, 850), tests::Speed(310, 850), tests::Speed(320, 900)});
    // Stops early enough for all three speed changes to have a marker on screen at once.
    PlayUntil(0.05f);
    ASSERT_EQ(panel->ShownSpeedMarkerViews().size(), 3u);
    std::vector<std::string> shown;
    for (const auto& view : panel->ShownSpeedMarkerViews())
        shown.push_back(ShownPages(static_cast<const ControlIngameTriggerNoteSpeed&>(*view)));
    // A change of 0 still gets a marker view, but one with no page showing, hence the empty string
    // in the middle.
    EXPECT_EQ(shown, (std::vector<std::string>{"Down1 ", "", "Up0 "}));
    // The preview's sample hides the class pages and shows the combined one.
    auto& marker = static_cast<ControlIngameTriggerNoteSpeed&>(*panel->ShownSpeedMarkerViews().front());
    // The first marker is showing "Down1" at this point, so the call has to clear a class page as
    // well as show the combined one.
    marker.ShowMarkerUI();
    EXPECT_EQ(ShownPages(marker), "UpDown");
}

}  // namespace
