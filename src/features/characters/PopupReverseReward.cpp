/*
 * Fills a scroll list with the rewards of a character's released reverse steps. SetupAsync walks
 * the awakenings and their steps, makes a row from the template for each step and starts that
 * row's own setup, keeping the rows in RewardItemList. Without a user, a matching character or the
 * template parts, the popup opens with an empty list.
 */
#include "features/characters/PopupReverseReward.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/collection/ControlReverseRewardItem.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {
namespace RewardRecords = Helper::CharacterRecords;
}

void PopupReverseReward::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickClosePopup(); }));
}

void PopupReverseReward::OnClickClosePopup() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

engine::Task<void> PopupReverseReward::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReverseReward>> popupArgs) {
    const auto* args = dynamic_cast<const PopupReverseRewardArgs*>(popupArgs.get());
    const auto user = Global::User();
    if (!args || !user) co_return;
    const Models::ConstellationCharacter* character = RewardRecords::CharacterOfRoot(*user, args->RootCharacterKey);
    if (!character || !RewardItemTemplate || !ScrollRect || !ScrollRect->content) co_return;
    // The awakening bound is inclusive and the step bound is not. With ReleasedAwaken 1 and three
    // released steps in both awakenings, numbers 0 and 1 each give steps 0, 1 and 2, six rows in
    // order.
    for (int32_t awakenNumber = 0; awakenNumber <= character->ReleasedAwaken; ++awakenNumber) {
        const Models::CharacterAwaken* awaken = RewardRecords::AwakenOfRoot(*user, args->RootCharacterKey, awakenNumber);
        if (!awaken) continue;
        const Models::CharacterRewardSystem* rewards = RewardRecords::RewardSystemOf(*user, awaken->CharacterRewardSystemPk);
        for (int32_t step = 0; step < awaken->ReleasedReverse; ++step) {
            engine::Ref<engine::GameObject> made = engine::Instantiate(RewardItemTemplate->GetGameObject(), &ScrollRect->content->GetGameObject());
            if (!made) continue;
            made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            made->SetActive(true);
            auto* row = made->GetComponent<ControlReverseRewardItem>();
            if (!row) continue;
            // A step without a reward entry still gets its row, with an empty list, so the rows
            // keep matching the step numbers.
            std::vector<Models::RewardItem> list;
            if (rewards && static_cast<size_t>(step) < rewards->RewardsForShow.size()) list = rewards->RewardsForShow[static_cast<size_t>(step)];
            // Started without being awaited: the popup's setup does not wait for the rows to
            // finish theirs. The list is moved into the call because it is built anew for the next
            // step.
            VodiVoza::LoomTaskExtension::Run(row->SetupAsync(std::move(list), awakenNumber, step), VodiVoza::LoomTaskLevel::LEVEL_0);
            RewardItemList.emplace_back(row);
        }
    }
}

}  // namespace Tonvale::UI
