/*
 * Shows one chart for sale and buys it on a click. SetupAsync stores the chart id, RefreshUI draws
 * title, price and ownership from the user and the metadata, and the cover follows. PurchaseAsync
 * checks ownership and balance, sends the request, shows the bought item in a popup and calls
 * RefreshUI again, which swaps the button for the owned mark.
 */
#include "features/course/darkmoon/ControlDarkMoonRerunItem.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/course/darkmoon/DarkMoonDisplay.h"
#include "features/gacha/PopupReward3.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/course/ApiDarkMoonPurchaseRerunMap.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;

void ControlDarkMoonRerunItem::Awake() {
    if (ButtonPurchase) AddSubscription(ListenTo(*ButtonPurchase, ButtonPurchase->onClick, [this] {
        LoomTaskExtension::Run(PurchaseAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    }));
}

engine::Task<void> ControlDarkMoonRerunItem::SetupAsync(int64_t id) {
    // Set before RefreshUI, which looks up the chart, its badge and its ownership by this id.
    mapID = id;
    RefreshUI();
    engine::Task<void> cover = DarkMoonDisplay::SetCoverAsync(ImageCover, mapID);
    co_await cover;
}

void ControlDarkMoonRerunItem::RefreshUI() {
    const std::shared_ptr<User> user = Global::User();
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (!user || !metaData) return;
    // The title takes two lookups, from the map id to the map and from its track id to the track.
    // If either fails the title is empty, but price and ownership are still drawn.
    const Models::Map* map = FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == mapID; });
    const Models::Track* track =
        map ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == map->TrackID(); }) : nullptr;
    const Models::RewardItem price(metaData->DarkmoonRerunPurchaseCostKey, metaData->DarkmoonRerunPurchaseCostValue);
    if (TextTitle) TextTitle->SetText(track ? track->Title : std::string());
    DarkMoonDisplay::SetDifficultyMark(ControlDifficultyMark.Get(), mapID);
    if (ControlAddressableImageLoader) LoomTaskExtension::Run(ControlAddressableImageLoader->LoadImageFromRewardItem(price));
    if (TextPrice) TextPrice->SetText(std::to_string(price.Value));
    // Button and mark are set from the same value, so just one of them is shown.
    const bool owned = user->GetMapUnlock(mapID);
    if (ButtonPurchase) ButtonPurchase->GetGameObject().SetActive(!owned);
    if (RectPurchased) RectPurchased->SetActive(owned);
}

engine::Task<void> ControlDarkMoonRerunItem::PurchaseAsync() {
    engine::Ref<ControlDarkMoonRerunItem> self(*this);
    const std::shared_ptr<User> user = Global::User();
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    // Ownership is read again here, since the button may still show an earlier state.
    if (!user || !metaData || user->GetMapUnlock(mapID)) co_return;
    const std::string costKey = metaData->DarkmoonRerunPurchaseCostKey;
    const int64_t cost = metaData->DarkmoonRerunPurchaseCostValue;
    // A holding equal to the cost is enough: with a cost of 300, 300 goes on to the request and
    // 299 ends in the alert.
    if (user->GetItemAmount(costKey) < cost) {
        const Models::Item* item = user->ItemOfKey(costKey);
        // The raw key stands in when the user data has no item for the currency.
        const std::string name = item ? item->Name() : costKey;
        engine::Task<void> step = DarkMoonDisplay::AlertAsync(L::Get("popup.notenoughmoney.etc", name));
        co_await step;
        co_return;
    }
    // Copied because SetupAsync can give this component another chart during the wait; the popup
    // must still show the one that was bought.
    const int64_t id = mapID;
    Api::ApiDarkMoonPurchaseRerunMap request(id, user->Token);
    const bool sent = co_await DarkMoonDisplay::SendAsync(request);
    if (!sent) co_return;
    // The user is fetched again, so the lookups below work on the data as it stands after the
    // request. The earlier pointer may refer to an older object.
    const std::shared_ptr<User> after = Global::User();
    const Models::Map* map = after ? FirstOf(after->Maps, [&](const Models::Map& m) { return m.MapID() == id; }) : nullptr;
    const Models::Item* item = map ? after->ItemOfKey(map->MapItemKey()) : nullptr;
    // Stays empty when the map or its item is not found; the popup opens all the same.
    std::vector<Models::RewardItem> line;
    if (item) line.emplace_back(item->Key, 1);
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(line)), false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (self) RefreshUI();
}

}  // namespace Tonvale::UI
