/*
 * Names a track in a popup and leads the player to a way of obtaining it. SetupAsync stores the
 * track's id and fills in the text; a press on yes looks the track up again by that id and, from
 * its pack's category, opens either the shop or an item's obtain flow. Awake subscribes only to
 * buttons that are already set, so the builder at the end has to assign them first.
 */
#include "play/result/PopupAdPlayResultStore.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/shop/PopupShopManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/PackCategory.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void PopupAdPlayResultStore::Awake() {
    if (ButtonYes) AddSubscription(ListenTo(*ButtonYes, ButtonYes->onClick, [this] { OnClickYes(); }));
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { ClosePopup(); }));
}

engine::Task<void> PopupAdPlayResultStore::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAdPlayResultStore>> popupArgs) {
    const auto* args = dynamic_cast<const PopupAdPlayResultStoreArgs*>(popupArgs.get());
    // Null arguments, or arguments of another type, leave the id and the text as they were.
    if (!args) co_return;
    trackID = args->TrackID;
    const std::shared_ptr<User> user = Global::User();
    const Models::Track* track = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    if (TextContent) TextContent->SetText(L::Get("popup.missionstorenotice.track", track ? track->Title : std::string()));
}

void PopupAdPlayResultStore::OnClickYes() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_shop_toggle");
    StartTask(ShowProductPack());
}

engine::Task<void> PopupAdPlayResultStore::ShowProductPack() {
    // Holding the shared pointer keeps the User alive across the waits below, while track, pack
    // and item are used as raw pointers.
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    const Models::Track* track = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; });
    if (!track) co_return;
    const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track->PackID; });
    // A failed lookup ends the task quietly; this task never closes the popup itself.
    if (!pack) co_return;
    if (pack->PackCategory == Models::PackCategory::SUBSCRIPTION) {
        auto shop = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(ShopTabType::MEMBERSHIP, "none", 0), true,
                                                                    VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await shop;
        co_return;
    }
    // A track in a SINGLE pack is obtained by itself, through TrackItemKey; a track in one of the
    // remaining categories leads to the whole pack's PackItemKey.
    const std::string key = pack->PackCategory == Models::PackCategory::SINGLE ? track->TrackItemKey : pack->PackItemKey.value_or("");
    const Models::Item* item = user->ItemOfKey(key);
    if (!item) co_return;
    auto obtain = ItemHelper::ObtainCategoryAskAndResult(*item, nullptr);
    co_await obtain;
}

void PopupAdPlayResultStore::ClosePopup() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

void BuildPopupAdPlayResultStore(engine::GameObject& root, PopupAdPlayResultStore& popup) {
    engine::GameObject& panel = Child("Panel", root, {0, 0}, {720, 400});
    panel.AddComponent<engine::Image>().color = engine::Color::FromBytes(32, 32, 48, 240);
    popup.TextContent = &ChildText("TextContent", panel, {0, 40}, {640, 220}, 28);
    // The buttons are 220 wide at x -130 and 130, so they cover -240 to -20 and 20 to 240, with a
    // gap of 40 between them.
    popup.ButtonYes = &ChildButton("ButtonYes", panel, {-130, -130}, {220, 70}, "word.yes", engine::Color::FromBytes(80, 96, 160, 255));
    popup.ButtonClose = &ChildButton("ButtonClose", panel, {130, -130}, {220, 70}, "word.close", engine::Color::FromBytes(80, 80, 96, 255));
}

}  // namespace Tonvale::UI
