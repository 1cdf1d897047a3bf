#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/UiTestKit.h"
#include "features/settings/PlaySkinPartsHelper.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/tasks/MultiTask.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/ControlIngameComboJudge.h"
#include "play/field/view/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/ControlIngameProgressBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/ControlIngameScouter.h"
#include "play/field/view/ControlIngameTrackInfo.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"

namespace {

using Tonvale::Models::ItemCategoryType;
using Tonvale::UI::ControlIngamePlaySkinParts;

// Templates of every category's default part and of a second gear, the holder beside its view.
class PlaySkinParts : public assettest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        VodiVoza::MultiTask::Init();
        auto& registry = engine::TemplateRegistry::Main();
        registry.Register("playscouter.default", [](engine::GameObject& root) {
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
        for (auto [field, name] : {std::pair{&ui->RectHiden, "Hiden"}, std::pair{&ui->RectScouter, "Scouter"},
                                   std::pair{&ui->RectProgress, "Progress"}, std::pair{&ui->RectTrackinfo, "Trackinfo"},
                                   std::pair{&ui->RectGradeCombo, "GradeCombo"}})
            *field = &uikit::RectOf(uikit::MakeRect(viewObject, name, {0, 0}, {100, 100}));
        parts = &viewObject.AddComponent<ControlIngamePlaySkinParts>();
        parts->ControlIngamePanelBase = view;
    }
    bool Run(engine::Task<void> task) {
        engine::TaskHandle handle = engine::Run(std::move(task));
        return host.StepUntil([&] { return handle.IsDone(); }, 60);
    }

    engine::GameObject& canvas = uikit::MakeCanvas();
    Tonvale::UI::ControlIngamePanel* view = nullptr;
    Tonvale::UI::ControlIngamePanelUI* ui = nullptr;
    ControlIngamePlaySkinParts* parts = nullptr;
};

TEST_F(PlaySkinParts, AllNinePartsLoadIntoTheirPlaces) {
    ASSERT_TRUE(Run(parts->InstantiateSkinParts()));
    ASSERT_TRUE(parts->ControlIngameScouter);
    EXPECT_EQ(parts->ControlIngameScouter->GetTransform().Parent(), ui->RectScouter.Get());
    EXPECT_EQ(parts->ControlIngameScouter->ControlIngameProgress->GetTransform().Parent(), ui->RectProgress.Get());
    EXPECT_EQ(parts->ControlIngameScouter->ControlIngameTrackInfo->GetTransform().Parent(), ui->RectTrackinfo.Get());
    ASSERT_TRUE(parts->ControlIngameComboJudge);
    EXPECT_EQ(parts->ControlIngameComboJudge->GetTransform().Parent(), ui->RectGradeCombo.Get());
    EXPECT_TRUE(parts->ControlIngameBackground);
    EXPECT_TRUE(parts->ControlIngamePulseEffect);
    for (engine::Component* hidden :
         {static_cast<engine::Component*>(parts->ControlIngameNote.Get()), static_cast<engine::Component*>(parts->ControlIngameGear.Get()),
          static_cast<engine::Component*>(parts->ControlIngameOffsetSign.Get()),
          static_cast<engine::Component*>(parts->ControlIngameSpeedChangeMarker.Get()),
          static_cast<engine::Component*>(parts->ControlIngameHitEffect.Get())}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_EQ(hidden->GetTransform().Parent(), ui->RectHiden.Get());
        EXPECT_EQ(hidden->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
    }
}

TEST_F(PlaySkinParts, AStoredKeyServesOneLoadAndALoadReplacesThePreviousPart) {
    parts->SetPlaySkinKey(ItemCategoryType::PLAY_GEAR, "playgear.neon");
    ASSERT_TRUE(Run(parts->InstantiateGear()));
    engine::Ref<Tonvale::UI::ControlIngameGear> first = parts->ControlIngameGear;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetGameObject().tag, "playgear.neon");
    EXPECT_TRUE(parts->IngameGearKey.empty());

    ASSERT_TRUE(Run(parts->InstantiateGear()));  // the equipped part again
    ASSERT_TRUE(parts->ControlIngameGear);
    EXPECT_EQ(parts->ControlIngameGear->GetGameObject().tag, "playgear.default");
    host.Step();
    EXPECT_FALSE(first);  // destroyed before the second was placed
    EXPECT_EQ(ui->RectHiden->GetGameObject().GetComponentsInChildren<Tonvale::UI::ControlIngameGear>(true).size(), 1u);
}

TEST_F(PlaySkinParts, AWrongCategoryStoresNothingAndIsLogged) {
    parts->SetPlaySkinKey(ItemCategoryType::STICKER, "sticker.heart");
    EXPECT_EQ(errors, std::vector<std::string>{"카테고리 입력을 잘못했습니다 : STICKER"});
    for (const std::string* key : {&parts->IngameIngameNoteKey, &parts->IngameBackgroundKey, &parts->IngameScouterKey,
                                   &parts->IngameComboJudgeKey, &parts->IngameGearKey, &parts->IngamePulseEffectKey,
                                   &parts->IngameOffsetSignKey, &parts->IngameSpeedChangeMarkerKey, &parts->IngameHitEffectKey})
        EXPECT_TRUE(key->empty());
    parts->SetDefaultPlaySkinKey();
    EXPECT_EQ(parts->IngameIngameNoteKey, "playnote.default");
    EXPECT_EQ(parts->IngameHitEffectKey, "playhiteffect.default");
    EXPECT_EQ(parts->IngameSpeedChangeMarkerKey, "playspeedchangemarker.default");
}

TEST_F(PlaySkinParts, APartThatFailsFallsBackToItsDefault) {
    parts->SetPlaySkinKey(ItemCategoryType::PLAY_GEAR, "playgear.gone");
    ASSERT_TRUE(Run(parts->InstantiateGear()));
    ASSERT_TRUE(parts->ControlIngameGear);
    EXPECT_EQ(parts->ControlIngameGear->GetGameObject().tag, "playgear.default");
    EXPECT_EQ(errors.back(), "스킨파츠를 불러오지 못했습니다.");
}

}  // namespace
