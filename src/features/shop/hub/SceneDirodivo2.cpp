/*
 * Drives the shop hub: its buttons lead to the gacha scene, the lobby or a tab of the shop popup,
 * and the keeper speaks when touched. Awake subscribes the buttons once, while OnInit sets the
 * event tag, badges, music, keeper and banner and starts the greeting. RefreshScene repeats the
 * badge check alone. Spoken lines go through DoDialog, which lets a running line finish before
 * another can start.
 */
#include "features/shop/hub/SceneDirodivo2.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "features/events/EventBannerHelper.h"
#include "features/gacha/SceneGacha.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "features/lobby/SceneLobby.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ShopHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/gacha/Gacha.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// An absent object is passed over, so a template may leave out a badge or the tag.
void HubSetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SceneDirodivo2::Awake() { InitButton(); }

void SceneDirodivo2::InitButton() {
    // A button the template lacks is skipped. The action is captured by value, because the
    // subscription outlives this call and its parameter.
    const auto on = [this](const engine::Ref<CButton>& button, std::function<void()> action) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([action](engine::Unit) { action(); }));
    };
    on(ButtonGacha, [] { SceneManager::SceneTo<SceneGacha>(); });
    on(ButtonMusicPackShop, [this] { OpenShop(static_cast<int32_t>(ShopTabType::MUSIC), "none"); });
    on(ButtonCurrencyShop, [this] { OpenShop(static_cast<int32_t>(ShopTabType::CURRENCY), "none"); });
    on(ButtonTradeShop, [this] { OpenShop(static_cast<int32_t>(ShopTabType::TRADE), "none"); });
    // Energy has no tab of its own: it opens the currency tab like the entry above, and the action
    // string alone tells the two apart.
    on(ButtonEnergyShop, [this] { OpenShop(static_cast<int32_t>(ShopTabType::CURRENCY), "currency_energy"); });
    on(ButtonMembership, [this] { OpenShop(static_cast<int32_t>(ShopTabType::MEMBERSHIP), "none"); });
    on(ButtonVizi, [this] { StartTask(DoDialog(false)); });
    on(ButtonBack, [] { SceneManager::SceneTo<SceneLobby>(); });
}

// The tab travels as a plain integer and is cast back here, so callers must pass a ShopTabType
// value. The target id is always 0, leaving the action to choose the view.
void SceneDirodivo2::OpenShop(int32_t tab, const char* action) {
    PopupManager::ShowPopup<PopupShopManager>(PopupShopManagerArgs(static_cast<ShopTabType>(tab), action, 0), false,
                                              IndicatorFlags::DO_NOT_OVERRIDE);
}

void SceneDirodivo2::OnInit(const VodiVoza::UI::ISceneParameters&) {
    // One released temporary gacha is enough to show the tag, so the search stops at the first.
    // Without a user or a gacha list the tag is hidden.
    bool limited = false;
    if (const std::shared_ptr<User> user = Global::User(); user && user->Gachas)
        for (const Models::Gacha& gacha : *user->Gachas)
            if (gacha.IsReleased() && gacha.IsTemporary) {
                limited = true;
                break;
            }
    HubSetShown(RectEventTag, limited);
    RefreshAlarm();
    SceneManager::PlayBGM("bgm/dirodivo_shop");
    if (CharacterVizi) Story::CharacterViewHelper::Setup(*CharacterVizi, "", 0, false);
    if (ButtonDialog) ButtonDialog->GetGameObject().SetActive(true);
    // The greeting and the banner are started without waiting, so OnInit returns while both may
    // still be running.
    StartTask(DoDialog(true));
    StartTask(EventBannerHelper::SetupBanner(ControlEventBannerViewer.Get()));
}

// The event tag is not looked at again here; it keeps the state OnInit gave it.
void SceneDirodivo2::RefreshScene() { RefreshAlarm(); }

void SceneDirodivo2::OnBackKey() { SceneManager::SceneTo<SceneLobby>(); }

void SceneDirodivo2::RefreshAlarm() {
    HubSetShown(RectMusicPackShopAlarm, Helper::ShopHelper::IsNeedShowMusicShopAlarm());
    HubSetShown(RectCurrencyShopAlarm, Helper::ShopHelper::IsNeedShowCurrencyShopAlarm());
    HubSetShown(RectEnergyShopAlarm, Helper::ShopHelper::IsNeedShowEnergyShopAlarm());
    HubSetShown(RectGachaAlarm, Helper::GachaHelper::IsNeedShowLobbyGachaAlarm());
}

bool SceneDirodivo2::IsDialoging() const { return Story::CharacterViewHelper::IsDialoging(ControlCharacterDialog.Get()); }

// The bubble is shown even when a line is still running, but the request then ends there: a touch
// neither restarts nor replaces the current line.
engine::Task<void> SceneDirodivo2::DoDialog(bool isInit) {
    if (ButtonDialog) ButtonDialog->GetGameObject().SetActive(true);
    if (IsDialoging()) co_return;
    const int32_t drawn = engine::Random::Range(0, DialogLineCount);
    const int32_t line = isInit ? 0 : drawn;
    auto typed = Story::CharacterViewHelper::Dialog(ControlCharacterDialog, L::Get("script.vizi.shop." + std::to_string(line)));
    co_await typed;
}

}  // namespace Tonvale::UI
