#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::Models {
class UpdatedItem;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlReverseCostItem;
class PopupReverseReady;

struct PopupReverseReadyArgs : VodiVoza::IPopupArgs<PopupReverseReady> {
    explicit PopupReverseReadyArgs(std::string rootCharacterKey) : RootCharacterKey(std::move(rootCharacterKey)) {}
    std::string RootCharacterKey;
};

// The next reverse step of an owned character: the step before and after, the levels reached and the
// costs; its button takes the step after a confirmation.
class PopupReverseReady : public Popup, public VodiVoza::IPopupSetupAsync<PopupReverseReady> {
public:
    static constexpr std::string_view TypeName = "PopupReverseReady";

    std::string PopupTitle() const override { return "reverse_ready"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReverseReady>> popupArgs) override;

    // Set in the template.
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonReverse;
    engine::Ref<CRichText> TextReverse;
    engine::Ref<ControlReverseCostItem> CostItemTemplate;
    engine::Ref<engine::RectTransform> RectCost;
    engine::Ref<CRichText> TextLevel;
    engine::Ref<CRichText> TextBeforeStep;
    engine::Ref<CRichText> TextBeforeLevel;
    engine::Ref<CRichText> TextAfterStep;
    engine::Ref<CRichText> TextAfterLevel;
    std::vector<engine::Ref<CImage>> BeforeMarkList;
    std::vector<engine::Ref<CImage>> AfterMarkList;
    engine::Color colorNotEnough{1.0f, 0.0f, 0.3f, 1.0f};

    std::string RootCharacterKey;
    // Read by the opener once the popup closed: the step was taken.
    bool IsReversed = false;
    std::vector<engine::Ref<ControlReverseCostItem>> CostItemList;

    void RefreshUI();
    engine::Task<void> ReverseAsync();

protected:
    void Awake() override;
};

// One cost of a reverse step: the item's icon and "held/needed", the holding capped at the cost, in the
// not-enough colour while it falls short.
class ControlReverseCostItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<CImage> ImageIcon;
    engine::Ref<CRichText> TextAmount;
    engine::Color colorNotEnough{1.0f, 0.0f, 0.3f, 1.0f};

    void Setup(const Models::UpdatedItem& cost);
};

}  // namespace Tonvale::UI
