/*
 * Loads the achievement groups and shows one pack of them at a time, filtered by progress. Refresh
 * stores the reply in AchievementGroups, rebuilds the pack tabs and publishes the pack to show.
 * The pack key and the filter are reactive properties; tabs and toggles only write to them, and
 * one combined subscription calls ShowPack, which updates the progress display and has RebuildRows
 * replace the rows. Tab visibility, badge and percentage all rest on Count, so they follow the
 * same rule about which achievements matter.
 */
#include "features/missions/SceneAchievement.h"

#include <algorithm>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/achievement/AchievementRowHelper.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Pack.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/missions/ApiAchievementGetRawList.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using Models::Achievement;
using Models::RewardState;
using VodiVoza::UI::SceneManager;

// Resets the local position and scale of an object made from a template, after it has been set up
// under its parent.
void Place(engine::GameObject& object) {
    object.GetTransform().SetLocalPosition(engine::Vector3::Zero());
    object.GetTransform().SetLocalScale(engine::Vector3::One());
}

void Show(const engine::Component* part, bool on) {
    if (part) part->GetGameObject().SetActive(on);
}

}  // namespace

// A legacy achievement counts once it is claimable or completed; while it is in PROCEEDING or
// NEXT_STEPS it drops out of totals and rows alike.
bool SceneAchievement::IsCounted(const Achievement& achievement) {
    if (achievement.AchievementState == Models::AchievementState::UNRELEASED) return false;
    if (achievement.AchievementState == Models::AchievementState::LEGACY &&
        (achievement.State == RewardState::PROCEEDING || achievement.State == RewardState::NEXT_STEPS))
        return false;
    return true;
}

// A claimable achievement adds to the total but not to done. One COMPLETED, one REWARD, one
// PROCEEDING and one legacy PROCEEDING give total 3, done 1 and claimable 1.
SceneAchievement::Counted SceneAchievement::Count(const std::vector<Achievement>& achievements) {
    Counted counted;
    for (const Achievement& achievement : achievements) {
        if (!IsCounted(achievement)) continue;
        ++counted.total;
        if (achievement.State == RewardState::COMPLETED || achievement.State == RewardState::PREV_STEPS) ++counted.done;
        if (achievement.State == RewardState::REWARD) ++counted.claimable;
    }
    return counted;
}

int32_t SceneAchievement::Percent(const Counted& counted) {
    if (counted.total <= 0) return 0;
    // Multiplying before dividing keeps the fraction: 2 of 3 gives 200 / 3 = 66, where 2 / 3 alone
    // would give 0. The 64-bit step keeps the product from overflowing.
    return std::clamp(static_cast<int32_t>(static_cast<int64_t>(counted.done) * 100 / counted.total), 0, 100);
}

std::vector<Achievement> SceneAchievement::Rows(const std::vector<Achievement>& achievements, bool progress) {
    std::vector<Achievement> rows;
    for (const Achievement& achievement : achievements) {
        const RewardState s = achievement.State;
        const bool open = s == RewardState::PROCEEDING || s == RewardState::REWARD;
        const bool completed = s == RewardState::COMPLETED || s == RewardState::PREV_STEPS;
        // NEXT_STEPS belongs to neither filter, so such an achievement gets no row although it can
        // count in the total.
        if (progress ? open : completed) rows.push_back(achievement);
    }
    // FirstOrder decides before Order, and the stable sort leaves full ties in the order of the
    // reply.
    std::stable_sort(rows.begin(), rows.end(), [](const Achievement& a, const Achievement& b) {
        if (a.FirstOrder != b.FirstOrder) return a.FirstOrder < b.FirstOrder;
        return a.Order < b.Order;
    });
    return rows;
}

void SceneAchievement::OnInit(const VodiVoza::UI::ISceneParameters&) {
    VodiVoza::LoomTaskExtension::Run(LoadAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    if (ToggleComplete) {
        // Only the toggle that turns on writes the filter; the other one turning off is ignored,
        // so one switch sets the property once.
        const int32_t listener = ToggleComplete->onValueChanged.AddListener([this](bool on) {
            if (on) SetProgress(false);
        });
        // The listener captures the scene, so its removal is tied to the scene's subscriptions.
        // The toggle is captured as a Ref and tested, as it may be gone first.
        AddSubscription(engine::Subscription([toggle = ToggleComplete, listener] {
            if (toggle) toggle->onValueChanged.RemoveListener(listener);
        }));
    }
    if (ToggleProgress) {
        const int32_t listener = ToggleProgress->onValueChanged.AddListener([this](bool on) {
            if (on) SetProgress(true);
        });
        AddSubscription(engine::Subscription([toggle = ToggleProgress, listener] {
            if (toggle) toggle->onValueChanged.RemoveListener(listener);
        }));
    }
    // Either property changing leads here with the current value of both, so a pack change keeps
    // the filter and a filter change keeps the pack.
    AddSubscription(engine::CombineLatest(selectedPackKey.AsObservable(), progressSelected.AsObservable(),
                                          [](const std::string& key, bool progress) { return std::make_pair(key, progress); })
                        .Subscribe([this](const std::pair<std::string, bool>& selection) { ShowPack(selection.first, selection.second); }));
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnBackKey(); }));
}

void SceneAchievement::OnBackKey() { SceneManager::SceneTo<SceneLobby>(); }

engine::Task<void> SceneAchievement::LoadAsync() {
    engine::Ref<SceneAchievement> self = this;
    SceneManager::SetLoading(true, LoadingType::BASIC);
    auto refresh = Refresh();
    co_await refresh;
    // Refresh ends with a plain return on failure too, so this switch-off pairs with the one
    // above. It touches no member and needs no test of the scene.
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

engine::Task<void> SceneAchievement::Refresh() {
    engine::Ref<SceneAchievement> self = this;
    // Copied before the first await and before the tabs are rebuilt, because the new tabs'
    // listeners can overwrite the property.
    const std::string remembered = PackKey();
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    const auto user = Global::User();
    Api::ApiAchievementGetGroupedList request(user ? user->Token : std::string());
    auto sent = request.Send();
    co_await sent;
    if (!self) co_return;
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    if (!request.Response || !request.Response->IsSucceed) {
        // The tabs and rows shown stay; the groups of a failed reply are never read.
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(request.Response ? request.Response->Message : std::string()),
                                                              true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        co_return;
    }
    // Reached only with a successful reply, so the old groups and tabs are replaced together.
    AchievementGroups = std::move(request.AchievementGroups);

    for (const engine::Ref<engine::GameObject>& tab : PackItems)
        if (tab) engine::Destroy(tab.Get());
    PackItems.clear();
    engine::ToggleGroup* group = RectPackParent ? RectPackParent->GetGameObject().GetComponent<engine::ToggleGroup>() : nullptr;
    for (const Models::AchievementGroup& pack : *AchievementGroups) {
        const std::string& key = pack.AchievementPackKey;
        // Without a user only the general tab can appear, since the other packs need that user's
        // released and unlocked state.
        if (key != GENERAL && (!user || !user->PackReleased(key) || !user->GetPackUnlock(key))) continue;
        const Counted counted = Count(pack.Achievements);
        if (counted.total == 0 || !PackItemTemplate || !RectPackParent) continue;
        engine::Ref<engine::GameObject> tab = engine::Instantiate(*PackItemTemplate, &RectPackParent->GetGameObject());
        tab->SetActive(true);
        // Listed before the setup is awaited, so the next Refresh finds and destroys the tab even
        // if this one stops halfway.
        PackItems.push_back(tab);
        auto setup = Lobby::AchievementRowHelper::SetupPackTabAsync(*tab, key, counted.claimable);
        co_await setup;
        // Both the scene and this tab can be destroyed during the await, and the code below uses
        // both.
        if (!self || !tab) co_return;
        const Models::Pack* found =
            user ? FirstOf(user->Packs, [&key](const Models::Pack& p) { return p.PackItemKey == key; }) : nullptr;
        if (auto* label = tab->GetComponentInChildren<CRichText>(); label && found) label->SetText(found->Title());
        if (engine::Toggle* toggle = Lobby::AchievementRowHelper::PackToggle(*tab)) {
            // The listener keeps its own copy of the key, as the reference points into
            // AchievementGroups, which the next Refresh replaces.
            toggle->onValueChanged.AddListener([this, key](bool on) {
                if (on) SetPackKey(key);
            });
            if (group) toggle->SetGroup(group);
        }
        Place(*tab);
    }

    // The remembered pack, else "general"; one that left the reply falls back to the first tab.
    const std::string wanted = remembered.empty() ? std::string(GENERAL) : remembered;
    engine::Ref<engine::GameObject> chosen;
    for (const engine::Ref<engine::GameObject>& tab : PackItems)
        if (tab && Lobby::AchievementRowHelper::PackKeyOf(*tab) == wanted) chosen = tab;
    if (!chosen && !PackItems.empty()) chosen = PackItems.front();
    if (chosen)
        if (engine::Toggle* toggle = Lobby::AchievementRowHelper::PackToggle(*chosen)) toggle->SetIsOn(true);
    // The notification is forced because the key is often the same as before while the groups
    // behind it are new; a plain set could leave the old rows standing.
    selectedPackKey.SetValueAndForceNotify(chosen ? Lobby::AchievementRowHelper::PackKeyOf(*chosen) : wanted);
}

void SceneAchievement::ShowPack(const std::string& key, bool progress) {
    // The selection can be published before the first reply has arrived, and there is nothing to
    // show then.
    if (!AchievementGroups) return;
    const auto found = std::find_if(AchievementGroups->begin(), AchievementGroups->end(),
                                    [&key](const Models::AchievementGroup& group) { return group.AchievementPackKey == key; });
    // Static, so that the reference below stays valid when the key has no group; the pack then
    // shows 0% and no rows.
    static const std::vector<Achievement> none;
    const std::vector<Achievement>& achievements = found == AchievementGroups->end() ? none : found->Achievements;
    const Counted counted = Count(achievements);
    if (ImageProgress) {
        // The bar takes the exact ratio while the text is truncated: 2 of 3 fills 0.667 and reads
        // 66%.
        ImageProgress->SetFillAmount(counted.total > 0 ? static_cast<float>(counted.done) / static_cast<float>(counted.total) : 0.0f);
        ImageProgress->color = Util::GetPackLabelColor(key);
    }
    if (TextProgress) TextProgress->SetText(engine::Format("{0}%", Percent(counted)));
    RebuildRows(achievements, progress);
}

void SceneAchievement::RebuildRows(const std::vector<Achievement>& achievements, bool progress) {
    for (const engine::Ref<engine::GameObject>& row : AchievementItems)
        if (row) engine::Destroy(row.Get());
    AchievementItems.clear();
    const std::vector<Achievement> kept = Rows(achievements, progress);
    for (const Achievement& achievement : kept) {
        // Rows filters by reward state alone, so achievements that do not count are left out here.
        if (!IsCounted(achievement) || !AchievementItemTemplate || !RectParent) continue;
        engine::Ref<engine::GameObject> row = engine::Instantiate(*AchievementItemTemplate, &RectParent->GetGameObject());
        row->SetActive(true);
        AchievementItems.push_back(row);
        Lobby::AchievementRowHelper::SetupRow(*row, achievement, this);
        Place(*row);
    }
    // At most one of the two notices shows: an empty open list means all is complete, an empty
    // completed list means nothing is yet.
    Show(TextCompleteAll.Get(), kept.empty() && progress);
    Show(TextNothing.Get(), kept.empty() && !progress);
}

void SceneAchievement::OnEnterFrame(float) {
    if (!ImageOrnament) return;
    const engine::RectTransform* target = ToggleComplete && ToggleComplete->IsOn() ? RectToggleComplete.Get() : RectToggleProgress.Get();
    if (!target) return;
    engine::Vector3 at = ImageOrnament->LocalPosition();
    // Each call covers half of the remaining distance, so a gap of 100 shrinks to 50, 25 and 12.5
    // and the ornament slows as it nears the active toggle. Only x changes.
    at.x += (target->LocalPosition().x - at.x) * 0.5f;
    ImageOrnament->SetLocalPosition(at);
}

}  // namespace Tonvale::UI
