/*
 * Checks how the holder of the play skin loads its nine parts and hangs them into the panel's
 * places. The first fixture registers bare templates under the default keys and builds a view with
 * five target rects, so its tests look only at keys, parents, replacement and fallback. The second
 * fixture registers the built-in templates over them and checks that each part has the type and
 * the pieces that the play needs. Both load through Run, which steps the host until the task ends,
 * and then read the results from the holder's fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/settings/PlaySkinPartsHelper.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/tasks/MultiTask.h"
#include "play/field/IngameLogicConfig.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameComboScaleAnimation.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameHitEffectSprite.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/field/view/hud/ControlIngameJudgeMiddleBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePage.h"
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngameOffsetSignPosition.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/hud/ControlIngameTrackInfo.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "play/field/view/ControlIngameTriggerNoteSpeed.h"
#include "play/field/view/ControlPulseItemBase.h"
#include "play/field/view/PlaySkinTemplates.h"
#include "ui/kit/text/ImageToNumber.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::Models::ItemCategoryType;
using Tonvale::UI::ControlIngamePlaySkinParts;

// Templates of every category's default part and of a second gear, the holder beside its view.
class PlaySkinParts : public assettest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        // Set up before any test starts a load, since the loads run as tasks.
        VodiVoza::MultiTask::Init();
        auto& registry = engine::TemplateRegistry::Main();
        registry.Register("playscouter.default", [](engine::GameObject& root) {
            // The scouter carries progress and track info as children because the loader is
            // expected to move them out to rects of their own. Without them the first test would
            // have nothing to follow.
            auto& scouter = root.AddComponent<Tonvale::UI::ControlIngameScouter>();
            auto progress = engine::GameObject::CreateUI("Progress", &root);
            scouter.ControlIngameProgress = &progress->AddComponent<Tonvale::UI::ControlIngameProgressSlider>();
            auto info = engine::GameObject::CreateUI("TrackInfo", &root);
            scouter.ControlIngameTrackInfo = &info->AddComponent<Tonvale::UI::ControlIngameTrackInfo>();
        });
        registry.Register("playcombojudge.default",
                          [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlIngameComboJudge>(); });
        registry.Register("playbackground.default",
                          [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlIngameBackground>(); });
        registry.Register("playnote.default", [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlIngameNote>(); });
        // Both gears are built from the same component, so the tag records which template made the
        // object. The key is captured by value, as the loop variable is gone by the time the
        // template is built, while the literal it points to lives on.
        for (const char* key : {"playgear.default", "playgear.neon"})
            registry.Register(key, [key](engine::GameObject& root) {
                root.AddComponent<Tonvale::UI::ControlIngameGear>();
                root.tag = key;
            });
        registry.Register("playpulseeffect.default",
                          [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlIngamePulseEffectBase>(); });
        registry.Register("playoffsetsign.default",
                          [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlIngameOffsetSignBase>(); });
        registry.Register("playspeedchangemarker.default",
                          [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlIngameTriggerNoteBase>(); });
        registry.Register("playhiteffect.default",
                          [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlIngameHitEffectBase>(); });

        auto& viewObject = uikit::MakeRect(canvas, "IngamePanel", {0, 0}, {1280, 720});
        view = &viewObject.AddComponent<Tonvale::UI::ControlIngamePanel>();
        ui = &viewObject.AddComponent<Tonvale::UI::ControlIngamePanelUI>();
        view->UI = ui;
        // Each pair holds the address of a field and the name of its rect, so the loop can create
        // the object and store its rect in one step. The five rects are the places the loaded
        // parts are hung into.
        for (auto [field, name] : {std::pair{&ui->RectHiden, "Hiden"}, std::pair{&ui->RectScouter, "Scouter"},
                                   std::pair{&ui->RectProgress, "Progress"}, std::pair{&ui->RectTrackinfo, "Trackinfo"},
                                   std::pair{&ui->RectGradeCombo, "GradeCombo"}})
            *field = &uikit::RectOf(uikit::MakeRect(viewObject, name, {0, 0}, {100, 100}));
        parts = &viewObject.AddComponent<ControlIngamePlaySkinParts>();
        // The holder reaches the rects through the view and its UI, so this link has to be set
        // before a test starts a load.
        parts->ControlIngamePanelBase = view;
    }
    // Runs a task to its end by stepping the host, with a limit of 60 on the wait. A true result
    // only says that the task finished, not that it loaded what was asked for, which is why the
    // tests go on to check the holder's fields.
    bool Run(engine::Task<void> task) {
        engine::TaskHandle handle = engine::Run(std::move(task));
        return host.StepUntil([&] { return handle.IsDone(); }, 60);
    }

    // Created together with the fixture, so the canvas is there before SetUp places the view on
    // it.
    engine::GameObject& canvas = uikit::MakeCanvas();
    Tonvale::UI::ControlIngamePanel* view = nullptr;
    Tonvale::UI::ControlIngamePanelUI* ui = nullptr;
    ControlIngamePlaySkinParts* parts = nullptr;
};

TEST_F(PlaySkinParts, AllNinePartsLoadIntoTheirPlaces) {
    // No key is stored beforehand, so this load has to find the default of every category by
    // itself.
    ASSERT_TRUE(Run(parts->InstantiateSkinParts()));
    ASSERT_TRUE(parts->ControlIngameScouter);
    EXPECT_EQ(parts->ControlIngameScouter->GetTransform().Parent(), ui->RectScouter.Get());
    // Still reached through the scouter after the move: the part changes its parent, but the
    // scouter keeps its reference to it.
    EXPECT_EQ(parts->ControlIngameScouter->ControlIngameProgress->GetTransform().Parent(), ui->RectProgress.Get());
    EXPECT_EQ(parts->ControlIngameScouter->ControlIngameTrackInfo->GetTransform().Parent(), ui->RectTrackinfo.Get());
    ASSERT_TRUE(parts->ControlIngameComboJudge);
    EXPECT_EQ(parts->ControlIngameComboJudge->GetTransform().Parent(), ui->RectGradeCombo.Get());
    EXPECT_TRUE(parts->ControlIngameBackground);
    EXPECT_TRUE(parts->ControlIngamePulseEffect);
    // The casts to the common base let five different part types share one list. An empty
    // reference becomes a null pointer, so it is checked before it is used.
    for (engine::Component* hidden :
         {static_cast<engine::Component*>(parts->ControlIngameNote.Get()), static_cast<engine::Component*>(parts->ControlIngameGear.Get()),
          static_cast<engine::Component*>(parts->ControlIngameOffsetSign.Get()),
          static_cast<engine::Component*>(parts->ControlIngameSpeedChangeMarker.Get()),
          static_cast<engine::Component*>(parts->ControlIngameHitEffect.Get())}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_EQ(hidden->GetTransform().Parent(), ui->RectHiden.Get());
        // Moving an object under another parent can change its local scale to keep its size on
        // screen. A scale of 1 shows that the parts were placed without that.
        EXPECT_EQ(hidden->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
    }
}

TEST_F(PlaySkinParts, AStoredKeyServesOneLoadAndALoadReplacesThePreviousPart) {
    parts->SetPlaySkinKey(ItemCategoryType::PLAY_GEAR, "playgear.neon");
    ASSERT_TRUE(Run(parts->InstantiateGear()));
    // A Ref turns false once its object is destroyed, so it can still be asked about the old gear
    // after the second load. A plain pointer could not.
    engine::Ref<Tonvale::UI::ControlIngameGear> first = parts->ControlIngameGear;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetGameObject().tag, "playgear.neon");
    // The load uses the stored key up. This is why the second load, with no new key set, comes
    // back with the default gear and not with neon again.
    EXPECT_TRUE(parts->IngameGearKey.empty());

    ASSERT_TRUE(Run(parts->InstantiateGear()));  // the equipped part again
    ASSERT_TRUE(parts->ControlIngameGear);
    EXPECT_EQ(parts->ControlIngameGear->GetGameObject().tag, "playgear.default");
    // One step lets the pending destruction take effect before the old reference is checked.
    host.Step();
    EXPECT_FALSE(first);  // destroyed before the second was placed
    // The search includes inactive objects, so an old gear that was merely switched off would be
    // counted too.
    EXPECT_EQ(ui->RectHiden->GetGameObject().GetComponentsInChildren<Tonvale::UI::ControlIngameGear>(true).size(), 1u);
}

TEST_F(PlaySkinParts, AWrongCategoryStoresNothingAndIsLogged) {
    parts->SetPlaySkinKey(ItemCategoryType::STICKER, "sticker.heart");
    // Comparing the whole list proves that exactly one error was logged, and that its text names
    // the category.
    EXPECT_EQ(errors, std::vector<std::string>{"카테고리 입력을 잘못했습니다 : STICKER"});
    for (const std::string* key : {&parts->IngameIngameNoteKey, &parts->IngameBackgroundKey, &parts->IngameScouterKey,
                                   &parts->IngameComboJudgeKey, &parts->IngameGearKey, &parts->IngamePulseEffectKey,
                                   &parts->IngameOffsetSignKey, &parts->IngameSpeedChangeMarkerKey, &parts->IngameHitEffectKey})
        EXPECT_TRUE(key->empty());
    // The keys were all empty up to here, so the values below can only come from this call. Three
    // of the nine are checked.
    parts->SetDefaultPlaySkinKey();
    EXPECT_EQ(parts->IngameIngameNoteKey, "playnote.default");
    EXPECT_EQ(parts->IngameHitEffectKey, "playhiteffect.default");
    EXPECT_EQ(parts->IngameSpeedChangeMarkerKey, "playspeedchangemarker.default");
}

TEST_F(PlaySkinParts, APartThatFailsFallsBackToItsDefault) {
    // No template is registered under this key, so the load of the stored gear has to fail. The
    // task must still finish, log the failure and leave the default gear in place.
    parts->SetPlaySkinKey(ItemCategoryType::PLAY_GEAR, "playgear.gone");
    ASSERT_TRUE(Run(parts->InstantiateGear()));
    ASSERT_TRUE(parts->ControlIngameGear);
    EXPECT_EQ(parts->ControlIngameGear->GetGameObject().tag, "playgear.default");
    // Only the last entry is compared, since the failed load may log errors of its own before it.
    EXPECT_EQ(errors.back(), "스킨파츠를 불러오지 못했습니다.");
}

// The built-in parts in place of the stand-ins, loaded by the same holder.
class DefaultPlaySkin : public PlaySkinParts {
protected:
    void SetUp() override {
        // The order matters: the base fixture registers its bare templates under the same default
        // keys, and the built-in ones have to come after them to take their place.
        PlaySkinParts::SetUp();
        Tonvale::PlaySkin::RegisterTemplates(engine::TemplateRegistry::Main());
    }
    bool Load() { return Run(parts->InstantiateSkinParts()); }
};

TEST_F(DefaultPlaySkin, EveryCategoryHasItsDefaultTemplate) {
    // Walks the enum by number from PLAY_NOTE to PLAY_HITEFFECT, so it relies on the play
    // categories lying next to each other. A category placed outside that range would not be
    // checked here.
    for (int32_t value = static_cast<int32_t>(ItemCategoryType::PLAY_NOTE); value <= static_cast<int32_t>(ItemCategoryType::PLAY_HITEFFECT);
         ++value) {
        const std::string key = Tonvale::PlaySkinPartsHelper::GetSkinDefaultKey(static_cast<ItemCategoryType>(value));
        EXPECT_TRUE(engine::TemplateRegistry::Main().Contains(key)) << key;
    }
}

// Each part is the kind the play drives, with the pieces it reads filled in.
TEST_F(DefaultPlaySkin, TheNinePartsLoadWithWhatThePlayReads) {
    ASSERT_TRUE(Load());

    ASSERT_TRUE(parts->ControlIngameNote);
    const Tonvale::UI::ControlIngameNote& note = *parts->ControlIngameNote;
    // Every page needs both looks, as lanes alternate between odd and even. The page's name is
    // added to a failure because the loop shares one check.
    for (const auto* page : {note.PageShortNote.Get(), note.PageShortNoteMiss.Get(), note.PageLongNote.Get(), note.PageLongNotePress.Get(),
                             note.PageLongNoteMiss.Get()}) {
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->Odd && page->Even) << page->GetGameObject().name;
    }

    ASSERT_TRUE(parts->ControlIngameGear);
    const Tonvale::UI::ControlIngameGear& gear = *parts->ControlIngameGear;
    EXPECT_TRUE(gear.SpritePanel && gear.SpriteGradeLine && gear.SpriteGradeLineEffect && gear.SpriteLazer);
    // The holder keeps the parts under their base types. The cast gives null when the template
    // carries another kind, so these casts check the type and the assert after them guards the
    // reads that follow.
    auto* lane = dynamic_cast<Tonvale::UI::ControlIngameNotePanelLaneSprite*>(gear.LaneTemplate.Get());
    ASSERT_TRUE(lane);
    EXPECT_TRUE(lane->ImageBackground && lane->SpriteLightNormal);

    ASSERT_TRUE(parts->ControlIngameComboJudge);
    auto* combo = dynamic_cast<Tonvale::UI::ControlIngameComboScaleAnimation*>(parts->ControlIngameComboJudge->ControlIngameCombo.Get());
    ASSERT_TRUE(combo);
    EXPECT_TRUE(combo->ComboNumber && combo->ComboNumber->TargetSprite && combo->ImageGrade && combo->ImageComboLabel);
    // Three grades each way, and the miss after the early ones.
    EXPECT_EQ(combo->SpriteGradesEarly.size(), 4u);
    EXPECT_EQ(combo->SpriteGradesLate.size(), 3u);
    EXPECT_TRUE(parts->ControlIngameComboJudge->ControlIngameJudgeMiddle);

    ASSERT_TRUE(parts->ControlIngameScouter);
    const Tonvale::UI::ControlIngameScouter& scouter = *parts->ControlIngameScouter;
    EXPECT_TRUE(scouter.ControlIngameRate && scouter.ControlIngameRate->TextRate);
    EXPECT_TRUE(scouter.ControlIngameScore && scouter.ControlIngameScore->TextScore);
    EXPECT_TRUE(scouter.ControlIngameHp && scouter.ControlIngameHp->SliderHp && scouter.ControlIngameHp->TextHp);
    auto* progress = dynamic_cast<Tonvale::UI::ControlIngameProgressSlider*>(scouter.ControlIngameProgress.Get());
    EXPECT_TRUE(progress && progress->SliderProgress);
    EXPECT_TRUE(scouter.ControlIngameTrackInfo && scouter.ControlIngameTrackInfo->TextTitle && scouter.ControlIngameTrackInfo->TextArtist);
    EXPECT_TRUE(scouter.ButtonPause);
    // The progress and track info moved into their own places.
    EXPECT_EQ(scouter.ControlIngameProgress->GetTransform().Parent(), ui->RectProgress.Get());
    EXPECT_EQ(scouter.ControlIngameTrackInfo->GetTransform().Parent(), ui->RectTrackinfo.Get());

    ASSERT_TRUE(parts->ControlIngameBackground);
    const auto& backgrounds = parts->ControlIngameBackground->SpriterendererBackground;
    // The count has to match the number of background states, because a state picks its sprite by
    // position.
    ASSERT_EQ(backgrounds.size(), 4u);  // NONE, 40, 70, 100
    for (const auto& sprite : backgrounds) EXPECT_TRUE(sprite && sprite->sprite);

    auto* pulse = dynamic_cast<Tonvale::UI::ControlIngamePulseScaleAnimation*>(parts->ControlIngamePulseEffect.Get());
    ASSERT_TRUE(pulse);
    EXPECT_TRUE(pulse->PulseTemplate && pulse->PulseUITemplate);

    auto* sign = dynamic_cast<Tonvale::UI::ControlIngameOffsetSignPosition*>(parts->ControlIngameOffsetSign.Get());
    ASSERT_TRUE(sign);
    EXPECT_TRUE(sign->ImagePlusMinus && sign->SpriteJudgePlus && sign->SpriteJudgeMinus);

    auto* marker = dynamic_cast<Tonvale::UI::ControlIngameTriggerNoteSpeed*>(parts->ControlIngameSpeedChangeMarker.Get());
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->PageSpeedUps.size(), 3u);
    EXPECT_EQ(marker->PageSpeedDowns.size(), 3u);
    EXPECT_TRUE(marker->PagePeedUpDown);

    auto* hit = dynamic_cast<Tonvale::UI::ControlIngameHitEffectSprite*>(parts->ControlIngameHitEffect.Get());
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->ImageVfx && hit->VfxHitShortOdd && hit->VfxHitLongOdd && hit->VfxHoldLongOdd);
}

// The combo part shows the grade word of each hit with the running count, and the miss word alone.
TEST_F(DefaultPlaySkin, TheComboShowsEachGradeAndTheMiss) {
    ASSERT_TRUE(Load());
    auto* combo = dynamic_cast<Tonvale::UI::ControlIngameComboScaleAnimation*>(parts->ControlIngameComboJudge->ControlIngameCombo.Get());
    ASSERT_TRUE(combo);
    const Tonvale::IngameLogicConfig::GradeConfig grade;
    // Plays counts 10, 11 and 12 with grades 0, 1 and 2. The first two are early and the third is
    // late, so both sprite lists are used, and index 2 is the last entry of the late list.
    for (int32_t index = 0; index < 3; ++index) {
        combo->PlayCombo(10 + index, grade, index, index == 2);
        const auto& sprites = index == 2 ? combo->SpriteGradesLate : combo->SpriteGradesEarly;
        EXPECT_EQ(combo->ImageGrade->GetSprite(), sprites[static_cast<size_t>(index)]) << index;
        EXPECT_EQ(combo->ComboNumber->Value, 10 + index);
        EXPECT_TRUE(combo->ComboNumber->GetGameObject().ActiveSelf());
    }
    combo->Miss();
    // The miss word is the fourth early sprite, behind the three grades. The image showed a late
    // sprite just before, so Miss itself has to have changed it.
    EXPECT_EQ(combo->ImageGrade->GetSprite(), combo->SpriteGradesEarly.back());
    EXPECT_FALSE(combo->ComboNumber->GetGameObject().ActiveSelf());
    // Makes sure the miss word is a sprite of its own. If the lists repeated one sprite, the
    // comparisons above would pass without showing anything.
    EXPECT_NE(combo->SpriteGradesEarly.back(), combo->SpriteGradesEarly.front());
}

}  // namespace
