/*
 * Lists the charts a player still has to obtain, and rebuilds that list after each purchase made
 * from it. Setup stores the album and starts RefreshUI, which lets the rows load together and then
 * asks them which stayed relevant. A press on a row runs ShowPackDetail, whose result callback
 * fetches the user's album data again and either refreshes the rows or closes the popup. The
 * outcome is left in IsRefresh and IsPlay, so these are set before Close is called.
 */
#include "features/album/list/PopupAlbumMapNotOwn.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/LayoutGroup.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/list/ControlReziAlbumMapNotOwnItem.h"
#include "features/album/scene/PopupUnlockAlbum.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/album/ApiGetUserAlbum.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace Tonvale::UI {

using Helper::ReziAlbumHelper;

void PopupAlbumMapNotOwn::Awake() {
    if (ButtonPlay)
        AddSubscription(ButtonPlay->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            IsPlay = true;
            Close();
        }));
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_prof_card_IBT");
            Close();
        }));
}

engine::Task<void> PopupAlbumMapNotOwn::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAlbumMapNotOwn>> popupArgs) {
    const auto* args = dynamic_cast<const PopupAlbumMapNotOwnArgs*>(popupArgs.get());
    if (args) album = args->Album;
    VodiVoza::LoomTaskExtension::Run(RefreshUI(), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_return;
}

// One row uses a fixed margin; otherwise the space left in the view is split in two. Two rows take
// 2 * 160 + 30 = 350 units, so each margin is (940 - 350) / 2 = 295. Five take 920 and leave 10.
// Six take 1110, more than the view, so the margin is 0 and the rows scroll from the edge.
int32_t PopupAlbumMapNotOwn::GetItemMargin(int32_t count) {
    if (count <= 0) return 0;
    if (count == 1) return SingleItemMargin;
    const int32_t width = count * ItemWidth + (count - 1) * Spacing;
    return width < ViewWidth ? (ViewWidth - width) / 2 : 0;
}

engine::Task<void> PopupAlbumMapNotOwn::RefreshUI() {
    // Held across the awaits below, so that the code can tell whether the popup still exists
    // before touching its members.
    engine::Ref<PopupAlbumMapNotOwn> self = this;
    if (!album) co_return;
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    for (std::size_t i = 0; i < ControlReziAlbumMapNotOwnItemList.size(); ++i) {
        const engine::Ref<ControlReziAlbumMapNotOwnItem>& row = ControlReziAlbumMapNotOwnItemList[i];
        if (!row) continue;
        // MapCount and the length of MapIDList are both checked, because the index must be valid
        // for the list whatever the count says. Rows past either limit are switched off.
        if (static_cast<int32_t>(i) < album->MapCount && i < album->MapIDList.size())
            VodiVoza::MultiTask::AddTask(row->SetupAsync(album->MapIDList[i], [this](const Models::Pack& pack) { ShowPackDetail(pack); }));
        else
            row->GetGameObject().SetActive(false);
    }
    // IsItemOpen can be relied on only after this wait, since the row setups queued above are what
    // decide it.
    co_await VodiVoza::MultiTask::RunMultiTask();
    if (!self) co_return;
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    int32_t shown = 0;
    for (const engine::Ref<ControlReziAlbumMapNotOwnItem>& row : ControlReziAlbumMapNotOwnItemList) {
        if (!row || !row->IsItemOpen()) continue;
        row->GetGameObject().SetActive(true);
        ++shown;
    }
    // With no row left there is nothing to offer, so the popup closes itself and marks the album
    // as needing a refresh.
    if (shown == 0) {
        IsRefresh = true;
        Close();
        co_return;
    }
    if (LayoutItems) {
        const auto margin = static_cast<float>(GetItemMargin(shown));
        LayoutItems->padding.left = margin;
        LayoutItems->padding.right = margin;
        LayoutItems->SetDirty();
    }
    if (TextDescription)
        TextDescription->SetText(L::Get("popup.albummapnotown.discount", engine::Format("{0}%", ReziAlbumHelper::GetDiscountPercentageString(*album))));
    if (TextDescription2) {
        const auto user = Global::User();
        const Models::Item* money = user ? user->ItemOfKey(album->PlayMoneyKey) : nullptr;
        // With a ready price of 500 and a minimum price of 350, the text names a saving of 150.
        const int32_t saving = ReziAlbumHelper::GetReadyPrice(*album) - album->MinPrice;
        TextDescription2->SetText(L::Get("popup.albummapnotown.discountcount", money ? money->Name() : std::string(), saving));
    }
}

void PopupAlbumMapNotOwn::ShowPackDetail(const Models::Pack& pack) {
    const auto user = Global::User();
    // The pack's item key is optional, and the lookup may find no item; in both cases the press
    // does nothing.
    const Models::Item* item = user && pack.PackItemKey ? user->ItemOfKey(*pack.PackItemKey) : nullptr;
    if (!item) return;
    engine::Ref<PopupAlbumMapNotOwn> self = this;
    // The callback holds a Ref instead of a bare this, because the popup may be closed before the
    // purchase flow reports back.
    VodiVoza::LoomTaskExtension::Run(ItemHelper::ObtainCategoryAskAndResult(*item, [self] {
        if (self) self->RefreshAfterPurchased();
    }), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void PopupAlbumMapNotOwn::RefreshAfterPurchased() {
    VodiVoza::LoomTaskExtension::Run(UpdateUserAlbumAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupAlbumMapNotOwn::UpdateUserAlbumAsync() {
    engine::Ref<PopupAlbumMapNotOwn> self = this;
    const auto user = Global::User();
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    Api::ApiGetUserAlbum request(user ? user->Token : std::string(), true);
    co_await request.Send();
    if (!self) co_return;
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    if (!request.Response || !request.Response->IsSucceed) {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(request.Response ? request.Response->Message : std::string()), true,
                                                              VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        if (!self) co_return;
    }
    IsRefresh = true;
    // A newly unlocked album is announced first, and the popup then closes instead of redrawing
    // its rows.
    if (request.IsNewAlbumUpdate) {
        auto unlock = PopupManager::ShowPopupAsync<PopupUnlockAlbum>(PopupUnlockAlbumArgs(ReziAlbumHelper::GetUnlockAlbumIDListAndClear()), true,
                                                                     VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await unlock;
        if (self) Close();
        co_return;
    }
    co_await RefreshUI();
}

}  // namespace Tonvale::UI
