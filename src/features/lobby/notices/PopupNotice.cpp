/*
 * Runs the notice popup from the fetch to the close. SetupAsync loads the notices and opens the
 * update tab, RefreshTab turns the tab's released notices into rows, and switching a row on starts
 * Refresh, which shows that notice and records it as opened. Rows are kept in
 * controlNoticeTabItemList and reused when the tab changes. The preventClose flag holds the popup
 * open from setup until the countdown after a display runs out, or until a tab turns out to be
 * empty. Coroutines here hold a Ref to the popup and test it after a wait, because the popup may
 * be gone by then.
 */
#include "features/lobby/notices/PopupNotice.h"

#include <utility>

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "net/notices/ApiNoticeGet.h"
#include "features/lobby/notices/ControlNoticeTabItem.h"
#include "features/lobby/HyperLinkHelper.h"
#include "features/lobby/notices/NoticeHelper.h"
#include "net/downloads/ApiDownloadImages.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "platform/Files.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using Models::NoticeBannerType;
using Models::NoticeShowType;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;

// Gives an empty token when there is no user; the requests are sent with it all the same.
std::string NoticeToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

// The two-character escapes backslash-n and backslash-t become a line break and a tab.
std::string NoticeContentText(const std::string& content) {
    std::string text;
    text.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) {
        // A backslash before another character, or at the very end, is kept. The backslash itself
        // has no escape: two backslashes and an n give one backslash and a line break.
        if (content[i] == '\\' && i + 1 < content.size() && (content[i + 1] == 'n' || content[i + 1] == 't')) {
            text += content[i + 1] == 'n' ? '\n' : '\t';
            ++i;
            continue;
        }
        text += content[i];
    }
    return text;
}

// Passes over a reference that is not set, so callers need no test of their own.
void SetNoticeObjectActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Releases the close guard once DefaultCountDownTime has passed since the latest call. One loop
// runs per popup: a call made with 0.2 left puts the time back to 0.5 and returns, and the running
// loop counts on from there.
engine::Task<void> NoticeCountDown(engine::Ref<PopupNotice> self) {
    self->currentCountDown = PopupNotice::DefaultCountDownTime;
    if (self->isCountDown) co_return;  // the running one goes on from the restored time
    self->isCountDown = true;
    while (true) {
        co_await engine::NextFrame();
        if (!self) co_return;
        self->currentCountDown -= engine::Time::DeltaTime();
        if (self->currentCountDown <= 0.0f) break;
    }
    // The loop marks itself as ended along with releasing the guard, so that the next display can
    // start a new one.
    self->preventClose = false;
    self->isCountDown = false;
}

}  // namespace

void PopupNotice::Awake() {
    // Subscribes an action to a button and skips a button that is not set.
    const auto bind = [this](const engine::Ref<CButton>& button, std::function<void()> action) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([action = std::move(action)](const engine::Unit&) { action(); }));
    };
    bind(ButtonClose, [this] { CloseNoticePopup(); });
    bind(ButtonUpdate, [this] { OnClickShowUpdateType(); });
    bind(ButtonNotice, [this] { OnClickShowNoticeType(); });
    bind(ButtonX, [] { HyperLinkHelper::OpenURLX(); });
    bind(ButtonYoutube, [] { HyperLinkHelper::OpenURLYoutube(); });
    bind(ButtonDiscord, [] { HyperLinkHelper::OpenURLDiscord(); });
    bind(ButtonHomepage, [] { HyperLinkHelper::OpenURLHomepage(); });
    // The ignore row is offered only while the startup opening is still enabled. When hidden, its
    // toggle keeps the off state it was built with, so closing does not write the ignore time
    // again.
    SetNoticeObjectActive(RectIgnoreToggle, UserConfigs::IsShowEventStartup(UserConfigs::IgnoreEventStartup));
}

engine::Task<void> PopupNotice::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupNotice>>) {
    currentNoticeShowType = NoticeShowType::UPDATE;
    isFirstLoad = true;
    // Set before the request, so the popup cannot be dismissed by button or back key while the
    // notices are on their way.
    preventClose = true;
    engine::Ref<PopupNotice> self = this;
    Api::ApiNoticeGet request(NoticeToken());
    co_await request.Send();
    if (!self) co_return;
    if (!request.Response->IsSucceed || !request.Notices) {
        // Calls Close directly, because CloseNoticePopup would return at the guard that was set
        // above.
        Close();
        co_return;
    }
    Notices = std::move(*request.Notices);
    if (const auto user = Global::User()) user->UpdateNotices(Notices);
    SetShowUpdateType();
}

// Serves the close button and the back key. While the guard is up nothing happens, and the ignore
// toggle is not stored either.
void PopupNotice::CloseNoticePopup() {
    if (preventClose) return;
    if (ToggleIgnore && ToggleIgnore->IsOn()) UserConfigs::SetIgnoreEventTimeToNow(UserConfigs::IgnoreEventStartup);
    Close();
}

void PopupNotice::OnClickShowUpdateType() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab");
    // A tap on the open tab only plays the sound. Rebuilding the rows would throw the player back
    // to the first notice.
    if (currentNoticeShowType != NoticeShowType::UPDATE) SetShowUpdateType();
}

void PopupNotice::OnClickShowNoticeType() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab");
    if (currentNoticeShowType != NoticeShowType::NOTICE) SetShowNoticeType();
}

// Stores the type before anything else, since RefreshTab filters the notices by it.
void PopupNotice::ShowTabSelected(NoticeShowType type) {
    currentNoticeShowType = type;
    const bool update = type == NoticeShowType::UPDATE;
    if (ImageUpdateButton) {
        ImageUpdateButton->SetSprite(update ? SpriteSelectedType : SpriteUnSlectedType);
        // White leaves the sprite's own colours unchanged, while the other tab is tinted darker.
        ImageUpdateButton->color = update ? engine::Color::White() : colorUnselectedButtonColor;
    }
    if (ImageNoticeButton) {
        ImageNoticeButton->SetSprite(update ? SpriteUnSlectedType : SpriteSelectedType);
        ImageNoticeButton->color = update ? colorUnselectedButtonColor : engine::Color::White();
    }
    if (TextUpdate) TextUpdate->color = update ? colorSelectedType : colorUnselectedType;
    if (TextNotice) TextNotice->color = update ? colorUnselectedType : colorSelectedType;
    if (GradientUpdate) GradientUpdate->SetEnabled(update);
    if (GradientNotice) GradientNotice->SetEnabled(!update);
    RefreshTab();
}

// Does not compare with the current type, so SetupAsync can draw the first tab although the type
// is already UPDATE.
void PopupNotice::SetShowUpdateType() { ShowTabSelected(NoticeShowType::UPDATE); }

void PopupNotice::SetShowNoticeType() { ShowTabSelected(NoticeShowType::NOTICE); }

void PopupNotice::RefreshTab() {
    // Being hidden is what marks a row as free for GetNoticeTabItem. With five rows made and three
    // notices to show, three are reused and two stay hidden.
    for (auto& row : controlNoticeTabItemList)
        if (row) row->GetGameObject().SetActive(false);
    std::vector<ControlNoticeTabItem*> rows;
    for (const Models::Notice& notice : Notices) {
        if (notice.State != Models::StateType::RELEASED || notice.NoticeShowType != currentNoticeShowType) continue;
        ControlNoticeTabItem* row = GetNoticeTabItem();
        if (!row) continue;
        row->Setup(notice);
        // The shared group switches the previous row off when another is switched on.
        if (row->self) row->self->SetGroup(ToggleGroup.Get());
        rows.push_back(row);
    }
    if (rows.empty()) {
        // With no row there is no Refresh and so no countdown to release the guard; without this
        // line an empty first tab could not be closed.
        preventClose = false;
        return;
    }
    // Rows come from GetNoticeTabItem switched off, so turning on the first is a real change and
    // calls the listener that starts Refresh. This must wait until the rows are set up and
    // grouped.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->self) rows[i]->self->SetIsOn(i == 0);
}

// Returns a row that is already active, so the next call in the same pass does not pick it again.
// The result is null when no row is free and none can be made.
ControlNoticeTabItem* PopupNotice::GetNoticeTabItem() {
    for (auto& row : controlNoticeTabItemList) {
        if (!row || row->GetGameObject().ActiveSelf()) continue;
        // Clears the selection left from its last use. The listener ignores a change to off, so
        // nothing is loaded.
        if (row->self) row->self->SetIsOn(false);
        row->GetGameObject().SetActive(true);
        return row.Get();
    }
    if (!TabItemTemplate || !RectTitleParent) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(TabItemTemplate->GetGameObject(), &RectTitleParent->GetGameObject());
    if (!made) return nullptr;
    made->SetActive(true);
    made->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    made->GetTransform().SetLocalScale(engine::Vector3::One());
    engine::Ref<ControlNoticeTabItem> row = made->GetComponent<ControlNoticeTabItem>();
    if (!row) return nullptr;
    if (row->self) {
        row->self->SetIsOn(false);
        // Added once, when the row is made; a reused row keeps it, and adding it again would start
        // Refresh twice for one tap.
        row->self->onValueChanged.AddListener([this, row](bool on) {
            if (on && row) LoomTaskExtension::Run(Refresh(row), LoomTaskLevel::LEVEL_0);
        });
    }
    controlNoticeTabItemList.push_back(row);
    return row.Get();
}

engine::Task<void> PopupNotice::Refresh(engine::Ref<ControlNoticeTabItem> row) {
    engine::Ref<PopupNotice> self = this;
    if (isFirstLoad && ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    if (!row || !row->CurrentNotice) co_return;
    // A copy, because the row can be hidden and set up with another notice while the image is
    // loading.
    const Models::Notice notice = *row->CurrentNotice;
    SetNoticeObjectActive(ControlContentsLoading, true);
    // Ends the previous notice's subscription, or a tap on the link button would still perform
    // that notice's action.
    LinkObservable.Dispose();
    if (ButtonLink) ButtonLink->GetGameObject().SetActive(false);
    for (auto& object : ObjectNotices) SetNoticeObjectActive(object, false);

    if (notice.NoticeBannerType == NoticeBannerType::IMAGE) {
        // LoadImage raises the guard and starts the countdown itself, so this branch does neither.
        co_await LoadImage(notice.FileName, RawImage);
        if (!self) co_return;
        if (ButtonLink) {
            ButtonLink->GetGameObject().SetActive(true);
            // The handler keeps its own copy of the notice, since it is called long after this
            // coroutine has ended.
            LinkObservable = ButtonLink->OnClickAsObservable().Subscribe([notice](const engine::Unit&) {
                AmplitudeManager::Send(AmplitudeEventNoticeTap(notice.Title, notice.NoticeBannerType));
                Helper::NoticeHelper::NoticeAction(notice);
            });
        }
    }
    if (notice.NoticeBannerType == NoticeBannerType::TEXT) {
        if (ScrollRect) ScrollRect->GetGameObject().SetActive(true);
        if (TextContent) {
            TextContent->SetText(NoticeContentText(notice.Content));
            if (auto* rect = engine::RectTransformOf(TextContent->GetGameObject())) {
                // The layout has to be rebuilt before the height is read, so that it belongs to
                // the new text. A preferred height of 500 gives a content height of 600: 20 above
                // the text and 80 below it.
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
                if (RectContent) RectContent->SetSizeDelta({rect->Width(), TextContent->PreferredHeight() + 100.0f});
            }
        }
        // 1 is the top. It is set after the resize, so that a new text starts at its first line.
        if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(1.0f);
        preventClose = true;
        LoomTaskExtension::Run(CountDownPrenveCloseAsync(), LoomTaskLevel::LEVEL_0);
    }
    // A notice of another kind shows nothing here; the guard it inherits is released all the same.
    if (notice.NoticeBannerType != NoticeBannerType::IMAGE && notice.NoticeBannerType != NoticeBannerType::TEXT)
        LoomTaskExtension::Run(CountDownPrenveCloseAsync(), LoomTaskLevel::LEVEL_0);

    // Stored before the row is redrawn, so the row can reflect that the notice is now opened.
    Helper::NoticeHelper::SaveNoticeShown(notice);
    if (row) row->RefreshUI();
    SetNoticeObjectActive(ControlContentsLoading, false);
    // The popup's full loading display covers only the first notice; later ones use the content
    // area's cover alone.
    if (isFirstLoad) {
        isFirstLoad = false;
        if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    }
}

// Takes its arguments by value, because they must outlast the wait for the download.
engine::Task<void> PopupNotice::LoadImage(std::string fileName, engine::Ref<engine::RawImage> rawImage) {
    engine::Ref<PopupNotice> self = this;
    preventClose = true;
    if (RectRawImage) RectRawImage->GetGameObject().SetActive(true);
    if (rawImage) rawImage->GetGameObject().SetActive(true);
    // The name is one file of the notice folder, never a path; anything else loads nothing.
    if (auto checked = platform::Files::CheckFileName(fileName); !checked) {
        Log::Warning("notice image not loaded: " + checked.ErrorMessage());
    } else {
        Api::ApiDownloadNoticeCacheImage request(fileName, NoticeToken());
        co_await request.Send();
        if (!self) co_return;
        if (request.IsSucceed() && rawImage) rawImage->texture = request.Texture;
    }
    // Reached after a success, a failed download and a refused name alike, so the guard is
    // released in each case. A download of 3 seconds keeps the popup open for about 3.5.
    LoomTaskExtension::Run(CountDownPrenveCloseAsync(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupNotice::CountDownPrenveCloseAsync() { return NoticeCountDown(this); }

}  // namespace Tonvale::UI
