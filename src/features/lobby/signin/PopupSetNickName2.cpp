/*
 * Takes a nickname from the input field to the server. The confirm click checks the text,
 * SetNickName chooses between ticket, first name and paid change, and the roads all end in
 * SendNickname. The isFirst flag, set in SetupAsync, decides both the road and whether the player
 * may leave without a name. The tasks hold the popup by Ref and test it again after a question or
 * request before using it, as it may be gone by then.
 */
#include "features/lobby/signin/PopupSetNickName2.h"

#include <memory>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/AccountAlerts.h"
#include "features/shop/PopupShopManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/ApiNicknameSet.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Asks a yes/no question over the popup and waits for the answer.
engine::Task<bool> AskNicknameQuestion(std::string content) {
    // The question is kept in a local because the answer is read from its popup after the wait.
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(std::move(content)), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    const PopupYesNo* answer = question.Popup();
    // A question whose popup cannot be reached counts as a no, so nothing is sent without a clear
    // yes.
    co_return answer && answer->Result;
}

// The catalogue name of the first item with that key, or empty.
std::string NicknameItemName(const User& user, std::string_view key) {
    if (!user.Items) return {};
    for (const Models::Item& item : *user.Items)
        if (item.Key == key) return item.Name();
    return {};
}

}  // namespace

// Lengths of 2 to 8 UTF-16 units pass. One letter and nine letters both give the nicknameshort
// key; an empty field has a key of its own.
std::string PopupSetNickName2::CheckNickname(const std::string& nickname) {
    if (nickname.empty()) return "popup.nickname.nicknameempty";
    const int32_t length = engine::strings::Utf16Length(nickname);
    if (length < NicknameMinLength || length > NicknameMaxLength) return "popup.nickname.nicknameshort";
    return {};
}

void PopupSetNickName2::Awake() {
    if (ButtonOk) AddSubscription(ButtonOk->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickOk(); }));
}

engine::Task<void> PopupSetNickName2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSetNickName2>> popupArgs) {
    // Missing arguments, or arguments of another type, make the cast null; isFirst then stays
    // false and the popup acts as a later change.
    if (const auto* args = dynamic_cast<const PopupSetNickName2Args*>(popupArgs.get())) isFirst = args->IsFirst;
    if (ButtonClose) {
        ButtonClose->GetGameObject().SetActive(!isFirst);
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    }
    co_return;
}

// This holds back just the back key. SendNickname calls Close directly, so an accepted first
// nickname still closes the popup.
void PopupSetNickName2::ClosePopup() {
    if (!isFirst) Close();
}

void PopupSetNickName2::OnClickOk() {
    const std::string nickname = InputFieldNickname ? InputFieldNickname->GetText() : std::string();
    if (const std::string broken = CheckNickname(nickname); !broken.empty()) {
        ShowAccountAlert(L::Get(broken));
        return;
    }
    VodiVoza::LoomTaskExtension::Run(SetNickName(this, nickname), VodiVoza::LoomTaskLevel::LEVEL_1);
}

engine::Task<void> PopupSetNickName2::SetNickName(engine::Ref<PopupSetNickName2> self, std::string nickname) {
    const auto user = Global::User();
    // The ticket is looked for first, so an account that holds one is asked about it even when
    // isFirst is set.
    if (user && user->GetItemAmount(TicketItemKey) > 0) {
        co_await ChangeNicknameFreeTicket(self, nickname);
    } else if (self->isFirst) {
        co_await SendNickname(self, nickname);
    } else {
        co_await ChangeNickname(self, nickname);
    }
}

engine::Task<void> PopupSetNickName2::ChangeNicknameFreeTicket(engine::Ref<PopupSetNickName2> self, std::string nickname) {
    const auto user = Global::User();
    const std::string ticketName = user ? NicknameItemName(*user, TicketItemKey) : std::string();
    const bool yes = co_await AskNicknameQuestion(L::Get("global.useitem.qa", ticketName));
    if (!yes || !self) co_return;
    co_await SendNickname(self, nickname);
}

engine::Task<void> PopupSetNickName2::ChangeNickname(engine::Ref<PopupSetNickName2> self, std::string nickname) {
    const auto metaData = Global::MetaData();
    // The cost is used for the question and the balance test below; the request itself carries
    // only the nickname and the token.
    const int64_t cost = metaData ? metaData->ChangeNicknameCost : 0;
    const bool yes = co_await AskNicknameQuestion(L::Get("scene.challenge.usefragment.retry", cost));
    if (!yes || !self) co_return;
    const auto user = Global::User();
    // The user is read after the question, so the balance is the one at the time of the answer.
    // With a cost of 500, a balance of 500 goes on to SendNickname and 499 leads to the shop
    // question.
    if (!user || user->GetItemAmount(FragmentItemKey) < cost) {
        const bool toShop = co_await AskNicknameQuestion(L::Get("global.lessitem", L::Get("word.fragment")));
        if (toShop)
            PopupManager::ShowPopup<PopupShopManager>(PopupShopManagerArgs(ShopTabType::CURRENCY, "none", 0), true,
                                                      IndicatorFlags::DO_NOT_OVERRIDE);
        // Nothing is sent on this road, whatever the answer: after a visit to the shop the player
        // has to confirm the nickname again.
        co_return;
    }
    co_await SendNickname(self, nickname);
}

engine::Task<void> PopupSetNickName2::SendNickname(engine::Ref<PopupSetNickName2> self, std::string nickname) {
    // This pointer is kept across the request, so the new nickname is written to the user whose
    // token was sent, even if the global user has changed since.
    const auto user = Global::User();
    if (!user) co_return;
    if (self->ButtonOk) self->ButtonOk->SetInteractable(false);
    SceneManager::SetLoading(true, LoadingType::BASIC, false);
    Api::ApiNicknameSet request(nickname, user->Token);
    co_await request.Send();
    // The overlay belongs to the scene manager and not to the popup, so it is taken down before
    // the test of self; otherwise it would stay up when the popup has gone.
    SceneManager::SetLoading(false, LoadingType::BASIC, false);
    if (!self) co_return;
    if (request.Response && request.Response->IsSucceed) {
        user->UpdateUserNickname(nickname);
        // Set before Close, because Result is read once the popup has closed.
        self->result = true;
        self->Close();
        co_return;
    }
    ShowAccountAlert(request.Response ? request.Response->Message : std::string());
    // Unlocked on failure alone, so the player can try another nickname.
    if (self->ButtonOk) self->ButtonOk->SetInteractable(true);
    self->result = false;
}

}  // namespace Tonvale::UI
