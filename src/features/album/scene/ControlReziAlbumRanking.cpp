/*
 * Fills ranking rows and drives the panel that shows them. SetupAsync fetches four lists for an
 * album, season and legacy, each as a top list and a list around the player, and keeps them, so
 * changing tabs or toggling isMy needs no further request. Those controls flip isShowSeason or
 * isMy and call SetScroll, which points currentRankingList at the matching list and refreshes the
 * scroll view. InfiniteScrollItemInit then fills a reused row from that list through
 * InitItemAsync.
 */
#include "features/album/scene/ControlReziAlbumRanking.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/social/PopupOtherUserProfile.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/album/ApiGetAlbumRanking.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

std::string OwnNickName() {
    const std::shared_ptr<User> user = Global::User();
    return user ? user->NickName : std::string();
}

}  // namespace

// ---- Row ----

void ControlReziAlbumRankingItem::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
        if (!Ranking) return;
        const int64_t userID = Ranking->UserID;
        // The ID is passed as a parameter, which the coroutine copies into its own frame. A
        // captured value would live in the lambda object, which is gone once this handler returns.
        auto open = [](int64_t id) -> engine::Task<void> {
            auto profile = PopupManager::ShowPopupAsync<PopupOtherUserProfile>(PopupOtherUserProfileArgs(id), true, IndicatorFlags::DO_NOT_OVERRIDE);
            co_await profile;
        };
        LoomTaskExtension::Run(open(userID), VodiVoza::LoomTaskLevel::LEVEL_0);
    }));
}

std::string ControlReziAlbumRankingItem::RankText(int32_t index, bool isMy, int32_t startIndex) {
    // With isMy, startIndex 9995 and index 5 give rank 10001, past MaxRank, so the row shows a
    // dash. A top list shows its number however large.
    const int32_t rank = RankOf(index, isMy, startIndex);
    if (isMy && rank > MaxRank) return "-";
    return std::to_string(rank);
}

// Rows are reused for different entries, so the visuals are set in both directions: a row that
// leaves the top three or stops being the player's must lose the old sprite, colour, bold face and
// particles.
engine::Task<void> ControlReziAlbumRankingItem::InitItemAsync(Models::AlbumRanking info, int32_t rowIndex, bool isMy, int32_t startIndex) {
    index = rowIndex;
    IsMyRank = isMy;
    Ranking = info;
    const int32_t rank = RankOf(rowIndex, isMy, startIndex);
    if (TextRank) TextRank->SetText(RankText(rowIndex, isMy, startIndex));
    if (ControlUserProfile) ControlUserProfile->SetNickname(info.NickName);
    if (TextScore) TextScore->SetText(engine::Format("{0:#,###}", info.TotalScore));
    // Matched by nickname rather than by kind of list, so the player's row also glows in a top
    // list.
    isMyItem = info.NickName == OwnNickName();
    if (ParticleMy) {
        if (isMyItem && !ParticleMy->IsPlaying()) ParticleMy->Play();
        else if (!isMyItem && ParticleMy->IsPlaying()) ParticleMy->Stop();
    }
    if (ControlUserProfile) {
        LoomTaskExtension::Run(ControlUserProfile->LoadIcon(info.IconKey, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(ControlUserProfile->LoadBorder(info.IconBorderKey, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    const std::shared_ptr<engine::Sprite>* podium[] = {&SpriteRank1, &SpriteRank2, &SpriteRank3};
    const engine::Color colours[] = {ColorRank1, ColorRank2, ColorRank3};
    // The styling follows the rank, not the row. In a "my" list with startIndex 41, row 0 is rank
    // 42 and stays plain; rank 2 picks entry 1 of both arrays.
    const bool top3 = rank >= 1 && rank <= 3;
    if (ImageBG) ImageBG->SetSprite(top3 ? *podium[rank - 1] : SpriteRankDefalut);
    if (TextRank) {
        TextRank->color = top3 ? colours[rank - 1] : engine::Color::White();
        TextRank->fontStyle = top3 ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    }
    co_return;
}

// ---- Panel ----

void ControlReziAlbumRanking::Awake() {
    isShowSeason = true;
    isMy = false;
    if (RectRanking) RectRanking->SetActive(false);
    const auto bind = [this](CButton* button, std::function<void()> action) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
    };
    bind(ButtonSeason.Get(), [this] { OnClickButtonSeason(); });
    bind(ButtonLegacy.Get(), [this] { OnClickButtonLegacy(); });
    bind(ButtonMy.Get(), [this] { OnClickButtonMy(); });
    bind(ButtonClose.Get(), [this] { HideRanking(); });
    bind(ButtonRefresh.Get(), [this] {
        if (currentAlbum) LoomTaskExtension::Run(SetupAsync(*currentAlbum), VodiVoza::LoomTaskLevel::LEVEL_0);
    });
}

engine::Task<void> ControlReziAlbumRanking::SetupAsync(Models::Album album) {
    engine::Ref<ControlReziAlbumRanking> self(*this);
    // The scroll view is initialised once per panel; its rows then take the scroll view's width
    // and keep their own height.
    if (!isInitializeScroll && ScrollViewRanking && RankingItemTemplate) {
        ScrollViewRanking->InitScroll<ControlReziAlbumRankingItem>(this, *RankingItemTemplate, RankingItemList, 0);
        isInitializeScroll = true;
        if (auto* content = engine::RectTransformOf(ScrollViewRanking->GetGameObject()))
            for (auto& row : RankingItemList)
                if (auto* rect = row ? engine::RectTransformOf(row->GetGameObject()) : nullptr)
                    rect->SetSizeDelta({content->SizeDelta().x, rect->SizeDelta().y});
    }
    if (currentAlbum && currentAlbum->AlbumID == album.AlbumID) {
        IsRankingOpen = true;
        if (RectRanking) RectRanking->SetActive(true);
        SetScroll();
        co_return;
    }
    currentAlbum = album;
    const std::shared_ptr<User> user = Global::User();
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiGetAlbumRanking request(album.AlbumID, user ? user->Token : std::string());
    co_await request.Send();
    // Loading is cleared before the self check, so the indicator goes away even if the panel was
    // destroyed during the request. Members may be touched only after that check.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response || !request.Response->IsSucceed) {
        IsRankingOpen = false;
        if (RectRanking) RectRanking->SetActive(false);
        // Forgetting the album makes the next SetupAsync for it send a request, instead of
        // reopening on lists that may belong to an earlier album.
        currentAlbum.reset();
        const std::string message = request.Response ? request.Response->Message : std::string();
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(message), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        co_return;
    }
    IsRankingOpen = true;
    if (RectRanking) RectRanking->SetActive(true);
    // currentRankingList points at the member vectors themselves, so replacing their contents
    // leaves it valid.
    topRankingSeason = std::move(request.TopSeasonRankings);
    myRankingSeason = std::move(request.MySeasonRankings);
    topRankingLegacy = std::move(request.TopLegacyRankings);
    myRankingLegacy = std::move(request.MyLegacyRankings);
    startIndexLegacy = request.StartIndexLegacy;
    myRankingIndexLegacy = request.MyLegacyRankingIndex;
    startIndexSeason = request.StartIndexSeason;
    myRankingIndexSeason = request.MySeasonRankingIndex;
    SetScroll();
}

// Searches the list currentRankingList points at, so SetScroll must choose that list first. A top
// list rests on row 0; a search that doesn't find the player's nickname gives -1.
int32_t ControlReziAlbumRanking::TargetRow() const {
    if (!isMy || MyRankingIndex() < -1) return 0;
    const std::string own = OwnNickName();
    for (std::size_t i = 0; i < currentRankingList->size(); ++i)
        if ((*currentRankingList)[i].NickName == own) return static_cast<int32_t>(i);
    return -1;
}

void ControlReziAlbumRanking::SetScroll() {
    if (RectActiveSeason) RectActiveSeason->SetActive(isShowSeason);
    if (RectActiveLegacy) RectActiveLegacy->SetActive(!isShowSeason);
    if (ImageTopBG) ImageTopBG->SetEnabled(!isMy);
    if (ImageMyBG) ImageMyBG->SetEnabled(isMy);
    currentRankingList = isShowSeason ? (isMy ? &myRankingSeason : &topRankingSeason) : (isMy ? &myRankingLegacy : &topRankingLegacy);
    const int32_t target = TargetRow();
    if (!ScrollViewRanking) return;
    // The row count is renewed before the scroll position, since target is an index into the newly
    // chosen list.
    ScrollViewRanking->RefreshScroll(static_cast<int32_t>(currentRankingList->size()), 0);
    LoomTaskExtension::Run(ScrollViewRanking->SetScrollIndexAsync(target, false, 0.0f), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlReziAlbumRanking::InfiniteScrollItemInit(int32_t rowIndex) {
    // Row and slot are different numbers: the row indexes the full list, the slot the reused item
    // that shows it, so each is checked against its own vector.
    if (!ScrollViewRanking || rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= currentRankingList->size()) return;
    const int32_t slot = ScrollViewRanking->GetItemIndex(rowIndex);
    if (slot < 0 || static_cast<std::size_t>(slot) >= RankingItemList.size() || !RankingItemList[static_cast<std::size_t>(slot)]) return;
    auto& item = RankingItemList[static_cast<std::size_t>(slot)];
    item->StartTask(item->InitItemAsync((*currentRankingList)[static_cast<std::size_t>(rowIndex)], rowIndex, isMy, StartIndex()));
}

void ControlReziAlbumRanking::OnClickButtonSeason() {
    SceneManager::PlaySfx("sfx/sfx_tab");
    // Pressing the current tab still plays the sound but leaves the scroll position alone.
    if (isShowSeason) return;
    isShowSeason = true;
    SetScroll();
}

void ControlReziAlbumRanking::OnClickButtonLegacy() {
    SceneManager::PlaySfx("sfx/sfx_tab");
    if (!isShowSeason) return;
    isShowSeason = false;
    SetScroll();
}

void ControlReziAlbumRanking::OnClickButtonMy() {
    SceneManager::PlaySfx("sfx/sfx_button_alter");
    isMy = !isMy;
    SetScroll();
}

// currentAlbum and the four lists stay in place, which is what lets SetupAsync reopen the same
// album from memory.
void ControlReziAlbumRanking::HideRanking() {
    SceneManager::PlaySfx("sfx/sfx_button_unsel");
    IsRankingOpen = false;
    if (RectRanking) RectRanking->SetActive(false);
}

}  // namespace Tonvale::UI
