#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "engine/render/Vector.h"
#include "features/settings/ControlPanelSettingBase.h"
#include "features/settings/stickers/ControlStickerOptions.h"
#include "models/items/Item.h"
#include "models/items/StickerInfoList.h"

class AnimationController;
class ControlStickerSettingUI;
class ImageFlicker;

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class RectRebuildLayout;
class ControlMoveImage;
class ControlSticker;
class ControlStickerAddButton;
class ControlStickerPreviewItem;
class ControlUserStickerSlot;

// The sticker panel of the play customisation: the catalogue list, the layer list, the presets and their
// save over the preview field, and the editor of one placed sticker (position, rotation, size, opacity,
// drawing order). The layout being edited is the preview's own list, a copy of the preset's records:
// the preset in User changes only by a confirmed save that the server accepted.
class ControlStickerSetting : public ControlPanelSettingBase {
public:
    enum class StickerOptionState { LIST = 0, OPTION_SIMPLE = 1, OPTION_CONTROLLER = 2, OPTION_LAYER = 3 };
    enum class AnimationUiType { CTR_SETTING_STICKERITEM = 0 };
    static constexpr std::string_view AnimationUiTypeNames[] = {"CTR_SETTING_STICKERITEM"};
    static constexpr std::string_view StickerEditorAnimationClip = "CTR_SETTING_STICKEROPTION";
    static constexpr int32_t StickerIntervalScale = 50;
    static constexpr int32_t StickerMaxScale = 100;
    static constexpr std::string_view SelectColor = "#646464";
    static constexpr float WaitAnimationSeconds = 0.1f;

    engine::Ref<::ControlStickerSettingUI> UI;
    std::vector<engine::Ref<::AnimationController>> AnimationUiList;
    engine::Ref<engine::CanvasGroup> LayerRendererBack;
    engine::Ref<engine::CanvasGroup> LayerRendererFront;
    engine::Ref<CRichText> LabelUserUsed;
    engine::Ref<engine::RectTransform> RectStickerLayerCangeUI;
    engine::Ref<engine::RectTransform> RectSlotUsedUI;
    engine::Ref<engine::ScrollRect> ScrollSlot;
    std::vector<engine::Ref<engine::Button>> ButtonPresetList;
    std::vector<engine::Ref<engine::Image>> ImageButtonPresetList;
    std::shared_ptr<engine::Sprite> SpritePresetSelected;
    std::shared_ptr<engine::Sprite> SpritePresetUnSelected;
    engine::Ref<engine::Button> ButtonSavePreset;
    engine::Ref<engine::Image> ImageButtonSavePreset;
    std::shared_ptr<engine::Sprite> SpriteCanSave;
    std::shared_ptr<engine::Sprite> SpriteCanNotSave;
    int32_t currentPresetIndex = 0;
    engine::Color SelectPresetButtonColor{0.93f, 0.39f, 0.64f, 1.0f};
    bool IsNeedStickerSave = false;

    // The catalogue list.
    engine::Ref<ControlStickerPreviewItem> TemplateStickerPreviewItem;
    std::vector<engine::Ref<ControlStickerPreviewItem>> ControlStickerPrewviewItemList;
    engine::Ref<engine::ScrollRect> scrollviewSticker;
    engine::Ref<engine::Button> ButtonFilter;
    std::vector<Models::Item> stickerItemList;

    engine::Ref<engine::Button> ButtonHidePreviewAllUI;
    engine::Ref<engine::Button> ButtonShowPreviewAllUI;
    engine::Ref<engine::RectTransform> RectStickerEditor;
    // Index = StickerOptionState; entries may be empty.
    std::vector<engine::Ref<engine::RectTransform>> RectStickerOptionList;
    engine::Ref<CRichText> LabelSelectedStickerName;
    engine::Ref<CRichText> LabelSelectedStickerNameTrick;
    engine::Ref<engine::Button> ButtonStickerTooltip;
    engine::Ref<::AnimationController> AnimationStickerEditor;
    engine::Ref<engine::Button> ButtonHideEditorUI;
    engine::Ref<engine::Button> ButtonShowEditorUI;
    engine::Ref<engine::Button> ButtonShowOptionController;
    engine::Ref<engine::Button> ButtonShowOptionLayer;
    engine::Ref<engine::Image> ImageButtonOptionController;
    engine::Ref<engine::Image> ImageOptionControllerIcon;
    engine::Ref<engine::Image> ImageButtonOptionLayer;
    engine::Ref<engine::Image> ImageOptionLayerIcon;
    engine::Ref<ControlStickerAddButton> TemplateControlStickerAddButton;
    engine::Ref<UI::ControlMoveImage> ControlMoveImage;
    engine::Ref<::ImageFlicker> TweenMoveImageAlpha;
    engine::Ref<engine::RectTransform> RectOptionSimple;
    std::vector<engine::Ref<engine::Image>> ImageSimpleStickerOptionList;
    engine::Ref<ControlStickerOptionBase> ControlStickerAlpha;
    engine::Ref<ControlStickerOptionBase> ControlStickerRotation;
    engine::Ref<ControlStickerOptionBase> ControlStickerScale;
    engine::Ref<engine::Button> ButtonSimpleOptionSave;
    engine::Ref<engine::Button> ButtonSimpleOptionDelete;
    engine::Ref<engine::RectTransform> RectOptionController;
    engine::Ref<engine::Button> ButtonRevertStickerInfo;
    engine::Ref<engine::Button> ButtonHideOptionController;
    engine::Ref<engine::RectTransform> RectOptionLayer;
    engine::Ref<engine::Button> ButtonCloseOptionLayer;
    engine::Ref<engine::Button> ButtonDeleteAllSlot;
    engine::Ref<engine::Button> ButtonLayerTopBack;
    engine::Ref<engine::Button> ButtonLayerBack;
    engine::Ref<engine::Button> ButtonLayerFornt;
    engine::Ref<engine::Button> ButtonLayerTopFront;
    engine::Ref<CRichText> LabelStickerLayerCount;
    engine::Ref<engine::RectTransform> RectLayerViewBack;
    engine::Ref<engine::RectTransform> RectLayerViewFront;
    std::vector<engine::Ref<ControlUserStickerSlot>> ControlUserStickerSlotList;
    engine::Ref<Tonvale::UI::RectRebuildLayout> RectRebuildLayout;

    std::vector<Models::StickerInfo> StickerInfoLayerBackList;
    std::vector<Models::StickerInfo> StickerInfoLayerFrontList;
    std::vector<engine::Ref<ControlStickerAddButton>> ControlStickerAddButtonList;
    // The edited sticker as it was chosen; its layer follows every layer change.
    std::optional<Models::StickerInfo> LastStickerInfo;
    // A handle is held.
    bool controlSticker = false;
    StickerOptionState currentStickerOptionState = StickerOptionState::LIST;
    engine::Ref<ControlSticker> currentStickerView;
    std::string currentSelectItemKey;
    engine::Vector2 SizeDeltaMoveImage{392.0f, 392.0f};
    StickerHoldSound holdSound;

    // The record of the edited sticker in the layout; null when none.
    Models::StickerInfo* currentStickerInfo();
    // The layout being edited: the preview's own list.
    Models::StickerInfoList* currentStickerInfoList();

    // ---- Panel ----
    void UiInit() override;
    engine::Task<void> SetupAsync() override;
    engine::Task<void> FadeUI(bool isOn) override;
    engine::Task<void> OpenSetting() override;
    engine::Task<void> SettingFinish() override;

    engine::Task<void> RefreshStickerSlotLayerList();
    void SetSlotUI();
    void SetStickerLayerChangeUI();
    void RefreshUISlotLayer(std::string_view key);
    engine::Ref<ControlUserStickerSlot> GetUserStickerSlot(std::string_view key);
    void SetUIPresetButton();
    engine::Task<void> ChangePresetLoad(int32_t index);
    engine::Task<void> SaveStickerPreset();
    engine::Task<void> DeleteAllSlot();
    engine::Task<void> DeleteCurrentSlot();
    engine::Task<void> SwapCurrentStickerLayer(int32_t interval);
    void SwapSlot(int32_t from, int32_t interval);
    void RefreshStickerLayer();
    void InitControlStickerAddButton();
    void AddAllStickerAddButton();
    void SetStickerAddButton(engine::Ref<ControlSticker> view);
    void SetAllStickerAddButtonInteractable(bool value);
    engine::Ref<ControlStickerAddButton> GetControlStickerAddButton(std::string_view key);
    void DestoryAllSticker();
    void DestoryStickerClone();
    void OnClickStickerItem(engine::Ref<ControlSticker> view);
    void OnClickLayerSlotItem(const Models::Item& item);
    void SetCurrentSticker(const std::string& itemKey);
    void SetStickerSampleControl(const Models::StickerInfo& info);
    void ClearCurrentSticker();
    void SetUIStickerSetting(const Models::Item* item);
    engine::Task<void> ShowPreveiwAllUI();
    engine::Task<void> HidePreviewAllUI();
    engine::Task<void> FadePreveiwAllUiAnimation(float timeSpeed, bool isWait);
    engine::Task<void> Refresh();
    void RefreshUI();

    // ---- Editor ----
    engine::Task<void> OpenStickerEditor();
    engine::Task<void> CloseStickerEditor();
    void SetUIStickerOption(StickerOptionState state);
    void SetUIControlMoveImage();
    void CloseAllUIStickerOption();
    void SetUIHideOption(bool hide);
    engine::Task<void> HideUIStickerEditorAll();
    engine::Task<void> ShowEditorAllUI();
    engine::Task<void> FadeStickerEditorUI(float timeSpeed);
    void StickerRotation(float value);
    void StickerScale(float value);
    void StickerAlpah(float value);
    void StickerRotationAdd(float value);
    void StickerScaleAdd(float value);
    void StickerAlphaAdd(float value);
    void OnPointDownStickerOptionBase();
    void OnPointUpStickerOptionBase();
    void PlaySfxHold();
    void PlaySfxPointUp();
    // Each frame while the panel is current: the edited sticker follows the drag frame.
    void StickerImageUpdate();
    void SaveStickerInfo();
    engine::Task<void> SaveSticker();
    engine::Task<void> OnClickSaveSimpleOption();
    engine::Task<void> DeleteSticker();
    void OnClickRevertCurrentStickerInfo();
    void OnClickMoveLayerTopBack();
    void OnClickMoveLayerBack();
    void OnClickMoveLayerFront();
    void OnClickMoveLayerTopFront();
    void StickerResetOption();
    void StickerLayer(bool front);
    void StickerChangeUiPosition(bool isOn);

    // ---- Catalogue ----
    engine::Task<void> RefreshStickerItemList();
    void OnClickPreviewItem(const Models::Item& item);
    engine::Task<void> OnClickPreviewItemAsync(Models::Item item);
    engine::Task<void> SetupPreviewItemAsync(Models::Item item);
    engine::Ref<ControlStickerPreviewItem> GetPreviewItem(const Models::Item& item);
    const Models::Item* GetStickerItem(std::string_view key) const;
    engine::Task<void> ObtainStickerItem(std::optional<Models::Item> item);
    engine::Task<void> ShowItemTooltip(std::string itemKey);
    engine::Task<void> ShowPopupStickerFilter();

private:
    // Runs a task of the panel on the frame task runner.
    void RunStickerTask(engine::Task<void> task);
    void BindStickerButton(const engine::Ref<engine::Button>& button, std::function<void()> action);
    // Moves the edited sticker between the layer lists; false when it is not in them.
    bool FindEditedLayer(bool& inFront, size_t& index) const;
    void ShowStickerObject(engine::Component* component, bool shown);
};

}  // namespace Tonvale::UI
