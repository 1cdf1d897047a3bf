/*
 * Fills the battle-pass banner that the default class slides in. InitToastTopMessage stores the
 * mission id and starts LoadBattlePassMission without waiting, so title and reward can arrive
 * during the slide.
 */
#include "frame/toasts/ControlToastTopMessageBattlePassMission.h"

#include <memory>

#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/items/RewardItem.h"
#include "models/missions/BattlePassMission.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlToastTopMessageBattlePassMission::InitToastTopMessage(const Models::ToastTopMessageInfo& info) {
    ControlToastTopMessageDefault::InitToastTopMessage(info);
    const auto* mission = dynamic_cast<const Models::ToastTopMessageBattlePassMissionInfo*>(&info);
    // Info of another type gives id 0, so an id from an earlier banner is not looked up again.
    battlePassMissionID = mission ? mission->BattlePassMissionID : 0;
    VodiVoza::LoomTaskExtension::Run(LoadBattlePassMission(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlToastTopMessageBattlePassMission::LoadBattlePassMission() {
    const std::shared_ptr<User> user = Global::User();
    const int32_t id = battlePassMissionID;
    const Models::BattlePassMission* mission =
        user ? FirstOf(user->BattlePassMissions, [id](const Models::BattlePassMission& candidate) { return candidate.ID == id; })
             : nullptr;
    if (!mission) {
        Log::Error("해당 배틀패스 미션이 없습니다 {0}", id);
        co_return;
    }
    // Replaces the text that the default set-up took from info.Message.
    if (TextMessage) TextMessage->SetText(mission->Title());
    // The mission holds its experience as a plain number, so it is wrapped in a RewardItem under
    // RewardExpKey, the form the slot accepts.
    if (ControlItem)
        co_await ControlItem->SetupAsync(Models::RewardItem(RewardExpKey, mission->RewardExp), Models::RewardState::REWARD,
                                         nullptr);
}

}  // namespace Tonvale::UI
