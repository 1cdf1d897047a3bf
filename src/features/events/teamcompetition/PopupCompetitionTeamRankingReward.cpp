/*
 * Shows one team's ranking rewards as a list of place bands. The popup takes the team from its
 * args, picks that team's bands from the user's data, sorts them and starts one row for each. A
 * row draws its badge at once and then fills its reward slots, each loaded by its own task. The
 * popup's setup does not wait for the rows, so it can be on screen while slots are still loading.
 */
#include "features/events/teamcompetition/PopupCompetitionTeamRankingReward.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/events/teamcompetition/TeamCompetitionRows.h"
#include "features/events/teamcompetition/TeamCompetitionTexts.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::SceneManager;

using TeamCompetitionRows::Counted;
using TeamCompetitionRows::MakeFromTemplate;

// ---- Band row ----

engine::Task<void> ControlCompetitionTeamRankingRewardItem::Setup(Models::CompetitionTeamRankingReward band) {
    Band = std::move(band);
    RefreshUI();
    // LoadRewards takes the list by value, so its coroutine works on its own copy even if Band
    // changes meanwhile.
    auto load = LoadRewards(Band->RewardItems);
    co_await load;
}

void ControlCompetitionTeamRankingRewardItem::RefreshUI() {
    if (!Band) return;
    // The end of the band picks the badge: ending at 1, 2 or 3 gives index 0, 1 or 2, while a band
    // of 4 to 10 gives index 3 and writes its places as text. The max keeps an end of 0 from
    // giving -1.
    const bool top = Band->EndPosition <= MaxRank;
    const int32_t badge = top ? std::max(Band->EndPosition - 1, 0) : MaxRank;
    for (size_t i = 0; i < RectRankList.size(); ++i)
        if (RectRankList[i]) RectRankList[i]->GetGameObject().SetActive(static_cast<int32_t>(i) == badge);
    if (TextRank) {
        TextRank->GetGameObject().SetActive(!top);
        if (!top) TextRank->SetText(TeamCompetitionTexts::BandText(Band->StartPosition, Band->EndPosition));
    }
}

engine::Task<void> ControlCompetitionTeamRankingRewardItem::LoadRewards(std::vector<Models::RewardItem> list) {
    engine::Ref<ControlCompetitionTeamRankingRewardItem> self = this;
    // Slots from an earlier load are hidden first and then reused by index, so a shorter list
    // leaves no old rewards showing.
    for (const auto& slot : ControlItemList)
        if (slot) slot->GetGameObject().SetActive(false);
    // Shared with the slot tasks, which count up when they end and may do so after this coroutine
    // is gone.
    auto finished = std::make_shared<int32_t>(0);
    int32_t expected = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Ref<ControlItem> slot = i < ControlItemList.size() ? ControlItemList[i] : MakeFromTemplate(ControlItemTemplate, RectRewardContent);
        // A slot that can't be made is left out of the expected count too, or the wait below would
        // never end.
        if (!slot) continue;
        if (i >= ControlItemList.size()) ControlItemList.push_back(slot);
        slot->GetGameObject().SetActive(true);
        slot->IsShowItemTooltip = true;
        ++expected;
        LoomTaskExtension::Run(Counted(slot->SetupAsync(list[i], Models::RewardState::REWARD, nullptr), finished), LoomTaskLevel::LEVEL_0);
    }
    // An empty list expects 0, so the condition holds from the start.
    auto wait = engine::WaitUntil([finished, expected] { return *finished >= expected; });
    co_await wait;
    (void)self;
}

// ---- Popup ----

void PopupCompetitionTeamRankingReward::Awake() {
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { OnClickClosePopup(); }));
}

engine::Task<void> PopupCompetitionTeamRankingReward::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamRankingReward>> popupArgs) {
    const auto* args = dynamic_cast<const PopupCompetitionTeamRankingRewardArgs*>(popupArgs.get());
    // Missing args, or args of another type, leave team 0.
    currentTeamID = args ? args->TeamID : 0;
    if (TextTitle)
        TextTitle->SetText(L::Get("popup.competitionteamrankreward.title", Helper::TeamCompetitionEventHelper::GetTeamCharacterNameFromTeamID(currentTeamID)));
    RefreshReward();
    co_return;
}

void PopupCompetitionTeamRankingReward::RefreshReward() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->CompetitionTeamRankingRewards) return;
    std::vector<Models::CompetitionTeamRankingReward> bands;
    for (const auto& band : *user->CompetitionTeamRankingRewards)
        if (band.CompetitionTeamID == currentTeamID) bands.push_back(band);
    // Sorted on a local copy, so the user's own list keeps its order and the bands can be moved
    // into the rows.
    std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a.StartPosition < b.StartPosition; });
    for (auto& band : bands) {
        engine::Ref<ControlCompetitionTeamRankingRewardItem> row = MakeFromTemplate(ItemTemplate, RectContent);
        if (!row) continue;
        ItemList.push_back(row);
        LoomTaskExtension::Run(row->Setup(std::move(band)), LoomTaskLevel::LEVEL_0);
    }
}

void PopupCompetitionTeamRankingReward::OnClickClosePopup() {
    SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

}  // namespace Tonvale::UI
