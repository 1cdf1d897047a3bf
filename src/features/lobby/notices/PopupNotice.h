#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Color.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/notices/Notice.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Sprite;
class ToggleGroup;
class Toggle;
class UiGradient;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;
class ControlNoticeTabItem;
class PopupNotice;

struct PopupNoticeArgs : VodiVoza::IPopupArgs<PopupNotice> {};

// The server's announcements under two tabs, update notes and notices, each shown as a banner picture
// with an action button or as scrolling text. Closing waits a moment after each display, and the ignore
// toggle keeps the home scene from opening the popup by itself for a day.
class PopupNotice : public Popup, public VodiVoza::IPopupSetupAsync<PopupNotice> {
public:
    static constexpr std::string_view TypeName = "PopupNotice";
    static constexpr float DefaultCountDownTime = 0.5f;

    std::string PopupTitle() const override { return "notice"; }
    // The back key obeys the close guard and the ignore toggle.
    void ClosePopup() override { CloseNoticePopup(); }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupNotice>> popupArgs) override;

    void CloseNoticePopup();
    void SetPreventClose(bool value) { preventClose = value; }
    void OnClickShowUpdateType();
    void OnClickShowNoticeType();
    void SetShowUpdateType();
    void SetShowNoticeType();
    // The rows of the current tab's released notices; the first one is shown.
    void RefreshTab();
    ControlNoticeTabItem* GetNoticeTabItem();
    engine::Task<void> Refresh(engine::Ref<ControlNoticeTabItem> row);
    engine::Task<void> LoadImage(std::string fileName, engine::Ref<engine::RawImage> rawImage);
    engine::Task<void> CountDownPrenveCloseAsync();

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonLink;
    engine::Ref<CButton> ButtonUpdate;
    engine::Ref<CButton> ButtonNotice;
    engine::Ref<engine::Image> ImageUpdateButton;
    engine::Ref<engine::Image> ImageNoticeButton;
    engine::Ref<CRichText> TextUpdate;
    engine::Ref<CRichText> TextNotice;
    std::shared_ptr<engine::Sprite> SpriteSelectedType;
    std::shared_ptr<engine::Sprite> SpriteUnSlectedType;
    engine::Ref<engine::UiGradient> GradientUpdate;
    engine::Ref<engine::UiGradient> GradientNotice;
    engine::Ref<engine::RectTransform> RectRawImage;
    engine::Ref<engine::RawImage> RawImage;
    engine::Ref<engine::RawImage> RawImageButton;
    engine::Ref<UI::ControlLoading> ControlLoading;
    engine::Ref<engine::GameObject> ControlContentsLoading;
    engine::Ref<CRichText> TextContent;
    engine::Ref<engine::RectTransform> RectContent;
    engine::Ref<engine::ScrollRect> ScrollRect;
    std::vector<engine::Ref<engine::GameObject>> ObjectNotices;
    engine::Ref<ControlNoticeTabItem> TabItemTemplate;
    engine::Ref<engine::RectTransform> RectTitleParent;
    engine::Ref<engine::ToggleGroup> ToggleGroup;
    engine::Ref<engine::GameObject> RectIgnoreToggle;
    engine::Ref<engine::Toggle> ToggleIgnore;
    engine::Ref<CButton> ButtonX;
    engine::Ref<CButton> ButtonYoutube;
    engine::Ref<CButton> ButtonDiscord;
    engine::Ref<CButton> ButtonHomepage;

    std::vector<engine::Ref<ControlNoticeTabItem>> controlNoticeTabItemList;
    std::vector<Models::Notice> Notices;
    engine::Subscription LinkObservable;
    Models::NoticeShowType currentNoticeShowType = Models::NoticeShowType::UPDATE;
    bool preventClose = false;
    bool isCountDown = false;
    float currentCountDown = 0.0f;
    bool isFirstLoad = false;

    const engine::Color colorSelectedType{0.95f, 0.92f, 1.0f, 1.0f};
    const engine::Color colorUnselectedType{0.73f, 0.72f, 0.78f, 1.0f};
    const engine::Color colorUnselectedButtonColor{0.32f, 0.32f, 0.41f, 1.0f};

protected:
    void Awake() override;

private:
    // The tab look: the chosen tab's button and label, the other's.
    void ShowTabSelected(Models::NoticeShowType type);
};

}  // namespace Tonvale::UI
