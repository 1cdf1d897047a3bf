// The play-skin parts popup: touching owned and unowned parts, what loads into the preview, leaving by
// the back button with a lent preview, a refused save, and the close requests it ignores.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/input/Input.h"
#include "features/settings/PlayCustomizeTemplate.h"
#include "features/settings/playskin/ControlPlaySkinParts.h"
#include "features/settings/playskin/PlaySkinPreviewKit.h"
#include "features/settings/playskin/PopupPlaySkinPartsSetting.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/toasts/ControlToastItem.h"
#include "frame/toasts/ToastMessageManager.h"
#include "play/field/PlaySoundKit.h"
#include "support/ParsedJson.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "models/items/Item.h"
#include "models/items/UserPlaySkin.h"
#include "net/ApiTestKit.h"
#include "play/field/view/ControlIngamePanel.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using playskintest::ShownKey;
using playskintest::ShownPartId;
using Tonvale::Models::ItemCategoryType;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupPlaySkinPartsSetting;
using Tonvale::UI::PopupPlaySkinPartsSettingArgs;

// Drives the parts popup with real taps and checks how selection, stored preset and preview move
// apart and together again. A test opens the popup through OpenParts, either with its own preview
// or with one lent by an owner. It then touches entries, slots and preset buttons and compares
// part keys and instance ids in the preview. The ids show whether a part was loaded again even
// when its key stays the same. Server replies are registered before the save that needs them, and
// tests that must not save check that the request count is still zero.
class PlaySkinPartsPopup : public playskintest::PlaySkinScreenTest {
protected:
    PopupPlaySkinPartsSetting* OpenParts(engine::Ref<Tonvale::UI::ControlIngamePanel> lent = nullptr) {
        // With no lent preview the popup makes its own and marks it as such. A lent one is used in
        // place and has to outlive the popup.
        PopupPlaySkinPartsSetting* popup = Open<PopupPlaySkinPartsSetting>(PopupPlaySkinPartsSettingArgs(lent));
        if (!popup) return nullptr;
        // The popup puts up a touch blocker while it loads, and a tap before it is down would be
        // lost. The five frames after it let the screen settle.
        EXPECT_TRUE(host.StepUntil([&] { return !popup->ImagePreventTouch->GetGameObject().ActiveSelf(); }, 120));
        host.Step(5);
        return popup;
    }
    ::ControlPlaySkinPartsItem& Entry(PopupPlaySkinPartsSetting& popup, const std::string& key) {
        // Walks the whole list, which may hold empty places, so entry and item are tested before
        // the key is read.
        for (const auto& entry : popup.SkinPartsItemList)
            if (entry && entry->Item() && entry->Item()->Key == key) return *entry;
        ADD_FAILURE() << "no entry " << key;
        // A reference cannot be null, so an unknown key gives the first entry after recording the
        // failure. The test goes on but is already marked as failed. The list must not be empty.
        return *popup.SkinPartsItemList.front();
    }
    // Touches the entry and lets any load end.
    void Touch(PopupPlaySkinPartsSetting& popup, const std::string& key) {
        // A tap goes through the input, so it needs the entry to be on screen and not covered.
        Tap(*Entry(popup, key).ButtonSelf);
        host.Step(10);
    }
    // The texts of the normal toasts on screen now.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        Tonvale::UI::ToastMessageManager* manager = Tonvale::UI::ToastMessageManager::Instance.Get();
        if (!manager) return texts;
        const engine::GameObject& root = manager->GetGameObject();
        for (int32_t i = 0; i < root.ChildCount(); ++i) {
            auto* item = root.GetChild(i)->GetComponent<Tonvale::UI::ControlToastItem>();
            // The template is a child of the manager and carries the same component as a real
            // toast, so it has to be left out by identity.
            if (item && root.GetChild(i)->ActiveSelf() && item != manager->ToastItemTemplate.Get() && item->TextNormal)
                texts.push_back(item->TextNormal->text());
        }
        return texts;
    }
    static std::vector<std::string> Marked(const PopupPlaySkinPartsSetting& popup) {
        std::vector<std::string> keys;
        // Bounded by both the count in use and the size of the list, so entries beyond the current
        // category are not reported as marked. Returning every marked key lets a test prove that
        // exactly one is.
        for (int32_t i = 0; i < popup.currentItemMaxindex && static_cast<size_t>(i) < popup.SkinPartsItemList.size(); ++i) {
            const auto* entry = popup.SkinPartsItemList[static_cast<size_t>(i)].Get();
            if (entry && entry->isSelected() && entry->Item()) keys.push_back(entry->Item()->Key);
        }
        return keys;
    }
};

TEST_F(PlaySkinPartsPopup, OpensOnTheNotePartsWithTheStoredPartMarked) {
    PopupPlaySkinPartsSetting* popup = OpenParts();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle(), "playskin_parts_setting");
    EXPECT_TRUE(popup->isPanelBaseSelf);
    EXPECT_EQ(popup->currentItemCategory, ItemCategoryType::PLAY_NOTE);
    // Used as a count: the category lists three note parts.
    EXPECT_EQ(popup->currentItemMaxindex, 3);
    EXPECT_EQ(Marked(*popup), std::vector<std::string>{"playnote.neon"});
    EXPECT_EQ(ShownKeys(*popup->ControlIngamePanelBase), Keys("neon"));
    ASSERT_TRUE(popup->PlaySkinPartsSlotPlayGear->Item());
    EXPECT_EQ(popup->PlaySkinPartsSlotPlayGear->Item()->Key, "playgear.neon");
    EXPECT_EQ(popup->ImageButtonSavePreset->GetSprite(), popup->SpriteButtonDisable);
    // The value itself does not matter. That it differs after three frames shows the demo is being
    // driven.
    const float before = popup->ControlIngamePanelBase->NoteMoveTime;
    host.Step(3);
    EXPECT_NE(popup->ControlIngamePanelBase->NoteMoveTime, before) << "its own preview's demo runs";
}

TEST_F(PlaySkinPartsPopup, AnUnownedTouchKeepsTheStoredPartSelectedWhileThePreviewShowsTheTouchedOne) {
    PopupPlaySkinPartsSetting* popup = OpenParts();
    ASSERT_TRUE(popup);
    Touch(*popup, "playnote.dusk");
    // The touch on the unowned part leaves selection and slot on the stored note, while preview
    // and mark follow the touch.
    EXPECT_EQ(popup->SelectedPlaySkinInfo.GetPlayPartsKey(ItemCategoryType::PLAY_NOTE), "playnote.neon");
    // Stops the test if the slot has no item, as the next line reads through it.
    ASSERT_TRUE(popup->PlaySkinPartsSlotPlayNote->Item());
    EXPECT_EQ(popup->PlaySkinPartsSlotPlayNote->Item()->Key, "playnote.neon");
    EXPECT_EQ(ShownKey(*popup->ControlIngamePanelBase, ItemCategoryType::PLAY_NOTE), "playnote.dusk");
    EXPECT_EQ(Marked(*popup), std::vector<std::string>{"playnote.dusk"});
    EXPECT_TRUE(popup->ButtonObtain->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->ImageButtonSavePreset->GetSprite(), popup->SpriteButtonDisable) << "nothing to save";
    EXPECT_TRUE(popup->ControlIngamePanelBase->IsNoteReady);

    // An owned part moves selection, slot and preview together, and the save button comes alive
    // because the selection now differs from the stored preset.
    Touch(*popup, "playnote.default");
    EXPECT_EQ(popup->SelectedPlaySkinInfo.GetPlayPartsKey(ItemCategoryType::PLAY_NOTE), "playnote.default");
    EXPECT_EQ(popup->PlaySkinPartsSlotPlayNote->Item()->Key, "playnote.default");
    EXPECT_EQ(ShownKey(*popup->ControlIngamePanelBase, ItemCategoryType::PLAY_NOTE), "playnote.default");
    EXPECT_FALSE(popup->ButtonObtain->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->ImageButtonSavePreset->GetSprite(), popup->SpriteButtonApply);
}

TEST_F(PlaySkinPartsPopup, AnOwnedPartLoadsOnceAnUnownedOneOnEveryTouch) {
    PopupPlaySkinPartsSetting* popup = OpenParts();
    ASSERT_TRUE(popup);
    const Tonvale::UI::ControlIngamePanel& preview = *popup->ControlIngamePanelBase;
    // The id belongs to the loaded instance and not to the key, so an unchanged id means that
    // nothing was loaded.
    const int32_t stored = ShownPartId(preview, ItemCategoryType::PLAY_NOTE);
    Touch(*popup, "playnote.neon");
    EXPECT_EQ(ShownPartId(preview, ItemCategoryType::PLAY_NOTE), stored) << "the stored part is on the preview already";

    Touch(*popup, "playnote.default");
    const int32_t owned = ShownPartId(preview, ItemCategoryType::PLAY_NOTE);
    EXPECT_NE(owned, stored);
    Touch(*popup, "playnote.default");
    // The second touch on the part that is already selected keeps the same instance.
    EXPECT_EQ(ShownPartId(preview, ItemCategoryType::PLAY_NOTE), owned);

    Touch(*popup, "playnote.dusk");
    const int32_t tried = ShownPartId(preview, ItemCategoryType::PLAY_NOTE);
    EXPECT_NE(tried, owned);
    Touch(*popup, "playnote.dusk");
    // Touching an unowned part puts the selection back on an owned one, so the next touch on it
    // counts as a change again. The key is the same as before, but the instance is new.
    EXPECT_NE(ShownPartId(preview, ItemCategoryType::PLAY_NOTE), tried) << "the selection fell back, so it loads again";

    // The stored part is the selection again, yet the preview shows the tried one: touching it shows it.
    Touch(*popup, "playnote.neon");
    EXPECT_EQ(ShownKey(preview, ItemCategoryType::PLAY_NOTE), "playnote.neon");
}

TEST_F(PlaySkinPartsPopup, LeavingByBackWithoutSavingReturnsTheLentPreviewToTheStoredPreset) {
    // The owner is built under the popup manager and not inside the popup, so the lent preview is
    // still there to be checked after the popup closes.
    engine::Ref<engine::GameObject> owner = engine::Build("Owner", [](engine::GameObject& root) { Tonvale::UI::BuildPlayFieldPreview(root); },
                                                          &PopupManager::singleton->GetGameObject());
    engine::Ref<Tonvale::UI::ControlIngamePanel> lent = owner->GetComponentInChildren<Tonvale::UI::ControlIngamePanel>();
    // Loaded before it is lent, so the popup gets a preview that already shows the stored preset.
    ASSERT_TRUE(RunTask(lent->SetupPlaySkinUiAsync(), 120));
    PopupPlaySkinPartsSetting* popup = OpenParts(lent);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isPanelBaseSelf);
    EXPECT_EQ(popup->ControlIngamePanelBase.Get(), lent.Get());

    Touch(*popup, "playnote.default");
    Tap(*popup->PlaySkinPartsSlotPlayGear->ButtonSlot);
    // Changing the category takes some frames. The gear entry can be looked up only once the list
    // has changed.
    ASSERT_TRUE(host.StepUntil([&] { return popup->currentItemCategory == ItemCategoryType::PLAY_GEAR; }, 60));
    host.Step(5);
    Touch(*popup, "playgear.dusk");
    // The neon set with two parts replaced: the owned default note, and the dusk gear that was
    // tried.
    EXPECT_EQ(ShownKeys(*lent), Keys("neon", {"playnote.default", "playgear.dusk"}));
    // Three frames without movement show that the popup does not drive a preview it does not own.
    const float demo = lent->NoteMoveTime;
    host.Step(3);
    EXPECT_EQ(lent->NoteMoveTime, demo) << "a lent preview's demo stays with its owner";

    Tap(*popup->ButtonBack);
    ASSERT_TRUE(host.StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 60));
    EXPECT_EQ(TopText(), Tonvale::L::Get("popup.livecontrol.savedecoyesno"));
    Answer(false);
    // Answering no still closes the popup, but the lent preview has to be put back first, or its
    // owner would go on showing the tried parts.
    ASSERT_TRUE(host.StepUntil([] { return !PopupManager::IsPopupOpend<PopupPlaySkinPartsSetting>(); }, 120));
    EXPECT_EQ(ShownKeys(*lent), Keys("neon"));
    // The count covers the whole test, so neither the touches nor the leaving sent anything.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(PlaySkinPartsPopup, ARefusedSaveShowsTheMessageAndKeepsTheSelectionAndThePreview) {
    // Registered up front, so the save further down meets the refusal.
    server.On("POST", "/api/userplayskin/update/0", accounttest::Refusal("Try later."));
    PopupPlaySkinPartsSetting* popup = OpenParts();
    ASSERT_TRUE(popup);
    Touch(*popup, "playnote.default");
    Tap(*popup->ButtonSavePreset);
    ASSERT_TRUE(host.StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 60));
    Answer(true);
    // A longer limit than for the question, as the request has to go out and come back first.
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }, 300));
    EXPECT_EQ(TopText(), "Try later.");
    DismissAlert();
    host.Step(5);
    // After the refusal the new note stays selected and shown, while the popup's stored copy and
    // the user's list keep the old one. The player can try the save again without choosing anew.
    EXPECT_EQ(popup->SelectedPlaySkinInfo.GetPlayPartsKey(ItemCategoryType::PLAY_NOTE), "playnote.default");
    EXPECT_EQ(popup->UsedPlaySkinInfo.GetPlayPartsKey(ItemCategoryType::PLAY_NOTE), "playnote.neon");
    EXPECT_EQ(ShownKey(*popup->ControlIngamePanelBase, ItemCategoryType::PLAY_NOTE), "playnote.default");
    EXPECT_EQ(user->UserPlaySkinList->front().PlaySkinInfo.PlaySkinNoteKey, "playnote.neon");
}

TEST_F(PlaySkinPartsPopup, AnAcceptedSaveStoresTheSelectionAndReloadsThePreview) {
    // The reply carries the neon set with the default note, the same preset that the touch below
    // selects.
    server.On("POST", "/api/userplayskin/update/0", apitest::Reply({{"userPlaySkin", playskintest::PresetNode("neon", "playnote.default")}}));
    PopupPlaySkinPartsSetting* popup = OpenParts();
    ASSERT_TRUE(popup);
    Touch(*popup, "playnote.default");
    // Remembers the instance shown before the save, since the key will be the same afterwards and
    // could not show a reload.
    const int32_t tried = ShownPartId(*popup->ControlIngamePanelBase, ItemCategoryType::PLAY_NOTE);
    Tap(*popup->ButtonSavePreset);
    ASSERT_TRUE(host.StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 60));
    Answer(true);
    // The request is counted before its reply has been worked through, so the end of loading is
    // awaited too.
    ASSERT_TRUE(StepUntil([this] { return server.RequestCount() == 1u && !VodiVoza::UI::SceneManager::IsLoading(); }, 300));
    host.Step(5);
    EXPECT_EQ(user->UserPlaySkinList->front().PlaySkinInfo.PlaySkinNoteKey, "playnote.default");
    EXPECT_EQ(popup->UsedPlaySkinInfo.GetPlayPartsKey(ItemCategoryType::PLAY_NOTE), "playnote.default");
    // Selection and stored preset have to agree again, or leaving would ask about changes that
    // were already saved.
    EXPECT_FALSE(popup->IsPartItemChanged());
    EXPECT_EQ(ShownKeys(*popup->ControlIngamePanelBase), Keys("neon", {"playnote.default"}));
    EXPECT_NE(ShownPartId(*popup->ControlIngamePanelBase, ItemCategoryType::PLAY_NOTE), tried) << "the preview reloads the stored preset";
    EXPECT_EQ(Marked(*popup), std::vector<std::string>{"playnote.default"});
    EXPECT_EQ(popup->ImageButtonSavePreset->GetSprite(), popup->SpriteButtonDisable);
}

TEST_F(PlaySkinPartsPopup, APresetButtonSwitchesThePresetQuietlyAndAsksFirstWithChanges) {
    // Makes the switching cue available, so that the silence checked below cannot come from a
    // missing clip.
    playsound::CacheSfx({"sfx/sfx_deco_out"});
    // Works on a copy of the list and then swaps it in, before the popup opens. The added preset
    // is made of default parts, which the preview is expected to show after the switch.
    auto presets = std::make_shared<std::vector<Tonvale::Models::UserPlaySkin>>(*user->UserPlaySkinList);
    presets->emplace_back(tests::ParsedJson(playskintest::PresetNode("default", "playnote.default")));
    user->UserPlaySkinList = presets;
    PopupPlaySkinPartsSetting* popup = OpenParts();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->ButtonPresetList.size(), 3u);
    EXPECT_EQ(popup->ImageButtonPresetList[0]->GetSprite(), popup->SpritePresetSelected);
    // Reading empties the record, so the later check covers just the sounds made by the switch.
    playsound::PlayedSfx();

    Tap(*popup->ButtonPresetList[1]);
    // The toast is on screen for a short while, so it is read after 0.3 seconds and before the
    // wait for loading.
    host.StepSeconds(0.3);
    // Index 1 is announced as preset 2, as the text counts from one.
    EXPECT_EQ(Toasts(), std::vector<std::string>{Tonvale::L::Get("global.presetsaveindex", 2)});
    ASSERT_TRUE(host.StepUntil([] { return !VodiVoza::UI::SceneManager::IsLoading(); }, 120));
    host.Step(5);
    // The settings panel plays a cue for the same switch, while this popup stays silent.
    EXPECT_TRUE(playsound::PlayedSfx().empty()) << "no sound when switching";
    EXPECT_EQ(Tonvale::UserConfigs::UserPlaySkinPresetIndex.Value(), 1);
    EXPECT_EQ(popup->currentPresetIndex, 1);
    EXPECT_EQ(popup->ImageButtonPresetList[1]->GetSprite(), popup->SpritePresetSelected);
    EXPECT_EQ(popup->ImageButtonPresetList[0]->GetSprite(), popup->SpritePresetUnSelected);
    EXPECT_EQ(ShownKeys(*popup->ControlIngamePanelBase), Keys("default"));
    EXPECT_EQ(Marked(*popup), std::vector<std::string>{"playnote.default"});

    ASSERT_TRUE(host.StepUntil([] { return Toasts().empty(); }, 300)) << "taps wait while a toast shows";
    // The button in use does nothing; with a change the question comes first, and no switches anyway.
    Tap(*popup->ButtonPresetList[1]);
    host.Step(5);
    // The popup itself is still on top, so no question was opened by the button already in use.
    EXPECT_EQ(PopupManager::GetCurrentPopup(), popup);
    Touch(*popup, "playnote.neon");
    Tap(*popup->ButtonPresetList[0]);
    ASSERT_TRUE(host.StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 60));
    Answer(false);
    // The index may change before the new parts are loaded, so both are awaited before the preview
    // is compared.
    ASSERT_TRUE(host.StepUntil([] { return Tonvale::UserConfigs::UserPlaySkinPresetIndex.Value() == 0 && !VodiVoza::UI::SceneManager::IsLoading(); }, 120));
    host.Step(5);
    EXPECT_EQ(ShownKeys(*popup->ControlIngamePanelBase), Keys("neon"));
    // The touched note was dropped with the switch, so nothing counts as changed and nothing was
    // sent.
    EXPECT_FALSE(popup->IsPartItemChanged());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(PlaySkinPartsPopup, HideAllLeavesOnlyTheShowButtonAndShowAllBringsTheControlsBack) {
    PopupPlaySkinPartsSetting* popup = OpenParts();
    ASSERT_TRUE(popup);
    Tap(*popup->ButtonHideAllUI);
    // The show button appearing marks the end of hiding. The state below is checked after that.
    ASSERT_TRUE(host.StepUntil([&] { return popup->ButtonShowAllUI->GetGameObject().ActiveSelf(); }, 120));
    EXPECT_EQ(popup->ImageShowHide->GetSprite(), popup->SpriteShowUI);
    // The hide button moves to another parent while the controls are hidden and returns to the
    // parts area when they come back. Both parents are checked, as a wrong one would hide it along
    // with the rest or leave it in the wrong place.
    EXPECT_EQ(popup->ButtonHideAllUI->GetGameObject().Parent(), &popup->RectShowHide->GetGameObject());
    EXPECT_FALSE(popup->ImagePreventTouch->GetGameObject().ActiveSelf());
    for (const auto& group : popup->AnimationList) EXPECT_FALSE(group->IsPlaying());

    Tap(*popup->ButtonShowAllUI);
    // The show button goes at once, while the controls need until the blocker is down to return.
    EXPECT_FALSE(popup->ButtonShowAllUI->GetGameObject().ActiveSelf());
    ASSERT_TRUE(host.StepUntil([&] { return !popup->ImagePreventTouch->GetGameObject().ActiveSelf(); }, 120));
    EXPECT_EQ(popup->ImageShowHide->GetSprite(), popup->SpriteHideUI);
    EXPECT_EQ(popup->ButtonHideAllUI->GetGameObject().Parent(), &popup->RectShowHideParts->GetGameObject());
    // A tap that reaches the list proves that nothing invisible is left lying over it.
    Touch(*popup, "playnote.dusk");
    EXPECT_EQ(ShownKey(*popup->ControlIngamePanelBase, ItemCategoryType::PLAY_NOTE), "playnote.dusk") << "the list takes touches again";
}

TEST_F(PlaySkinPartsPopup, OutsideCloseRequestsAndTheBackKeyLeaveItOpen) {
    PopupPlaySkinPartsSetting* popup = OpenParts();
    ASSERT_TRUE(popup);
    // Four ways of closing from outside follow one another: both calls on the popup, the manager's
    // call for the first popup, and the back key. The popup ignores them all and is left through
    // its own back button.
    popup->Close();
    popup->ClosePopup();
    PopupManager::CloseFirstPopup();
    host.TapKey(engine::KeyCode::Escape);
    // Some frames for a close that would take effect later, so it cannot slip past the checks.
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupPlaySkinPartsSetting>());
    // Being open is not enough: it also has to be on top, which shows that none of the requests
    // opened a question over it.
    EXPECT_EQ(PopupManager::GetCurrentPopup(), popup);
}

}  // namespace
