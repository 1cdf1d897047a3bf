/*
 * Fills one row of the performer level list, which is a start row, a level row or a hurdle mission
 * row. Setup switches the row's main parts off, lets the matching branch switch on and fill its
 * own, and then places the current-position marker. SetupLevel leaves the bar's fill in
 * barFraction and SetupMarker reads it, so the marker has to come last. Claim taps go to the two
 * actions given to SetupAction, while the tap that leads to a mission is handled here.
 */
#include "features/missions/performer/ControlPerformerLevelScrollItem.h"

#include <cmath>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/missions/MissionHelper.h"
#include "features/missions/PerformerLevelHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/RewardState.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

using Models::PerformerHurdleMissionState;
using Models::RewardState;

void Show(const engine::Component* part, bool on) {
    if (part) part->GetGameObject().SetActive(on);
}

// Null without a user or without a record of this mission; SetupHurdle then shows the bare title
// and no move button.
const Models::UserPerformerHurdleMission* HurdleRecord(int32_t missionID) {
    const auto user = Global::User();
    return user ? FirstOf(user->UserPerformerHurdleMissions,
                          [missionID](const Models::UserPerformerHurdleMission& r) { return r.PerformerHurdleMissionID == missionID; })
                : nullptr;
}

void ShowReward(ControlItem* slot, const Models::RewardItem& reward, RewardState state) {
    if (slot) VodiVoza::LoomTaskExtension::Run(slot->SetupAsync(reward, state, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace

void ControlPerformerLevelScrollItem::Awake() {
    if (ControlItemLevel) ControlItemLevel->IsShowItemTooltip = true;
    if (ControlItemHurdle) ControlItemHurdle->IsShowItemTooltip = true;
    // The two claim handlers read their action at the tap, so SetupAction can run after Awake or
    // replace the actions later; an empty action is ignored.
    if (ButtonGetLevelReward)
        AddSubscription(ButtonGetLevelReward->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (actionLevelReward) actionLevelReward(*this);
        }));
    if (ButtonGetMissionReward)
        AddSubscription(ButtonGetMissionReward->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (actionMissionReward) actionMissionReward(*this);
        }));
    if (ButtonMoveToMission)
        AddSubscription(ButtonMoveToMission->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickMoveToMission(); }));
}

void ControlPerformerLevelScrollItem::SetupAction(Action levelReward, Action missionReward) {
    actionLevelReward = std::move(levelReward);
    actionMissionReward = std::move(missionReward);
}

void ControlPerformerLevelScrollItem::Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) {
    Index = index;
    // Info of another type casts to null, and Setup stops before it changes what the row shows.
    CurrentPerformerLevelScrollInfo = std::dynamic_pointer_cast<PerforemrLevelScrollInfo>(itemInfoBase);
    if (!CurrentPerformerLevelScrollInfo) return;
    // A negative currentLevel means it hasn't been read yet; once read, it is kept for later rows
    // bound to this item.
    if (currentLevel < 0) currentLevel = PerformerLevelHelper::GetUserPerformerLevel();
    // One item may show different kinds of row in turn, so what the last one switched on goes off
    // first.
    for (const engine::Component* root : {RectLevel.Get(), RectHurdle.Get(), RectProgressBack.Get(), RectProgressFront.Get(),
                                          RectStart.Get(), RectCurrentPosition.Get()})
        Show(root, false);
    const PerforemrLevelScrollInfo& row = *CurrentPerformerLevelScrollInfo;
    if (row.IsStartInfo)
        Show(RectStart.Get(), true);
    else if (row.IsHurdleMission)
        SetupHurdle(row);
    else
        SetupLevel(row);
    SetupMarker(row);
}

void ControlPerformerLevelScrollItem::SetupLevel(const PerforemrLevelScrollInfo& row) {
    Show(RectLevel.Get(), true);
    Show(RectProgressBack.Get(), true);
    Show(RectProgressFront.Get(), true);
    const int32_t k = row.Level;
    if (TextLevel) TextLevel->SetText(std::to_string(k));
    RewardState state = RewardState::LOCK;
    float bar = 0.0f;
    if (currentLevel < k) {
        // Only the next level can have a partly filled bar; levels beyond it stay empty and
        // reached ones are full.
        if (k == currentLevel + 1 && row.PerformerLevel) {
            const auto exp = static_cast<float>(PerformerLevelHelper::GetUserPerformerEXP());
            const auto last = static_cast<float>(PerformerLevelHelper::GetLastRequiredExpAmount(currentLevel));
            const float span = static_cast<float>(row.PerformerLevel->RequiredPerformerEXP) - last;
            // With 200 EXP for the last level, 500 for this one and 275 owned, the bar is 75 / 300
            // = 0.25. A span of zero or less gives 0 instead of a division.
            bar = span > 0.0f ? (exp - last) / span : 0.0f;
        }
    } else {
        bar = 1.0f;
        const bool received = row.PerformerLevel &&
                              PerformerLevelHelper::GetPerformerRewardState(row.PerformerLevel->PerformerLevelID) != Models::ReceiveState::UNRECEIVED;
        state = received ? RewardState::COMPLETED : RewardState::REWARD;
    }
    barFraction = bar;
    if (ImageProgress) ImageProgress->SetFillAmount(bar);
    if (row.PerformerLevel) ShowReward(ControlItemLevel.Get(), row.PerformerLevel->RewardItem, state);
    Show(ButtonGetLevelReward.Get(), state == RewardState::REWARD);
    // LOCK here means the level isn't reached; a reached level looks active whether its reward was
    // claimed or not.
    const bool locked = state == RewardState::LOCK;
    if (ImageBoxLevel) ImageBoxLevel->SetSprite(locked ? SpriteBoxDisabled : SpriteBoxActivate);
    if (TextLevelCaption) TextLevelCaption->color = locked ? colorLevelDisabled : colorLevelTitleActivate;
    if (TextLevel) TextLevel->color = locked ? colorLevelDisabled : colorLevelActivate;
}

void ControlPerformerLevelScrollItem::SetupHurdle(const PerforemrLevelScrollInfo& row) {
    Show(RectHurdle.Get(), true);
    Show(RectProgressBack.Get(), true);
    const int32_t missionID = row.PerformerLevel ? row.PerformerLevel->PerformerHurdleMissionPkOrZero : 0;
    const PerformerHurdleMissionState s = PerformerLevelHelper::GetHurdleMissionState(missionID);
    // A hurdle row's bar is all or nothing: for Level 10 it is empty at level 9 and full at 10,
    // whatever the mission's state.
    barFraction = currentLevel < row.Level ? 0.0f : 1.0f;
    if (ImageProgress) ImageProgress->SetFillAmount(barFraction);
    const Models::UserPerformerHurdleMission* record = HurdleRecord(missionID);
    if (TextHurdleDescription) {
        const std::string title = row.PerformerHurdleMission ? row.PerformerHurdleMission->Title() : std::string();
        // A record adds progress to the title, as in "Title (3/10)" for Current 3 and Goal 10.
        TextHurdleDescription->SetText(record && row.PerformerHurdleMission
                                           ? engine::Format("{0} ({1}/{2})", title, record->Current, row.PerformerHurdleMission->Goal)
                                           : title);
    }
    const RewardState state = s == PerformerHurdleMissionState::REWARD      ? RewardState::REWARD
                              : s == PerformerHurdleMissionState::COMPLETED ? RewardState::COMPLETED
                                                                            : RewardState::LOCK;
    if (row.PerformerHurdleMission) ShowReward(ControlItemHurdle.Get(), row.PerformerHurdleMission->RewardItem, state);
    Show(ButtonGetMissionReward.Get(), s == PerformerHurdleMissionState::REWARD);
    // REWARD counts as cleared as well, so the completed mark appears before the reward is
    // claimed.
    const bool cleared = s != PerformerHurdleMissionState::PROCEEDING;
    if (ImageBoxHurdle) ImageBoxHurdle->SetSprite(cleared ? SpriteBoxActivate : SpriteBoxDisabled);
    if (TextHurdleCaption) TextHurdleCaption->color = cleared ? colorHurdleActivate : colorHurdleDisabled;
    Show(RectMissionCompleted.Get(), cleared);
    Show(ButtonMoveToMission.Get(), !cleared && record != nullptr);
}

void ControlPerformerLevelScrollItem::SetupMarker(const PerforemrLevelScrollInfo& row) {
    // The marker belongs on the row of the level being worked towards: at level 10, the row for
    // 11.
    if (row.IsStartInfo || row.IsHurdleMission || row.Level != currentLevel + 1) return;
    // While the current level's hurdle mission is still proceeding, no marker is shown on the next
    // level.
    if (PerformerLevelHelper::IsCurrentLevelIsHurdle(currentLevel) &&
        PerformerLevelHelper::GetHurdleMissionStateFromLevel(currentLevel) == PerformerHurdleMissionState::PROCEEDING)
        return;
    Show(RectCurrentPosition.Get(), true);
    if (RectCurrentPosition) {
        // Starts from the present position so only x changes; a fraction of 0.25 puts the marker a
        // quarter of PROGRESS_WIDTH along.
        engine::Vector3 at = RectCurrentPosition->LocalPosition();
        at.x = barFraction * PROGRESS_WIDTH;
        RectCurrentPosition->SetLocalPosition(at);
    }
    // Rounded down, so 0.999 shows as 99% and not as a full bar.
    if (TextCurrentPercent) TextCurrentPercent->SetText(engine::Format("{0}%", static_cast<int64_t>(std::floor(barFraction * 100.0f))));
}

void ControlPerformerLevelScrollItem::OnClickMoveToMission() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_button_enter");
    const auto& row = CurrentPerformerLevelScrollInfo;
    if (!row || !row->PerformerHurdleMission) return;
    const auto& targets = row->PerformerHurdleMission->TargetIDs;
    // Goes by the first target only; 0 is passed when the mission has none.
    Helper::MissionHelper::MoveToMissions(row->PerformerHurdleMission->MissionCategory, targets.empty() ? 0 : targets.front());
}

}  // namespace Tonvale::UI
