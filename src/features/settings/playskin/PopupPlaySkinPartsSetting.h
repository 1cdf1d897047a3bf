#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/PlaySkinInfo.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

class AnimationController;
class ControlPlaySkinPartsItem;
class ControlPlaySkinPartsSlot;

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlIngamePanel;
struct PopupPlaySkinPartsSettingArgs;

// The play-skin editor as a popup of its own: nine part slots, the parts of one category, the touched
// part's detail, the presets and their save, over its own preview field or one lent by the opener.
// Parts the player does not own can be tried in the preview but are never saved. Only the back button
// closes it: the back key and every other close request leave it open.
class PopupPlaySkinPartsSetting : public Popup, public VodiVoza::IPopupSetupAsync<PopupPlaySkinPartsSetting> {
public:
    static constexpr std::string_view TypeName = "PopupPlaySkinPartsSetting";

    // The animated groups; the names are their clip names.
    enum class AnimationUiType : int32_t { CTR_PLAYSKINPART_SLOT = 0, CTR_PLAYSKINPART_PARTS = 1, CTR_BACKBUTTON = 2 };
    static std::string_view ClipName(AnimationUiType type);
    static constexpr float WaitAnimationSeconds = 0.1f;

    engine::Ref<ControlIngamePanel> ControlIngamePanelBase;
    std::shared_ptr<engine::Sprite> SpriteButtonApply;
    std::shared_ptr<engine::Sprite> SpriteButtonDisable;
    engine::Ref<CButton> ButtonBack;
    std::vector<engine::Ref<::AnimationController>> AnimationList;
    engine::Ref<engine::Image> ImagePreventTouch;
    engine::Ref<engine::RectTransform> RectShowHide;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayScouter;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayComboJudge;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayGear;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayNote;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayBackground;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayPulseEffect;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlayOffsetSign;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsSlotPlaySpeedChangeMarker;
    engine::Ref<::ControlPlaySkinPartsSlot> PlaySkinPartsHitEffect;
    engine::Ref<::ControlPlaySkinPartsSlot> currentPlaySkinPartsSlot;
    engine::Ref<CButton> ButtonSavePreset;
    engine::Ref<CImage> ImageButtonSavePreset;
    std::shared_ptr<engine::Sprite> SpritePresetSelected;
    std::shared_ptr<engine::Sprite> SpritePresetUnSelected;
    std::vector<engine::Ref<CImage>> ImageButtonPresetList;
    std::vector<engine::Ref<CButton>> ButtonPresetList;
    engine::Ref<engine::ScrollRect> ScrollPlaySkinParts;
    engine::Ref<::ControlPlaySkinPartsItem> TemplatePlaySkinPartsItem;
    std::vector<engine::Ref<::ControlPlaySkinPartsItem>> SkinPartsItemList;
    engine::Ref<::ControlPlaySkinPartsItem> currentSelectedPartItem;
    engine::Ref<CRichText> TextPartsTitle;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<CRichText> TextObtain;
    engine::Ref<CImage> ImageButtonObtain;
    engine::Ref<CButton> ButtonObtain;
    engine::Ref<engine::RectTransform> RectShowHideParts;
    std::shared_ptr<engine::Sprite> SpriteHideUI;
    std::shared_ptr<engine::Sprite> SpriteShowUI;
    engine::Ref<CImage> ImageShowHide;
    engine::Ref<CButton> ButtonHideAllUI;
    engine::Ref<CButton> ButtonShowAllUI;

    // The popup drives its own preview (none was lent).
    bool isPanelBaseSelf = false;
    Models::ItemCategoryType currentItemCategory = Models::ItemCategoryType::PLAY_NOTE;
    // List entries in use for the category shown.
    int32_t currentItemMaxindex = 0;
    // The preset position in use, copied from the setting UserPlaySkinPresetIndex.
    int32_t currentPresetIndex = 0;
    // What a save sends (owned parts only), and the stored preset as last loaded.
    Models::PlaySkinInfo SelectedPlaySkinInfo;
    Models::PlaySkinInfo UsedPlaySkinInfo;
    float waitAnimationTime = WaitAnimationSeconds;

    std::string PopupTitle() const override { return "playskin_parts_setting"; }
    // Outside close requests do nothing; the back button closes through the base.
    void Close() override {}
    void ClosePopup() override { Popup::ClosePopup(); }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlaySkinPartsSetting>> popupArgs) override;
    engine::Task<void> SetupAsync(PopupPlaySkinPartsSettingArgs args);

    // The back button: offers unsaved changes, returns the preview to the stored preset, fades out, closes.
    engine::Task<void> ClosePlaySkinPartsPopup();
    // Reads the preset in use, sets the slots up and opens the list on `category`.
    engine::Task<void> RefreshSlot(Models::ItemCategoryType category);
    // The selection and the stored preset from the preset in use: its owned parts, the defaults elsewhere.
    void SetCurrentPlayPartsSlotKey();
    // A slot was touched: another category opens its list.
    void SelectSlot(Models::Item item);
    // The list of the slot's category, under the loading indicator.
    engine::Task<void> LoadSelectSlot(Models::Item item);
    engine::Task<void> LoadSlotPartsItem(Models::ItemCategoryType category);
    engine::Task<void> RefreshPartsItems(Models::ItemCategoryType category);
    // Marks the entries of the selected keys.
    void SetSelectedItem();
    // The detail of the touched part, the obtain button and the save button's face.
    void SetPartItemSelectedUI(const Models::Item& item);
    // A list entry was touched.
    void SelectItem(Models::Item item);
    void SetCurrentPartItem(const Models::Item& item);
    void AllPartsItemUnSelected();
    engine::Task<void> ObtainItem(Models::Item item);
    void RefreshAfterObtain();
    // Any of the nine selected keys differs from the stored preset's.
    bool IsPartItemChanged() const;
    ::ControlPlaySkinPartsSlot* GetCurrentPlaySkinPartsSlot(Models::ItemCategoryType category) const;
    void SetPresetButtonUI();
    // With changes: asks, and on yes sends the selection as the preset in use; the stored preset and the
    // lists are read again only when the server took it (a refusal keeps the selection and the preview).
    engine::Task<void> SavePreset(bool refreshPanelBase);
    engine::Task<void> PresetChange(int32_t index);
    engine::Task<void> HideAllUI();
    engine::Task<void> ShowAllUI();
    // Starts the groups in order 0.1 s apart and waits for the last.
    engine::Task<void> FadeAllUiAnimation(float timeSpeed);
    // The selection of the category takes the stored preset's key again.
    void ResetSelectedPlayPartsKey(Models::ItemCategoryType category);

protected:
    void Awake() override;
    // The own preview's note demo.
    void Update() override;

private:
    static engine::Task<void> SetupCore(engine::Ref<PopupPlaySkinPartsSetting> self, engine::Ref<ControlIngamePanel> lent);
    // Sets the current slot up with the slot item, then loads the part into the preview with its demo paused.
    engine::Task<void> LoadSelectItem(std::optional<Models::Item> slotItem, Models::Item loadParts);
    engine::Task<void> LoadParts(Models::Item item);
    // Every group at `timeSpeed` together, waited for.
    engine::Task<void> PlayAllUiAnimation(float timeSpeed);
    void SetPreventTouch(bool on);
    // The nine slots in the order they are set up.
    std::vector<::ControlPlaySkinPartsSlot*> SlotsInSetupOrder() const;

    // The part the preview shows per category, so that touching a part shows it even when the selection
    // already holds it after another part was tried.
    Models::PlaySkinInfo shownPlaySkinInfo;
};

struct PopupPlaySkinPartsSettingArgs : VodiVoza::IPopupArgs<PopupPlaySkinPartsSetting> {
    explicit PopupPlaySkinPartsSettingArgs(engine::Ref<ControlIngamePanel> ingamePanelBase = nullptr)
        : ingamePanelBase(std::move(ingamePanelBase)) {}
    // When given, the popup drives this preview instead of its own.
    engine::Ref<ControlIngamePanel> ingamePanelBase;
};

}  // namespace Tonvale::UI
