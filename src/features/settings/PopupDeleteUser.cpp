/*
 * Walks the player through deleting the account, from typing the nickname to the return to the
 * login scene. Update decides whether the delete button can be seen, and a press runs DeleteUser
 * as a separate task. That task is static and works through global state, so it does not depend on
 * this popup staying open.
 */
#include "features/settings/PopupDeleteUser.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/LoginHelper.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/ApiDeleteUser.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;

namespace {

std::string DeleteUserNickname() {
    const auto user = Global::User();
    return user ? user->NickName : std::string();
}

}  // namespace

void PopupDeleteUser::Awake() {
    if (TextContent) TextContent->SetText(L::Get("popup.deleteuser.description", DeleteUserNickname()));
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickBack(); }));
    if (ButtonCancel) AddSubscription(ButtonCancel->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickCancel(); }));
    if (ButtonDelete) AddSubscription(ButtonDelete->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickDelete(); }));
}

void PopupDeleteUser::Update() {
    Popup::Update();
    if (!ButtonDelete) return;
    // The match is exact: for the nickname Echo, typing echo keeps the button hidden. Without an
    // input field it stays hidden too.
    const bool typed = InputFieldCheck && InputFieldCheck->GetText() == DeleteUserNickname();
    // Switches the object only when its state differs, not on every frame.
    if (ButtonDelete->GetGameObject().ActiveSelf() != typed) ButtonDelete->GetGameObject().SetActive(typed);
}

void PopupDeleteUser::OnClickBack() {
    // Presses are ignored until the inherited time reaches BackGuardSeconds: at 0.4 nothing
    // happens, at 1.0 the popup closes. The cancel button has no such guard.
    if (time < BackGuardSeconds) return;
    time = 0.0f;
    Result = false;
    Close();
}

void PopupDeleteUser::OnClickCancel() {
    Result = false;
    Close();
}

void PopupDeleteUser::OnClickDelete() { VodiVoza::LoomTaskExtension::Run(DeleteUser(), VodiVoza::LoomTaskLevel::LEVEL_0); }

engine::Task<void> PopupDeleteUser::DeleteUser() {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.deleteuser.asktwice")), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    const PopupYesNo* answer = question.Popup();
    // A question that leaves no popup to read counts as a no.
    if (!answer || !answer->Result) {
        PopupManager::CloseAllPopup();
        co_return;
    }
    // Read after the question, so the request uses the user and token current at that moment.
    const auto user = Global::User();
    if (!user) co_return;
    Api::ApiDeleteUser request(user->Token);
    co_await request.Send();
    // A missing response is treated as a failure and gives an alert with an empty message. The
    // player stays signed in.
    if (!request.Response || !request.Response->IsSucceed) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(request.Response ? request.Response->Message : std::string()), true,
                                            IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    auto success = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("popup.deleteuser.success")), true,
                                                            IndicatorFlags::DO_NOT_OVERRIDE);
    co_await success;
    // Comes after the awaited success alert, so the sign-out and the scene change wait for it.
    LoginHelper::Logout(true);
    VodiVoza::UI::SceneManager::SceneTo<SceneLogin2>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
    PopupManager::CloseAllPopup();
}

}  // namespace Tonvale::UI
