/*
 * Shows the credits and requests the credit achievement while the popup is being set up.
 * SetupAsync raises the touch blocker, awaits CreditAchievement and lowers the blocker again,
 * while Awake has the OK button close the popup.
 */
#include "features/settings/PopupCredit.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "features/missions/AchieveHelper.h"
#include "net/missions/ApiCreditAchievement.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupCredit::Awake() {
    if (ButtonOk) AddSubscription(ButtonOk->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
}

engine::Task<void> PopupCredit::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCredit>>) {
    Story::CharacterViewHelper::Setup(ControlCharacterOruna, "", 0, false);
    if (ImagePreventTouch) ImagePreventTouch->GetGameObject().SetActive(true);
    co_await CreditAchievement();
    if (ImagePreventTouch) ImagePreventTouch->GetGameObject().SetActive(false);
}

engine::Task<void> PopupCredit::CreditAchievement() {
    const auto user = Global::User();
    // The null test comes first because the later conditions and the request read the user. The
    // unlock test spares a repeated request.
    if (!user || user->IsGuest || Helper::AchieveHelper::IsAchieveUnlock(Helper::AchieveHelper::CREDIT)) co_return;
    Api::ApiCreditAchievement request(user->Token);
    co_await request.Send();
}

}  // namespace Tonvale::UI
