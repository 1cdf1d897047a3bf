#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

// The arguments of a guide that opens at a page.
template <class Self>
struct GuidePageArgs : VodiVoza::IPopupArgs<Self> {
    explicit GuidePageArgs(int32_t page) : Page(page) {}
    const int32_t Page = 0;
};

// The arguments of a guide that takes no values.
template <class Self>
struct GuideArgs : VodiVoza::IPopupArgs<Self> {};

// The pages of a per-mode guide, redrawn every frame from `page`.
class PopupGuidePages : public Popup {
public:
    std::string PopupTitle() const override { return "guide"; }
    // `value` clamped to the pages.
    int changePage(int value) const;

    std::vector<engine::Ref<engine::GameObject>> guideList;
    engine::Ref<CButton> ButtonPrev;
    engine::Ref<CButton> ButtonNext;
    int page = 0;

protected:
    void Awake() override;
    void Update() override;
    // Shows the page, and the buttons for it, of `page`.
    virtual void RefreshPage();
    int LastPage() const { return static_cast<int>(guideList.size()) - 1; }
    static void ShowButton(const engine::Ref<CButton>& button, bool on);
};

// A per-mode guide closed by its close button, which shows on every page.
class PopupGuideWithClose : public PopupGuidePages {
public:
    engine::Ref<CButton> ButtonClose;

protected:
    void Awake() override;
    void RefreshPage() override;
};

// A per-mode guide with a page cursor, whose last page offers only its start button.
class PopupGuideWithStart : public PopupGuidePages {
public:
    std::vector<engine::Ref<engine::GameObject>> cursorList;
    engine::Ref<CButton> ButtonStart;

protected:
    void Awake() override;
    void RefreshPage() override;
};

// The setup shared by the per-mode guides: a page argument opens at that page, unclamped.
template <class Self, class Variant>
class PopupGuidePerMode : public Variant, public VodiVoza::IPopupSetupAsync<Self> {
public:
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<Self>> popupArgs) override {
        if (const auto* args = dynamic_cast<const GuidePageArgs<Self>*>(popupArgs.get())) this->page = args->Page;
        co_return;
    }
};

#define TONVALE_GUIDE_POPUP(Name, Variant, ArgsKind)                            \
    class Name : public PopupGuidePerMode<Name, Variant> {                      \
    public:                                                                     \
        static constexpr std::string_view TypeName = #Name;                     \
    };                                                                          \
    using Name##Args = ArgsKind<Name>;

TONVALE_GUIDE_POPUP(PopupGuideZoveChapterSelect, PopupGuideWithStart, GuidePageArgs)
TONVALE_GUIDE_POPUP(PopupGuideZovePartSelect, PopupGuideWithStart, GuidePageArgs)
TONVALE_GUIDE_POPUP(PopupGuideZoveStageSelect, PopupGuideWithStart, GuidePageArgs)
TONVALE_GUIDE_POPUP(PopupGuideReziAlbum, PopupGuideWithStart, GuidePageArgs)
TONVALE_GUIDE_POPUP(PopupGuideHome, PopupGuideWithClose, GuideArgs)
TONVALE_GUIDE_POPUP(PopupGuideConstellation, PopupGuideWithClose, GuideArgs)
TONVALE_GUIDE_POPUP(PopupGuidePlayOption, PopupGuideWithClose, GuideArgs)
TONVALE_GUIDE_POPUP(PopupGuideCosmos, PopupGuideWithClose, GuidePageArgs)
TONVALE_GUIDE_POPUP(PopupGuideArchiveOption, PopupGuideWithClose, GuidePageArgs)

#undef TONVALE_GUIDE_POPUP

// The play list's guide.
class PopupGuidePlayList : public PopupGuidePerMode<PopupGuidePlayList, PopupGuideWithClose> {
public:
    static constexpr std::string_view TypeName = "PopupGuidePlayList";
    std::string PopupTitle() const override { return "guide_playlist"; }
};
using PopupGuidePlayListArgs = GuideArgs<PopupGuidePlayList>;

// The dark area's guide; its text is template content.
class PopupGuideDarkArea : public PopupGuidePerMode<PopupGuideDarkArea, PopupGuideWithClose> {
public:
    static constexpr std::string_view TypeName = "PopupGuideDarkArea";
    engine::Ref<CRichText> TextArchiveContent;
};
using PopupGuideDarkAreaArgs = GuideArgs<PopupGuideDarkArea>;

}  // namespace Tonvale::UI
