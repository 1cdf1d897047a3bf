#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

// The guide popups of the screens; their pages and texts come with the guides.
namespace Tonvale::UI {

// The arguments of a guide that opens at a page.
template <class Self>
struct GuidePageArgs : VodiVoza::IPopupArgs<Self> {
    explicit GuidePageArgs(int32_t page) : Page(page) {}
    int32_t Page = 0;
};

// The arguments of a tooltip guide, which takes no values.
template <class Self>
struct GuideTooltipArgs : VodiVoza::IPopupArgs<Self> {};

template <class Self>
class GuideStandIn : public PopupStandIn<Self> {
public:
    std::string PopupTitle() const override { return "guide"; }
};

// The guide of the story-mode chapter selection.
class PopupGuideZoveChapterSelect : public GuideStandIn<PopupGuideZoveChapterSelect> {
public:
    static constexpr std::string_view TypeName = "PopupGuideZoveChapterSelect";
};
using PopupGuideZoveChapterSelectArgs = GuidePageArgs<PopupGuideZoveChapterSelect>;

// The guide of the story-mode part selection.
class PopupGuideZovePartSelect : public GuideStandIn<PopupGuideZovePartSelect> {
public:
    static constexpr std::string_view TypeName = "PopupGuideZovePartSelect";
};
using PopupGuideZovePartSelectArgs = GuidePageArgs<PopupGuideZovePartSelect>;

// The guide of the story-mode stage selection.
class PopupGuideZoveStageSelect : public GuideStandIn<PopupGuideZoveStageSelect> {
public:
    static constexpr std::string_view TypeName = "PopupGuideZoveStageSelect";
};
using PopupGuideZoveStageSelectArgs = GuidePageArgs<PopupGuideZoveStageSelect>;

// The guide of the album screen.
class PopupGuideReziAlbum : public GuideStandIn<PopupGuideReziAlbum> {
public:
    static constexpr std::string_view TypeName = "PopupGuideReziAlbum";
};
using PopupGuideReziAlbumArgs = GuidePageArgs<PopupGuideReziAlbum>;

// The guide of the play-option popup's options.
class PopupGuideGlobalPlayOptionTooltipOption : public GuideStandIn<PopupGuideGlobalPlayOptionTooltipOption> {
public:
    static constexpr std::string_view TypeName = "PopupGuideGlobalPlayOptionTooltipOption";
};
using PopupGuideGlobalPlayOptionTooltipOptionArgs = GuideTooltipArgs<PopupGuideGlobalPlayOptionTooltipOption>;

// The guide of the play-option popup's pattern types.
class PopupGuideGlobalPlayOptionTooltipPatternType : public GuideStandIn<PopupGuideGlobalPlayOptionTooltipPatternType> {
public:
    static constexpr std::string_view TypeName = "PopupGuideGlobalPlayOptionTooltipPatternType";
};
using PopupGuideGlobalPlayOptionTooltipPatternTypeArgs = GuideTooltipArgs<PopupGuideGlobalPlayOptionTooltipPatternType>;

// The guide of the play-option popup's play types.
class PopupGuideGlobalPlayOptionTooltipPlayType : public GuideStandIn<PopupGuideGlobalPlayOptionTooltipPlayType> {
public:
    static constexpr std::string_view TypeName = "PopupGuideGlobalPlayOptionTooltipPlayType";
};
using PopupGuideGlobalPlayOptionTooltipPlayTypeArgs = GuideTooltipArgs<PopupGuideGlobalPlayOptionTooltipPlayType>;

// The guide of the play-option popup's rating.
class PopupGuideGlobalPlayOptionTooltipRatingApply : public GuideStandIn<PopupGuideGlobalPlayOptionTooltipRatingApply> {
public:
    static constexpr std::string_view TypeName = "PopupGuideGlobalPlayOptionTooltipRatingApply";
};
using PopupGuideGlobalPlayOptionTooltipRatingApplyArgs = GuideTooltipArgs<PopupGuideGlobalPlayOptionTooltipRatingApply>;

}  // namespace Tonvale::UI
