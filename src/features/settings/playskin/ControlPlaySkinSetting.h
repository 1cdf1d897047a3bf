#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "features/settings/ControlPanelSettingBase.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/PlaySkinInfo.h"

class AnimationController;
class ControlPlaySkinPartsItem;
class ControlPlaySkinPartsSlot;

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class RectRebuildLayout;

// The play-skin panel of the play customisation: nine part slots, the parts list of one category, the
// detail of the touched part, the presets and their save. Three key sets are kept: what a save sends
// (owned parts only), what the preview shows (any touched part) and the stored preset they are compared with.
class ControlPlaySkinSetting : public ControlPanelSettingBase {
public:
    enum class AnimationUiType { CTR_PLAYSKINPART_SLOT = 0, CTR_PLAYSKINPART_PARTS = 1 };
    static constexpr std::string_view AnimationUiTypeNames[] = {"CTR_PLAYSKINPART_SLOT", "CTR_PLAYSKINPART_PARTS"};
    static constexpr float waitAnimationTime = 0.1f;

    std::vector<engine::Ref<::AnimationController>> AnimationList;
    std::shared_ptr<engine::Sprite> SpriteBtnPurple;
    std::shared_ptr<engine::Sprite> SpriteBtnRed;
    std::shared_ptr<engine::Sprite> SpriteBtnDisable;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayNote;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsHitEffect;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayGear;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayBackground;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayPulseEffect;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayScouter;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayComboJudge;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayOffsetSign;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlaySpeedChangeMarker;
    engine::Ref<::ControlPlaySkinPartsSlot> currentPlaySkinPartsSlot;
    engine::Ref<CButton> ButtonSavePreset;
    engine::Ref<CImage> ImageButtonSavePreset;
    std::shared_ptr<engine::Sprite> SpritePresetSelected;
    std::shared_ptr<engine::Sprite> SpritePresetUnSelected;
    std::vector<engine::Ref<engine::Image>> ImageButtonPresetList;
    std::vector<engine::Ref<CButton>> ButtonPresetList;
    engine::Color SelectPresetButtonColor{0.43f, 0.53f, 0.92f, 1.0f};
    engine::Ref<engine::ScrollRect> ScrollPlaySkinParts;
    engine::Ref<engine::ScrollRect> ScrollDescription;
    engine::Ref<Tonvale::UI::RectRebuildLayout> RebuildDescription;
    engine::Ref<::ControlPlaySkinPartsItem> TemplatePlaySkinPartsItem;
    std::vector<engine::Ref<::ControlPlaySkinPartsItem>> SkinPartsItemList;
    engine::Ref<::ControlPlaySkinPartsItem> currentSelectedPartItem;
    engine::Ref<CRichText> LabelPartsTitle;
    engine::Ref<CRichText> LabelItemTitle;
    engine::Ref<CRichText> LabelDescription;
    engine::Ref<CImage> ImageButtonObtain;
    engine::Ref<CButton> ButtonObtain;
    engine::Ref<CRichText> LabelObtain;
    engine::Ref<engine::RectTransform> RectShowHideParts;
    engine::Ref<CButton> ButtonHideAllUI;
    engine::Ref<CButton> ButtonShowAllUI;
    Models::ItemCategoryType currentItemCategory = Models::ItemCategoryType::PLAY_NOTE;
    int32_t currentItemMaxindex = 0;
    int32_t currentPresetIndex = 0;
    Models::PlaySkinInfo SelectedPlaySkinInfo;
    Models::PlaySkinInfo VisualPlaySkinInfo;
    Models::PlaySkinInfo UsedPlaySkinInfo;

    // ---- Panel ----
    void UiInit() override;
    engine::Task<void> SetupAsync() override;
    engine::Task<void> FadeUI(bool isOn) override;
    engine::Task<void> SettingFinish() override;

    engine::Task<void> RefreshSlot(Models::ItemCategoryType category);
    // All three key sets from the stored preset: its owned parts, the default part elsewhere.
    void SetCurrentPlayPartsSlotKey();
    void SelectSlot(const Models::Item& item);
    engine::Task<void> LoadSelectSlot(Models::Item item);
    engine::Task<void> LoadSlotPartsItem(Models::ItemCategoryType category);
    engine::Task<void> RefreshPartsItems(Models::ItemCategoryType category);
    void SetSelectedItem();
    void SetPartItemSelectedUI(const Models::Item& item);
    void SelectItem(const Models::Item& item);
    void SetCurrentPartItem(const Models::Item& item);
    void AllPartsItemUnSelected();
    engine::Task<void> LoadSelectItem(std::shared_ptr<const Models::Item> slotItem, std::shared_ptr<const Models::Item> loadParts);
    engine::Task<void> LoadParts(Models::Item item);
    void SelectItemAction(const Models::Item& item);
    engine::Task<void> ObtainItem(Models::Item item);
    void RefreshAfterObtain();
    // Any of the nine selected keys differs from the stored preset's.
    bool IsPartItemChanged() const;
    // The slot of a part category; none, after an error line, for any other.
    engine::Ref<::ControlPlaySkinPartsSlot> GetCurrentPlaySkinPartsSlot(Models::ItemCategoryType category) const;
    void SetPresetButtonUI();
    engine::Task<void> SavePreset(bool refreshPanelBase);
    engine::Task<void> PresetChange(int32_t index);
    engine::Task<void> HideAllUI();
    engine::Task<void> ShowAllUI();
    engine::Task<void> FadeAllUiAnimation(float timeSpeed);
    void ResetSelectedPlayPartsKey(Models::ItemCategoryType category);

private:
    // The save behind SavePreset: false when the server refused it or the panel went away.
    engine::Task<bool> TrySavePreset(bool refreshPanelBase);
    void RunPlaySkinTask(engine::Task<void> task);
    void SetPlaySkinBlocker(bool on);
    void SetGroupsTouchable(bool touchable);
};

}  // namespace Tonvale::UI
