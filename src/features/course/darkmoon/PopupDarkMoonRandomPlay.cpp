/*
 * Lets the player pick a difficulty mode, draws a random dark-moon chart for it and pays for the
 * draw. InitUI fills the texts and wires the buttons, a mode button leads to OnClickSelectMode,
 * and that starts RandomPlayAsync once the cost and the chart are settled. The outcome is left in
 * Result and ResultMapID for whoever opened the popup: a paid draw closes with true, the close
 * buttons with false, and a failed request leaves the popup open.
 */
#include "features/course/darkmoon/PopupDarkMoonRandomPlay.h"

#include "engine/core/GameObject.h"
#include "features/course/DarkMoonHelper.h"
#include "features/course/darkmoon/DarkMoonDisplay.h"
#include "features/songs/PlayListHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/items/Item.h"
#include "net/MetaData.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/course/ApiDarkMoonRandomPlay.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::DarkMoonHelper;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// The name of the catalogue item of the key; the key itself when the catalogue lacks it.
std::string ItemName(const User& user, const std::string& key) {
    const Models::Item* item = user.ItemOfKey(key);
    return item ? item->Name() : key;
}

// Stops at the first released chart of the mode that the player can play. It takes no account of
// the finger mode, so a mode that passes here may still yield no chart in the draw.
bool HasPlayableChartOfMode(const User& user, int32_t mode) {
    if (!user.Maps) return false;
    for (const Models::Map& map : *user.Maps)
        if (map.IsRelease() && map.Mode() == mode && PlayListHelper::IsMapCanPlay(map.MapID())) return true;
    return false;
}

}  // namespace

void PopupDarkMoonRandomPlay::Awake() {
    IndicatorFlags(IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
}

engine::Task<void> PopupDarkMoonRandomPlay::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDarkMoonRandomPlay>> popupArgs) {
    SceneManager::PlaySfx("sfx/sfx_open");
    // Arguments of another type, or none, leave isThumb at its former value. It has to be set
    // before InitUI, which picks the chip by it.
    if (const auto* args = dynamic_cast<const PopupDarkMoonRandomPlayArgs*>(popupArgs.get())) isThumb = args->IsThumb;
    InitUI();
    co_return;
}

void PopupDarkMoonRandomPlay::InitUI() {
    const std::shared_ptr<User> user = Global::User();
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (!user || !metaData) return;
    if (TextDescription)
        TextDescription->SetText(L::Get("popup.darkmoonrandomplay.description", ItemName(*user, metaData->DarkMoonRandomPlayCostKey),
                                        metaData->DarkMoonRandomPlayCostValue));
    // The button in the panel and the one behind it close the popup in the same way.
    for (CButton* button : {ButtonClose.Get(), ButtonCloseBG.Get()})
        if (button) AddSubscription(ListenTo(*button, button->onClick, [this] { ClosePopup(); }));
    if (RectThumb) RectThumb->SetActive(isThumb);
    if (RectMulti) RectMulti->SetActive(!isThumb);
    for (std::size_t i = 0; i < ButtonModeList.size(); ++i) {
        CButton* button = ButtonModeList[i].Get();
        if (!button) continue;
        // A copy for the lambda, which runs long after the loop has ended.
        const auto mode = static_cast<int32_t>(i);
        AddSubscription(ListenTo(*button, button->onClick, [this, mode] { OnClickSelectMode(mode); }));
        // Modes without a playable chart stay visible but cannot be chosen.
        button->SetInteractable(HasPlayableChartOfMode(*user, mode));
    }
    AddMultiPurposeItem(metaData->DarkMoonRandomPlayCostKey, false, engine::DateTime());
}

void PopupDarkMoonRandomPlay::ClosePopup() {
    SceneManager::PlaySfx("sfx/sfx_close");
    Result = false;
    Close();
}

void PopupDarkMoonRandomPlay::OnClickSelectMode(int32_t mode) {
    const std::shared_ptr<User> user = Global::User();
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (!user || !metaData) return;
    // An amount equal to the cost is enough. This test and the next come before the request, so a
    // draw that cannot succeed is not sent.
    if (user->GetItemAmount(metaData->DarkMoonRandomPlayCostKey) < metaData->DarkMoonRandomPlayCostValue) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.dirodivo.less", ItemName(*user, metaData->DarkMoonRandomPlayCostKey))),
                                            true, IndicatorFlags::DO_NOT_OVERRIDE);
        return;
    }
    const int64_t mapID = DarkMoonHelper::GetRandomDarkMoonMapID(isThumb, mode);
    // 0 means that no chart fits the finger mode and the difficulty; the popup stays open for
    // another choice.
    if (mapID == 0) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("popup.darkmoon.nonedifficulty")), true, IndicatorFlags::DO_NOT_OVERRIDE);
        return;
    }
    // Kept before the request goes out, so that it is ready when a success closes the popup.
    ResultMapID = mapID;
    StartTask(RandomPlayAsync());
}

engine::Task<void> PopupDarkMoonRandomPlay::RandomPlayAsync() {
    // The popup may be destroyed while the request is under way; this reference tells whether it
    // still exists.
    engine::Ref<PopupDarkMoonRandomPlay> self(*this);
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    SceneManager::PlaySfx("sfx/sfx_close_po_y");
    SceneManager::SetLoading(true, LoadingType::BASIC);
    Api::ApiDarkMoonRandomPlay request(user->Token);
    co_await request.Send();
    SceneManager::SetLoading(false, LoadingType::BASIC);
    // Tested after the indicator is switched off, so that it does not stay on when the popup has
    // gone. From here on members are used.
    if (!self) co_return;
    if (request.Response->IsSucceed) {
        Result = true;
        Close();
        co_return;
    }
    // Takes back the chart chosen before the request, as the draw was not confirmed.
    ResultMapID = 0;
    // The server may have drawn and charged all the same: the holdings and the dark moons are read again.
    co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::DARK_MOON);
}

}  // namespace Tonvale::UI
