/*
 * Splits the tooltip guides into a plain base, which holds the state and the stepping, and thin
 * popup types, which supply the asynchronous setup. A popup's SetupAsync calls SetupTooltips with
 * the least number of tooltips it needs, and from then on the buttons drive the base. Their
 * argument types carry no values, so each opening starts at the first tooltip.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "features/lobby/tutorials/PopupGuidePerMode.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CImage;

// Tooltips of the pre-play option popup, stepped through one at a time with page dots.
class PopupGuideTooltipPages : public Popup {
public:
    std::string PopupTitle() const override { return "guide"; }
    // Does nothing on the first tooltip.
    void ClickButtonBefore();
    void ClickButtonNext();

    engine::Ref<CButton> ButtonBefore;
    engine::Ref<CButton> ButtonNext;
    engine::Ref<CButton> ButtonClose;
    std::vector<engine::Ref<engine::GameObject>> RectTooltips;
    // Matched to RectTooltips by index; a missing or null dot is skipped.
    std::vector<engine::Ref<CImage>> ImageTooltipPoints;
    // The colour of dots other than the current one, which turns white.
    engine::Color UnselectColor{0.5f, 0.5f, 0.5f, 1.0f};
    // Index into RectTooltips; changed only together with ShowTooltip calls, since no full redraw
    // follows a step.
    int currentTooltip = 0;

protected:
    // Opens on the first tooltip; `leastToShow` tooltips are needed before it is shown.
    void SetupTooltips(int leastToShow);
    // Ignores an index outside RectTooltips.
    void ShowTooltip(int index, bool on);
    static void ShowButton(const engine::Ref<CButton>& button, bool on);
    int Count() const { return static_cast<int>(RectTooltips.size()); }
};

// Self is the deriving popup, so the setup interface is tied to that popup's own argument type.
template <class Self>
class PopupGuideTooltip : public PopupGuideTooltipPages, public VodiVoza::IPopupSetupAsync<Self> {
public:
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<Self>>) override {
        // At least two tooltips are required here; a lone one stays hidden.
        SetupTooltips(2);
        co_return;
    }
};

class PopupGuideGlobalPlayOptionTooltipOption : public PopupGuideTooltip<PopupGuideGlobalPlayOptionTooltipOption> {
public:
    static constexpr std::string_view TypeName = "PopupGuideGlobalPlayOptionTooltipOption";
};
using PopupGuideGlobalPlayOptionTooltipOptionArgs = GuideArgs<PopupGuideGlobalPlayOptionTooltipOption>;

class PopupGuideGlobalPlayOptionTooltipPatternType : public PopupGuideTooltip<PopupGuideGlobalPlayOptionTooltipPatternType> {
public:
    static constexpr std::string_view TypeName = "PopupGuideGlobalPlayOptionTooltipPatternType";
};
using PopupGuideGlobalPlayOptionTooltipPatternTypeArgs = GuideArgs<PopupGuideGlobalPlayOptionTooltipPatternType>;

class PopupGuideGlobalPlayOptionTooltipPlayType : public PopupGuideTooltip<PopupGuideGlobalPlayOptionTooltipPlayType> {
public:
    static constexpr std::string_view TypeName = "PopupGuideGlobalPlayOptionTooltipPlayType";
};
using PopupGuideGlobalPlayOptionTooltipPlayTypeArgs = GuideArgs<PopupGuideGlobalPlayOptionTooltipPlayType>;

// Opens on its first tooltip even when it has only one.
class PopupGuideGlobalPlayOptionTooltipRatingApply : public PopupGuideTooltipPages,
                                                     public VodiVoza::IPopupSetupAsync<PopupGuideGlobalPlayOptionTooltipRatingApply> {
public:
    static constexpr std::string_view TypeName = "PopupGuideGlobalPlayOptionTooltipRatingApply";
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupGuideGlobalPlayOptionTooltipRatingApply>>) override {
        // One tooltip is enough: it is shown with both the previous and next buttons hidden.
        SetupTooltips(1);
        co_return;
    }
};
using PopupGuideGlobalPlayOptionTooltipRatingApplyArgs = GuideArgs<PopupGuideGlobalPlayOptionTooltipRatingApply>;

}  // namespace Tonvale::UI
