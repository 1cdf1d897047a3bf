/*
 * Drives the album list screen, from loading the user's albums to opening the play-option popup.
 * OnInit turns scene parameters and stored settings into members; SetupAsync then updates the
 * albums, fills the list and fades the panels in, with a separate route for a hidden album just
 * unlocked. The list reports a selection to OnSelectAlbum, which stores currentAlbumItemInfo for
 * the ready and ranking flows. The mode switches write to UserConfigs before the screen follows.
 * The scene is also the popup's host: its panels leave when the popup opens and return through
 * PlayOptionCloseAction.
 */
#include "features/album/scene/SceneReziAlbum.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/list/ControlReziAlbumAquaLevel.h"
#include "features/album/list/ControlReziAlbumInfo.h"
#include "features/album/list/ControlReziAlbumItem.h"
#include "features/album/list/ControlReziAlbumItemInfo.h"
#include "features/album/list/ControlReziAlbumLampReward.h"
#include "features/album/list/ControlReziAlbumListScrollView.h"
#include "features/album/list/ControlReziAlbumMapItem.h"
#include "features/album/list/PopupAlbumMapNotOwn.h"
#include "features/album/scene/ControlReziAlbumBackground.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/album/scene/ControlReziAlbumRanking.h"
#include "features/album/scene/PopupReziAlbumItemFilter.h"
#include "features/album/scene/PopupReziAlbumPlayOption.h"
#include "features/events/EventBannerHelper.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/tutorials/PopupGuidePerMode.h"
#include "frame/localisation/L.h"
#include "frame/popups/Guide.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/album/Album.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/album/ApiGetUserAlbum.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::ReziAlbumHelper;
using VodiVoza::LoomTaskExtension;
using VodiVoza::MultiTask;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

namespace {

constexpr std::array<std::string_view, 3> kAlbumSceneClips = {"SCENE_LANAALBUM_UI_LIST", "SCENE_LANAALBUM_UI_RIGHT", "CTR_BACKBUTTON"};
// Index of the right panel in both the clip table and AnimationControllerUIList, which must keep
// the same order. The hidden-album opening skips this panel in FadeIn and plays it later by
// itself.
constexpr std::size_t kRightPanel = 1;
constexpr std::string_view kNoAlbumSelected = "선택된 앨범이 없습니다";

std::string_view LunaticIconClip(bool on) { return on ? "SCENE_LANAALBUM_LUNATIC_ICON_ON" : "SCENE_LANAALBUM_LUNATIC_ICON_OFF"; }

std::string_view OrderName(ReziAlbumOrderType type) {
    switch (type) {
        case ReziAlbumOrderType::DIFFICULTY: return "DIFFICULTY";
        case ReziAlbumOrderType::RATE: return "RATE";
        case ReziAlbumOrderType::LAMP: return "LAMP";
    }
    // Reached when the stored sort setting matches none of the three values, as it is cast to the
    // enum without a check. SortText then shows just the direction suffix.
    return "";
}

void Tint(engine::Image* image, engine::Color color) {
    if (image) image->color = color;
}

}  // namespace

// The seven colours are given by position, so they must follow the order KindColors expects. SetUI
// and SetUIAlbumMode pick one of the two sets by isAlbumModeChallenge.
const SceneReziAlbum::KindColors SceneReziAlbum::ChallengeColors{
    {0.71f, 0.77f, 1.0f, 1.0f}, {0.59f, 0.60f, 1.0f, 1.0f}, {0.76f, 0.87f, 1.0f, 1.0f}, {0.18f, 0.18f, 0.38f, 1.0f},
    {0.62f, 0.65f, 0.91f, 1.0f}, {0.80f, 0.82f, 1.0f, 1.0f}, {0.31f, 0.33f, 0.52f, 1.0f}};
const SceneReziAlbum::KindColors SceneReziAlbum::GeneralColors{
    {0.84f, 0.76f, 1.0f, 1.0f}, {0.73f, 0.66f, 1.0f, 1.0f}, {0.90f, 0.78f, 1.0f, 1.0f}, {0.23f, 0.18f, 0.38f, 1.0f},
    {0.70f, 0.62f, 0.91f, 1.0f}, {0.85f, 0.80f, 1.0f, 1.0f}, {0.37f, 0.31f, 0.52f, 1.0f}};

std::string SceneReziAlbum::AnimationUIName(std::size_t index) {
    return index < kAlbumSceneClips.size() ? std::string(kAlbumSceneClips[index]) : std::string();
}

IndicatorFlags SceneReziAlbum::IndicatorFlags() const {
    return IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR | IndicatorFlags::VISIBLE_MISSION_ALL_INDICATOR;
}

std::string SceneReziAlbum::SortText(ReziAlbumOrderType orderType, bool isUpper) {
    return std::string(OrderName(orderType)) + std::string(isUpper ? Upper : Lower);
}

int32_t SceneReziAlbum::DiscountPercentage(const Models::Album& album) {
    // Guards the division below. The result is cut to a whole number: a MaxPrice of 700 with a
    // ready price of 500 gives 200 * 100 / 700 = 28, not 28.57.
    if (album.MaxPrice == 0) return 0;
    return (album.MaxPrice - ReziAlbumHelper::GetReadyPrice(album)) * 100 / album.MaxPrice;
}

// ---- Opening ----

void SceneReziAlbum::OnInit(const VodiVoza::UI::ISceneParameters& parameters) {
    int32_t albumID = 0;
    parameters.GetData("albumID", albumID);
    parameters.GetData("isNotUpdateInit", isNotUpdateInit);
    spTargetID = albumID;
    const std::shared_ptr<User> user = Global::User();
    if (albumID >= 1 && user) {
        // A requested album counts only if it is among the user's albums and released. Its id and
        // kind go into the settings first, because the members below are loaded from them: for a
        // released challenge album 12 the scene opens in challenge mode with 12 as target. An id
        // that is not found changes nothing, and the stored target stays in force.
        if (const Models::Album* album = FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == albumID && a.IsReleased(); })) {
            UserConfigs::AlbumListTargetID.SetValue(albumID);
            UserConfigs::AlbumShowChallengeMode.SetValue(album->AlbumType == Models::AlbumType::CHALLENGE);
        }
    }
    currentAlbumOrderType = static_cast<ReziAlbumOrderType>(UserConfigs::AlbumSortOrderType.Value());
    isAlbumModeChallenge = UserConfigs::AlbumShowChallengeMode.Value();
    isAlbumLunaticMode = UserConfigs::AlbumLunaticMode.Value();
    isSortUpper = UserConfigs::AlbumSortOrderUpper.Value();
    albumListTargetID = UserConfigs::AlbumListTargetID.Value();
    // A hidden album waiting to be revealed overrides both the request and the stored choice, so
    // this block must follow the loads above. The finger mode must also be stored here, before the
    // aqua level reads it below.
    if (ReziAlbumHelper::IsHiddenAlbumUnlock())
        if (const std::optional<Models::Album> hidden = ReziAlbumHelper::GetHiddenAlbumFromUnlockList()) {
            isAlbumModeChallenge = hidden->AlbumType == Models::AlbumType::CHALLENGE;
            UserConfigs::AlbumShowChallengeMode.SetValue(isAlbumModeChallenge);
            UserConfigs::AlbumShowThumbMode.SetValue(hidden->AlbumFingerMode == Models::AlbumFingerMode::THUMB);
            albumListTargetID = hidden->AlbumID;
        }

    if (AnimationControllerLunaticIcon) AnimationControllerLunaticIcon->AnimationInit(1.0f, std::string(LunaticIconClip(isAlbumLunaticMode)), 1.0f);
    if (ControlReziAlbumBackground) ControlReziAlbumBackground->InitBackground(isAlbumLunaticMode);
    for (std::size_t i = 0; i < AnimationControllerUIList.size(); ++i)
        if (auto& panel = AnimationControllerUIList[i]) panel->AnimationInit(0.0f, AnimationUIName(i), -1.0f);
    BindControls();
    if (ControlReziAlbumCharacterDialogue) ControlReziAlbumCharacterDialogue->SetDefault();
    if (ControlReziAlbumAquaLevel) {
        const bool thumb = UserConfigs::AlbumShowThumbMode.Value();
        ControlReziAlbumAquaLevel->SetFingerMode(thumb);
        ControlReziAlbumAquaLevel->InitAquaLevel([this] { OnChangeFingerMode(); });
        ControlReziAlbumAquaLevel->SetUI(thumb);
    }
    PlayKindBGM();
    SetUI();
    SetUIAlbumMode();
    LoomTaskExtension::Run(SetupAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void SceneReziAlbum::BindControls() {
    const auto bind = [this](CButton* button, std::function<void()> action) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
    };
    bind(ButtonInfo.Get(), [] { PopupManager::ShowPopup<PopupGuideReziAlbum>(PopupGuideReziAlbumArgs(0), true, IndicatorFlags::DO_NOT_OVERRIDE); });
    bind(ButtonLunatic.Get(), [this] { OnClickLunatic(); });
    bind(ButtonReady.Get(), [this] { OnClickReady(); });
    bind(ButtonRanking.Get(), [this] { OnClickRanking(); });
    bind(ButtonFilter.Get(), [this] { OnClickFilter(); });
    bind(ButtonSort.Get(), [this] { OnClickSort(); });
    for (auto& button : ButtonChangeAlbumModeList) bind(button.Get(), [this] { OnClickChangeAlbumMode(); });
    bind(ButtonBack.Get(), [this] { OnClickBack(); });
    if (ControlReziAlbumLampReward) bind(ControlReziAlbumLampReward->ButtonReward.Get(), [this] { OnClickLampReward(); });
    if (ControlReziAlbumInfo) ControlReziAlbumInfo->SetActionMapItemList([this](ControlReziAlbumMapItem& item) { OnClickMapPreview(item); });
}

// Finishes the opening in a fixed order: user albums, unlock announcement, list, banners, fade.
// For a hidden album the announcement moves behind the reveal, so that it does not give the album
// away, and the right panel comes in last. The touch block is lifted at the end of either route.
engine::Task<void> SceneReziAlbum::SetupAsync() {
    engine::Ref<SceneReziAlbum> self(*this);
    if (isNotUpdateInit) {
        // Cleared as it is used, so the skipped server update applies to a single opening.
        isNotUpdateInit = false;
    } else {
        bool succeeded = false;
        co_await UpdateUserAlbumAsync(&succeeded);
        if (!self) co_return;
        // UpdateUserAlbumAsync has already shown its alert and waited for it, so the scene can
        // leave at once.
        if (!succeeded) {
            ToLobby(false);
            co_return;
        }
    }
    // Looked up again instead of reusing the result from OnInit, since the album update in between
    // may have changed the unlock list.
    std::optional<Models::Album> hidden;
    if (ReziAlbumHelper::IsHiddenAlbumUnlock()) hidden = ReziAlbumHelper::GetHiddenAlbumFromUnlockList();
    if (!hidden) {
        auto announce = ReziAlbumHelper::ShowUnlockAlbum();
        co_await announce;
        if (!self) co_return;
    }
    if (ControlReziAlbumListScrollView) {
        ControlReziAlbumListScrollView->SetupAction(
            [this](const std::shared_ptr<ControlReziAlbumItemInfo>& info) { OnSelectAlbum(info); },
            [this](ControlReziAlbumItem& item) { OnClickAlbumItem(item); });
        ControlReziAlbumListScrollView->InitAlbumList(hidden ? hidden->AlbumID : albumListTargetID);
    }
    auto banners = EventBannerHelper::SetupBanner(ControlEventBannerViewer.Get());
    co_await banners;
    if (!self) co_return;
    if (hidden) {
        if (ControlReziAlbumListScrollView) ControlReziAlbumListScrollView->InitHiddenAlbumUnlock();
        co_await FadeIn(true);
        if (!self) co_return;
        if (ControlReziAlbumListScrollView) {
            auto reveal = ControlReziAlbumListScrollView->HiddenAlbumUnlockAsync();
            co_await reveal;
            if (!self) co_return;
        }
        auto announce = ReziAlbumHelper::ShowUnlockAlbum();
        co_await announce;
        if (!self) co_return;
        if (kRightPanel < AnimationControllerUIList.size() && AnimationControllerUIList[kRightPanel]) {
            auto right = AnimationControllerUIList[kRightPanel]->ForcePlay(1.0f, "", true, nullptr);
            co_await right;
            if (!self) co_return;
        }
    } else {
        co_await FadeIn(false);
        if (!self) co_return;
    }
    SetBlock(false);
    Util::CheckAndShowGuide(Guide::REZI_ALBUM);
}

// Reports through the caller's flag, which is set only on success, so callers start it as false.
// They keep the bool in their own coroutine frame and await this task, so the pointer stays valid
// while it is used. On failure the task returns only after the alert has been closed.
engine::Task<void> SceneReziAlbum::UpdateUserAlbumAsync(bool* succeeded) {
    engine::Ref<SceneReziAlbum> self(*this);
    const std::shared_ptr<User> user = Global::User();
    ++userAlbumRequestCount;
    Api::ApiGetUserAlbum request(user ? user->Token : std::string(), false);
    co_await request.Send();
    if (!self) co_return;
    if (request.Response && request.Response->IsSucceed) {
        *succeeded = true;
        co_return;
    }
    const std::string message = request.Response ? request.Response->Message : std::string();
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(message), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

// ---- Panels ----

engine::Task<void> SceneReziAlbum::FadeIn(bool skipRight) {
    // Keeps the scene testable after each wait below; the panel list is a member and must not be
    // read once the scene is gone.
    engine::Ref<SceneReziAlbum> self(*this);
    std::vector<engine::TaskHandle> started;
    for (std::size_t i = 0; i < AnimationControllerUIList.size(); ++i) {
        if (skipRight && i == kRightPanel) continue;
        if (auto& panel = AnimationControllerUIList[i]) started.push_back(StartTask(panel->ForcePlay(1.0f, "", true, nullptr)));
        co_await engine::Delay(WaitAnimationDuration);
        if (!self) co_return;
    }
    for (auto& handle : started) {
        co_await handle;
        if (!self) co_return;
    }
}

// Returns at once and lets the panels leave on their own, so PlayOptionAsync can open the popup
// during the movement. The lambda takes the scene as a Ref parameter, which the coroutine frame
// keeps, and the loop condition tests it again after each delay.
void SceneReziAlbum::FadeOut() {
    auto fade = [](engine::Ref<SceneReziAlbum> self) -> engine::Task<void> {
        for (std::size_t i = 0; self && i < self->AnimationControllerUIList.size(); ++i) {
            if (auto& panel = self->AnimationControllerUIList[i]) self->StartTask(panel->ForcePlay(-1.0f, "", true, nullptr));
            co_await engine::Delay(WaitAnimationDuration);
        }
    };
    StartTask(fade(engine::Ref<SceneReziAlbum>(*this)));
}

// Counterpart of the FadeOut in PlayOptionAsync, called by the popup from its CloseAction. The
// popup awaits it, so it does not close before the panels are back.
engine::Task<void> SceneReziAlbum::PlayOptionCloseAction() { co_await FadeIn(false); }

// ---- Header and ready area ----

void SceneReziAlbum::SetUI() {
    const KindColors& colors = isAlbumModeChallenge ? ChallengeColors : GeneralColors;
    if (TextSort) {
        TextSort->SetText(SortText(currentAlbumOrderType, isSortUpper));
        TextSort->color = colors.SortText;
    }
    const std::string challenge = L::Get("scene.lanaalbum.challengealbum");
    const std::string general = L::Get("scene.lanaalbum.generalalbum");
    if (TextAlbumModeTitle) TextAlbumModeTitle->SetText(isAlbumModeChallenge ? challenge : general);
    // The second label names the kind a press would switch to, so it is the opposite of the title.
    if (TextAlbumUnselectedTitle) TextAlbumUnselectedTitle->SetText(isAlbumModeChallenge ? general : challenge);
    Tint(ImageFilterBG.Get(), colors.FilterBG);
    Tint(ImageFilterIcon.Get(), colors.FilterIcon);
    Tint(ImageSortBG.Get(), colors.SortBG);
}

void SceneReziAlbum::SetUIAlbumMode() {
    const bool challenge = isAlbumModeChallenge;
    const KindColors& colors = challenge ? ChallengeColors : GeneralColors;
    if (ImageAlbumBG) ImageAlbumBG->SetSprite(challenge ? SpriteAlbumBGChallenge : SpriteAlbumBGGeneral);
    if (ImageAlbumModeTitle) ImageAlbumModeTitle->SetSprite(challenge ? SpriteAlbumModeTitleChallenge : SpriteAlbumModeTitleGeneral);
    if (ImageAlbumUnselectedTitle) ImageAlbumUnselectedTitle->SetSprite(challenge ? SpriteAlbumModeTitleGeneral : SpriteAlbumModeTitleChallenge);
    Tint(ImageChangeAlbumModeBG.Get(), colors.ModeBG);
    Tint(ImageChangeAlbumModeIcon.Get(), colors.ModeIcon);
    if (TextAlbumModeTitle) TextAlbumModeTitle->color = colors.ModeTitle;
    for (auto& deco : RectChallengeDecoList)
        if (deco) deco->SetActive(challenge);
    if (ImageReady) ImageReady->SetSprite(challenge ? SpriteReadyChallenge : SpriteReadyGeneral);
}

void SceneReziAlbum::SetUIReady() {
    if (!currentAlbumItemInfo || !currentAlbumItemInfo->Album) return;
    const Models::Album& album = *currentAlbumItemInfo->Album;
    // A locked album is only tinted; the ready button stays pressable, and ReadyAsync then leads
    // through the open condition.
    const engine::Color tint = ReziAlbumHelper::IsCanPlay(album) ? engine::Color::White() : ColorLock;
    Tint(ImageReady.Get(), tint);
    if (TextCost) TextCost->color = tint;
    const bool discounted = ReziAlbumHelper::IsDiscountAlbum(album);
    if (RectCostDiscount) RectCostDiscount->SetActive(discounted);
    if (ImageCostMoney) ImageCostMoney->SetSprite(Util::GetSpriteItemIcon(album.PlayMoneyKey));
    if (TextCost) TextCost->SetText(std::to_string(ReziAlbumHelper::GetReadyPrice(album)));
    if (!discounted) return;
    const std::string text = L::Get("scene.lanaalbum.discountpercentage", DiscountPercentage(album));
    if (TextDiscount) TextDiscount->SetText(text);
    if (TextDiscountSecond) TextDiscountSecond->SetText(text);
}

// ---- Selection ----

void SceneReziAlbum::OnSelectAlbum(const std::shared_ptr<ControlReziAlbumItemInfo>& info) {
    // The list's select action lands here. The info becomes the current selection before the rest
    // runs, because SetUIReady and the click handlers read it from the member. The id is stored
    // further down, so that a later opening without another target starts on this album.
    if (!info || !info->Album) return;
    currentAlbumItemInfo = info;
    const Models::Album& album = *info->Album;
    if (ControlReziAlbumInfo) ControlReziAlbumInfo->SetUIWithAlbum(album);
    if (ControlReziAlbumLampReward && ControlReziAlbumLampReward->IsOpen()) ControlReziAlbumLampReward->SetLampReward(album);
    LoomTaskExtension::Run(DialogueAsync(album.AlbumKey), VodiVoza::LoomTaskLevel::LEVEL_0);
    UserConfigs::AlbumListTargetID.SetValue(album.AlbumID);
    // An open ranking follows the selection, but only for an album GetUserAlbum finds an entry
    // for; otherwise it is hidden.
    if (ControlReziAlbumRanking && ControlReziAlbumRanking->IsRankingOpen) {
        if (ReziAlbumHelper::GetUserAlbum(album)) LoomTaskExtension::Run(ControlReziAlbumRanking->SetupAsync(album), VodiVoza::LoomTaskLevel::LEVEL_0);
        else ControlReziAlbumRanking->HideRanking();
    }
    SetUIReady();
    StopPreview();
}

engine::Task<void> SceneReziAlbum::DialogueAsync(std::string albumKey) {
    engine::Ref<UI::ControlReziAlbumCharacterDialogue> dialogue = ControlReziAlbumCharacterDialogue;
    if (!dialogue) co_return;
    dialogue->SetReziAlbumScriptItem(albumKey, "albumlist");
    const std::string key = dialogue->CharacterKey();
    // Character and background load side by side, and each raises this counter when it ends; the
    // line starts to scroll once the count reaches 2. The counter is shared because a callback may
    // come after this coroutine has gone. The wait also ends if the control disappears, as its
    // callbacks might then never come.
    auto ended = std::make_shared<int32_t>(0);
    LoomTaskExtension::Run(dialogue->SetCharacter(key, true, [ended] { ++*ended; }), VodiVoza::LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(dialogue->SetBackground(key, [ended] { ++*ended; }), VodiVoza::LoomTaskLevel::LEVEL_0);
    auto both = engine::WaitUntil([ended, dialogue] { return *ended >= 2 || !dialogue; });
    co_await both;
    if (dialogue) dialogue->ShowAutoScrollDialogue();
}

int32_t SceneReziAlbum::SelectedAlbumID() const {
    // 0 stands for no selection, and the refresh methods pass it on as the list target in that
    // case.
    return currentAlbumItemInfo && currentAlbumItemInfo->Album ? currentAlbumItemInfo->Album->AlbumID : 0;
}

void SceneReziAlbum::RefreshScroll(int32_t targetID) {
    if (ControlReziAlbumListScrollView) ControlReziAlbumListScrollView->SetScrollToList(targetID);
}

void SceneReziAlbum::RefreshScrollToIndex(int32_t index, bool) {
    if (ControlReziAlbumListScrollView) ControlReziAlbumListScrollView->RefreshScroll(index);
}

void SceneReziAlbum::OnClickAlbumItem(ControlReziAlbumItem& item) {
    // A tap on the selected album counts as Ready, while another album is first scrolled to. The
    // test against 0 keeps an item with id 0 from matching an empty selection.
    if (item.Album && item.Album->AlbumID == SelectedAlbumID() && SelectedAlbumID() != 0) {
        OnClickReady();
        return;
    }
    LoomTaskExtension::Run(ScrollToRowAsync(item.Index), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneReziAlbum::ScrollToRowAsync(int32_t index) {
    engine::Ref<SceneReziAlbum> self(*this);
    if (!ControlReziAlbumListScrollView) co_return;
    SetBlock(true);
    auto scroll = ControlReziAlbumListScrollView->SetScrollToIndex(index);
    co_await scroll;
    if (self) SetBlock(false);
}

// ---- Ready ----

void SceneReziAlbum::OnClickReady() {
    if (!currentAlbumItemInfo || !currentAlbumItemInfo->Album) {
        Log::Error(kNoAlbumSelected);
        return;
    }
    LoomTaskExtension::Run(ReadyAsync(currentAlbumItemInfo), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// The checks run in the order open condition, balance, chart ownership. The first one that fails
// takes over, so a locked album does not lead to the shortage popup. Only the ownership step can
// still go on to the play options, from within MapNotOwnAsync.
engine::Task<void> SceneReziAlbum::ReadyAsync(std::shared_ptr<ControlReziAlbumItemInfo> info) {
    engine::Ref<SceneReziAlbum> self(*this);
    const Models::Album album = *info->Album;
    if (!ReziAlbumHelper::IsCanPlay(album)) {
        auto walk = ReziAlbumHelper::CheckAlbumOpenCondition(album, [self] {
            if (self) LoomTaskExtension::Run(self->RefreshAfterOpenConditionAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
        });
        co_await walk;
        co_return;
    }
    const std::shared_ptr<User> user = Global::User();
    const int64_t held = user ? user->GetItemAmount(album.PlayMoneyKey) : 0;
    // Holding the exact price is enough: 50 held against 50 goes on, 49 does not. GameStart
    // repeats the check when Play is pressed, since the balance can change while the popup is
    // open.
    if (held < ReziAlbumHelper::GetReadyPrice(album)) {
        auto itemLess = PopupManager::ShowItemLessPopup(album.PlayMoneyKey);
        co_await itemLess;
        co_return;
    }
    if (ReziAlbumHelper::IsAlbumMapNotOwn(album)) {
        co_await MapNotOwnAsync(info);
        co_return;
    }
    SceneManager::PlaySfx("sfx/sfx_prof_card_IBT");
    co_await PlayOptionAsync(info);
}

engine::Task<void> SceneReziAlbum::MapNotOwnAsync(std::shared_ptr<ControlReziAlbumItemInfo> info) {
    engine::Ref<SceneReziAlbum> self(*this);
    SceneManager::PlaySfx("sfx/sfx_popup_misc");
    auto popup = PopupManager::ShowPopupAsync<PopupAlbumMapNotOwn>(PopupAlbumMapNotOwnArgs(*info->Album), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (!self || !popup.Popup()) co_return;
    // Both answers are copied before anything else is awaited. They are independent: the popup may
    // ask for a refresh, a play, both or neither.
    const bool refresh = popup.Popup()->IsRefresh;
    const bool play = popup.Popup()->IsPlay;
    if (refresh) RefreshScroll(SelectedAlbumID());
    if (play) co_await PlayOptionAsync(info);
}

engine::Task<void> SceneReziAlbum::PlayOptionAsync(std::shared_ptr<ControlReziAlbumItemInfo> info) {
    engine::Ref<SceneReziAlbum> self(*this);
    StopPreview();
    FadeOut();
    SceneManager::PlaySfx("sfx/sfx_playoption_in");
    auto lunatic = [self] {
        if (self) self->PopupLunaticAction();
    };
    // The scene passes itself as host, so closing the popup without a play brings the panels back.
    // The lunatic callback lets a press inside the popup reach the scene's flag and the stored
    // setting.
    auto popup = PopupManager::ShowPopupAsync<PopupReziAlbumPlayOption>(PopupReziAlbumPlayOptionArgs(*info->Album, this, lunatic), false,
                                                                      IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

// Passing an open condition may change what the server reports, so the albums are fetched again
// and the list is redrawn around the same selection. A failed fetch leads to the lobby, as it does
// during the opening, but with the back sound.
engine::Task<void> SceneReziAlbum::RefreshAfterOpenConditionAsync() {
    engine::Ref<SceneReziAlbum> self(*this);
    SetBlock(true);
    bool succeeded = false;
    co_await UpdateUserAlbumAsync(&succeeded);
    if (!self) co_return;
    SetBlock(false);
    if (succeeded) RefreshScroll(SelectedAlbumID());
    else ToLobby(true);
}

// ---- Switches and popups ----

void SceneReziAlbum::PlayKindBGM() {
    // Stopping a running preview also resumes the background music, so the new track does not
    // start under an old pause.
    StopPreview();
    SceneManager::PlayBGM(isAlbumModeChallenge ? "bgm/rezi_album_challenge" : "bgm/rezi_album_general");
}

void SceneReziAlbum::OnClickChangeAlbumMode() {
    SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    isAlbumModeChallenge = !isAlbumModeChallenge;
    UserConfigs::AlbumShowChallengeMode.SetValue(isAlbumModeChallenge);
    PlayKindBGM();
    SetUI();
    SetUIAlbumMode();
    // The selected album is of the other kind now, so the list gets target 0 instead of its id,
    // unlike the filter and sort refreshes, which keep the selection.
    RefreshScroll(0);
}

void SceneReziAlbum::OnChangeFingerMode() {
    SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    // This mode has no member copy here; the setting itself is toggled and written back before the
    // control and the list are refreshed.
    const bool thumb = !UserConfigs::AlbumShowThumbMode.Value();
    UserConfigs::AlbumShowThumbMode.SetValue(thumb);
    if (ControlReziAlbumAquaLevel) {
        ControlReziAlbumAquaLevel->SetFingerMode(thumb);
        ControlReziAlbumAquaLevel->SetUI(thumb);
    }
    RefreshScroll(0);
}

void SceneReziAlbum::OnClickFilter() { LoomTaskExtension::Run(FilterAsync(), VodiVoza::LoomTaskLevel::LEVEL_0); }

engine::Task<void> SceneReziAlbum::FilterAsync() {
    engine::Ref<SceneReziAlbum> self(*this);
    SceneManager::PlaySfx("sfx/sfx_open");
    auto popup = PopupManager::ShowPopupAsync<PopupReziAlbumItemFilter>(PopupReziAlbumItemFilterArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    // A popup closed without a change leaves the list and its position untouched.
    if (!self || !popup.Popup() || !popup.Popup()->IsChanged) co_return;
    SetUI();
    RefreshScroll(SelectedAlbumID());
}

void SceneReziAlbum::OnClickSort() { LoomTaskExtension::Run(SortAsync(), VodiVoza::LoomTaskLevel::LEVEL_0); }

engine::Task<void> SceneReziAlbum::SortAsync() {
    engine::Ref<SceneReziAlbum> self(*this);
    SceneManager::PlaySfx("sfx/sfx_open");
    auto popup = PopupManager::ShowPopupAsync<PopupReziAlbumItemSort>(PopupReziAlbumItemSortArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (!self || !popup.Popup() || !popup.Popup()->IsChanged) co_return;
    // The sort popup leaves its choice in the settings. It must be copied into the members before
    // SetUI, which builds the sort label from them.
    currentAlbumOrderType = static_cast<ReziAlbumOrderType>(UserConfigs::AlbumSortOrderType.Value());
    isSortUpper = UserConfigs::AlbumSortOrderUpper.Value();
    SetUI();
    RefreshScroll(SelectedAlbumID());
}

void SceneReziAlbum::OnClickLunatic() {
    isAlbumLunaticMode = !isAlbumLunaticMode;
    UserConfigs::AlbumLunaticMode.SetValue(isAlbumLunaticMode);
    LoomTaskExtension::Run(LunaticAsync(isAlbumLunaticMode), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Called by the play-option popup before it flips its own flag. Unlike OnClickLunatic it leaves
// the scene's touch block alone, since the popup blocks touches itself while its icon plays.
void SceneReziAlbum::PopupLunaticAction() {
    isAlbumLunaticMode = !isAlbumLunaticMode;
    UserConfigs::AlbumLunaticMode.SetValue(isAlbumLunaticMode);
    LoomTaskExtension::Run(LunaticAnimation(isAlbumLunaticMode), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneReziAlbum::LunaticAsync(bool on) {
    engine::Ref<SceneReziAlbum> self(*this);
    SetBlock(true);
    co_await LunaticAnimation(on);
    if (self) SetBlock(false);
}

engine::Task<void> SceneReziAlbum::LunaticAnimation(bool on) {
    SceneManager::PlaySfx(on ? "sfx/sfx_lunatic_on" : "sfx/sfx_lunatic_off");
    if (AnimationControllerLunaticIcon) MultiTask::AddTask(AnimationControllerLunaticIcon->ForcePlay(1.0f, std::string(LunaticIconClip(on)), true, nullptr));
    if (ControlReziAlbumBackground)
        MultiTask::AddTask(on ? ControlReziAlbumBackground->AnimationLunaticOn() : ControlReziAlbumBackground->AnimationLunaticOff());
    co_await MultiTask::RunMultiTask();
}

void SceneReziAlbum::OnClickRanking() {
    SceneManager::PlaySfx("sfx/sfx_button_select");
    if (ControlReziAlbumRanking && currentAlbumItemInfo && currentAlbumItemInfo->Album)
        LoomTaskExtension::Run(ControlReziAlbumRanking->SetupAsync(*currentAlbumItemInfo->Album), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void SceneReziAlbum::OnClickLampReward() {
    if (!ControlReziAlbumLampReward) return;
    if (ControlReziAlbumLampReward->IsOpen()) {
        ControlReziAlbumLampReward->CloseRewardList();
        return;
    }
    ControlReziAlbumLampReward->OpenRewardList();
    // The album comes from the list's main item, not from currentAlbumItemInfo; with no main item
    // the reward list opens without being given an album.
    const ControlReziAlbumItem* main = ControlReziAlbumListScrollView ? ControlReziAlbumListScrollView->MainControlReziAlbumItem.Get() : nullptr;
    if (main && main->Album) ControlReziAlbumLampReward->SetLampReward(*main->Album);
}

// ---- Previews ----

void SceneReziAlbum::OnClickMapPreview(ControlReziAlbumMapItem& item) {
    // A second tap on the playing chart stops it. The playing check is needed as well as the
    // MapID, because currentSelectAlbumItem keeps its row when a preview ends without StopPreview.
    if (SceneManager::IsPreviewPlaying() && currentSelectAlbumItem && currentSelectAlbumItem->MapID() == item.MapID()) {
        StopPreview();
        return;
    }
    LoomTaskExtension::Run(PreviewAsync(engine::Ref<ControlReziAlbumMapItem>(item)), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneReziAlbum::PreviewAsync(engine::Ref<ControlReziAlbumMapItem> item) {
    engine::Ref<SceneReziAlbum> self(*this);
    SetBlock(true);
    // The audio mark moves in two steps: the former row loses it at once, and the new one gets it
    // only after its audio has loaded. The row may disappear during the load, so it is tested
    // again, and the block is lifted even then.
    if (currentSelectAlbumItem) currentSelectAlbumItem->SetUIAudioState(false);
    currentSelectAlbumItem = item;
    if (item) {
        auto load = item->LoadAudio();
        co_await load;
    }
    if (!self) co_return;
    if (item) item->SetUIAudioState(true);
    SetBlock(false);
}

void SceneReziAlbum::StopPreview() {
    // Without a running preview nothing changes, so callers need not check first; the background
    // music is not resumed in that case either.
    if (!SceneManager::IsPreviewPlaying()) return;
    if (currentSelectAlbumItem) currentSelectAlbumItem->SetUIAudioState(false);
    currentSelectAlbumItem = engine::Ref<ControlReziAlbumMapItem>();
    SceneManager::SetPreviewPause(true);
    SceneManager::SetBgmPause(false);
}

// ---- Leaving ----

void SceneReziAlbum::OnClickBack() { ToLobby(true); }

void SceneReziAlbum::ToLobby(bool withSound) {
    if (withSound) SceneManager::PlaySfx("sfx/sfx_button_back");
    SceneManager::SceneTo<SceneLobby>(nullptr, SceneLoadingType::NONE, true);
}

void SceneReziAlbum::SetBlock(bool on) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(on);
}

}  // namespace Tonvale::UI
