#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Pack.h"
#include "ui/kit/lists/ControlGridItemBase.h"

class AnimationController;

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPackIconLoader;
class SceneDarkArea2;

// One slot that shows a chosen pack's icon.
class ControlDarkAreaPackIconItem : public engine::Component {
public:
    // Shows the user's pack of that key, or the default icon; the slot becomes visible again.
    engine::Task<void> LoadPackIcon(std::string packItemKey);

    engine::Ref<ControlPackIconLoader> ImageSelf;
    engine::Ref<::AnimationController> AnimationSelf;
    std::string packIconKey;
};

// One pack of the pack panel, with its selected and lock marks.
class ControlSelectPackItem : public ControlGridItemBase {
public:
    static constexpr float maxTextTitleWidth = 120.0f;

    engine::Task<void> InitAsync(Models::Pack pack);
    // Reads the lock state again and clears the selected mark.
    void RefreshItem();
    bool IsPackLock() const;

    engine::Ref<ControlPackIconLoader> ImageSelf;
    engine::Ref<CRichText> TextName;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectSelected;
    engine::Ref<engine::GameObject> RectLock;
    std::optional<Models::Pack> Pack;
    bool isLock = false;
    std::function<void(ControlSelectPackItem&)> ActionPackItem;

protected:
    void Awake() override;
};

// The course scene's pack panel: every released pack the player may choose, up to five at a time, the count,
// the icons of the working selection and the bonus its size gives. OK hands the selection to the scene.
class ControlDarkareaSelectPack : public engine::Component {
public:
    static constexpr const char* ClipName = "CTR_DARKAREASELECTPACK_OPEN";
    // The pack of single tracks, never offered.
    static constexpr int64_t SINGLE_PACK_ID = 59;

    engine::Task<void> InitAsync();
    engine::Task<void> OpenSelectPack();
    void PackItemAction(ControlSelectPackItem& row);
    engine::Task<void> SelectedPackAction(engine::Ref<ControlSelectPackItem> row);
    void SetPackCountUI();
    void SetAppliedEffect(int32_t count);
    void DeleatAllSeledtedPack();
    ControlSelectPackItem& GetSelectPackItem();
    engine::Task<void> ApplySelectedPack();
    engine::Task<void> ClickButtonBack();

    // The effect text of `count` chosen packs; nothing for more than five.
    static std::optional<std::string> AppliedEffectText(int32_t count);

    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<engine::GameObject> RectMain;
    engine::Ref<engine::GameObject> RectBG;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonAllDelatedSelectPack;
    engine::Ref<CButton> ButtonOK;
    engine::Ref<SceneDarkArea2> sceneDarkArea2;
    engine::Ref<CRichText> TextAppliedEffectInfo;
    engine::Ref<CRichText> TextPackCount;
    std::vector<engine::Ref<ControlDarkAreaPackIconItem>> ControlDarkAreaPackIconItemList;
    engine::Ref<engine::GameObject> RowTemplate;
    std::vector<engine::Ref<ControlSelectPackItem>> SelectPackItemList;
    int32_t SelctPackItemIndex = 0;
    engine::Ref<engine::ScrollRect> ScrollPack;
    std::vector<Models::Pack> selectPackList;

protected:
    void Awake() override;

private:
    engine::Task<void> CloseCore(bool apply);
};

}  // namespace Tonvale::UI
