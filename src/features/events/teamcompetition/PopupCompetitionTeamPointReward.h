/*
 * Declares the popup that lists a team's point rewards and the row component it repeats. The args
 * carry the team's ID into SetupAsync, while a row is given one reward plus a callback, its way to
 * have its owner refresh. The Ref fields are wired by BuildPointReward and BuildPointRewardItem
 * when the templates are built, so a new field needs a line there too.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/events/CompetitionTeamPointReward.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlItem;
class PopupCompetitionTeamPointReward;

// One step of the team's point ladder: its points, the reward and its state; claimable once the
// player's points reach it.
class ControlCompetitionTeamPointRewardItem : public engine::Component {
public:
    void Setup(Models::CompetitionTeamPointReward reward, std::function<void()> actionRefresh);
    void RefreshUI();
    engine::Task<void> ReceiveRewardAysnc();
    void OnClickReceiveReward();
    void OnClickShowTooltip();
    // "{0} x {1}" above one, the item's name alone otherwise.
    static std::string RewardName(const Models::RewardItem& reward);

    engine::Ref<UI::ControlItem> ControlItem;
    engine::Ref<CRichText> TextRequiredPoint;
    engine::Ref<CRichText> TextRewardName;
    engine::Ref<engine::RectTransform> RectReceived;
    // The receive button's own rect, so hiding it hides the button. RectReceived takes the same
    // place in the row, so the two must not show together.
    engine::Ref<engine::RectTransform> RectIsCanReceive;
    engine::Ref<engine::RectTransform> RectTeamOnly;
    // The tooltip button's own rect, not a bubble beside it.
    engine::Ref<engine::RectTransform> RectTooltip;
    engine::Ref<CButton> ButtonReceive;
    engine::Ref<CButton> ButtonTooltip;
    // Empty until the row is given a reward, so code that can run earlier has to test it first.
    std::optional<Models::CompetitionTeamPointReward> CurrentCompetitionTeamPointReward;
    bool IsCanReceive = false;

protected:
    void Awake() override;

private:
    std::function<void()> actionRefresh;
};

struct PopupCompetitionTeamPointRewardArgs : VodiVoza::IPopupArgs<PopupCompetitionTeamPointReward> {
    explicit PopupCompetitionTeamPointRewardArgs(int32_t teamID) : TeamID(teamID) {}
    int32_t TeamID = 0;
};

// The point ladder of a team, lowest step first, with a claim per row and a claim of all.
class PopupCompetitionTeamPointReward : public Popup, public VodiVoza::IPopupSetupAsync<PopupCompetitionTeamPointReward> {
public:
    static constexpr std::string_view TypeName = "PopupCompetitionTeamPointReward";

    std::string PopupTitle() const override { return "teamcompetition_point_reward"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamPointReward>> popupArgs) override;
    void RefreshUI();
    void RefreshAllItem();
    engine::Task<void> GetAllRewardAsync();
    void OnClickGetAllReward();
    void OnClickClosePopup();

    // The pattern row, built under an inactive parent and therefore not shown itself.
    engine::Ref<ControlCompetitionTeamPointRewardItem> ItemTemplate;
    std::vector<engine::Ref<ControlCompetitionTeamPointRewardItem>> ItemList;
    engine::Ref<engine::RectTransform> RectContent;
    engine::Ref<CButton> ButtonGetAll;
    // The label inside ButtonGetAll, found among its children rather than built apart.
    engine::Ref<CRichText> TextGetAll;
    engine::Ref<CButton> ButtonClose;
    int32_t TeamID = 0;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
