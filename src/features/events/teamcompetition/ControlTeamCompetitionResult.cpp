/*
 * Stages a team result full screen in one of three sequences: the daily lead, the final result
 * with its roulette of lights, or the final result again without the roulette. Setup comes first,
 * since it picks the winning side, resets the views and loads the characters and the title. Each
 * sequence then sets moods, banners and colours, waits for the player, and leaves by playing the
 * clip backwards. The click handlers reach a waiting sequence only through isResultEnd and
 * isShowTeamPopup. The component can be destroyed during a wait, so the sequences hold a Ref to it
 * and test that before touching members again.
 */
#include "features/events/teamcompetition/ControlTeamCompetitionResult.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/events/teamcompetition/ControlTeamCompetitionBackground.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRanking.h"
#include "features/events/teamcompetition/TeamCompetitionRows.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/TeamCompetitionEventResult.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Models::CompetitionTeamSymbolState;
using Models::CompetitionTeamType;
using Models::TeamCompetitionBackgroundType;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::SceneManager;

namespace {

// Grey dims the background while the outcome is still held back; Black turns the characters into
// silhouettes.
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color Black{0.0f, 0.0f, 0.0f, 1.0f};

void ShowRect(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

// Starts a task without waiting for it, so the caller moves on at once. Steps that must finish
// before the next one are awaited instead.
void Fire(engine::Task<void> task) { LoomTaskExtension::Run(std::move(task), LoomTaskLevel::LEVEL_0); }

// Gives null for a side without a character, which lets callers fetch and test the view in one
// condition.
engine::Ref<engine::Component> ViewOf(const engine::Ref<ControlTeamCompetitionSymbolCharacter>& character) {
    return character ? Story::CharacterViewHelper::AsView(character->ControlCharacterBase) : nullptr;
}

}  // namespace

// Each step lasts 0.9 times the one before, but never less than the minimum: 0.5, 0.45, 0.405 and
// so on. The 22nd step is about 0.055 s, the next would be about 0.049 s and is raised to 0.05 s,
// so the last 12 of the 34 steps are equal. The whole roulette takes about 5.1 s.
std::vector<float> ControlTeamCompetitionResult::LightRouletteSteps() {
    std::vector<float> steps;
    steps.reserve(LightCount);
    float step = AnimationWinLightDuration;
    for (int32_t i = 0; i < LightCount; ++i) {
        steps.push_back(step);
        step = std::max(step * LightDurationMuliply, AnimationWinLightMinDuration);
    }
    return steps;
}

// Each button is optional. The handlers capture a bare this, so their subscriptions must not
// outlive the component; AddSubscription takes them over.
void ControlTeamCompetitionResult::Awake() {
    if (ButtonResultEnd) AddSubscription(ListenTo(*ButtonResultEnd, ButtonResultEnd->onClick, [this] { OnClickResultEnd(); }));
    if (ButtonShowTeamPopup) AddSubscription(ListenTo(*ButtonShowTeamPopup, ButtonShowTeamPopup->onClick, [this] { OnClickShowTeamPopup(); }));
    if (ButtonShowRankingPopup)
        AddSubscription(ListenTo(*ButtonShowRankingPopup, ButtonShowRankingPopup->onClick, [this] { OnClickShowPopupCompetitionTeamRanking(); }));
}

// ---- Set-up ----

engine::Task<void> ControlTeamCompetitionResult::Setup(engine::Ref<ControlTeamCompetitionBackground> background) {
    engine::Ref<ControlTeamCompetitionResult> self = this;
    GetGameObject().SetActive(true);
    const std::shared_ptr<User> user = Global::User();
    CurrentEvent = user ? user->TeamCompetitionEvent : nullptr;
    Background = std::move(background);
    // Stays null when the user, the event info or the result is missing. The winner then falls to
    // TEAM_2 and the reward section below is skipped. The pointer looks into the user's data and
    // is used only before the first co_await.
    const Models::TeamCompetitionEventResult* result =
        user && user->TeamCompetitionEventInfo && user->TeamCompetitionEventInfo->TeamCompetitionEventResult ? &*user->TeamCompetitionEventInfo->TeamCompetitionEventResult
                                                                                                           : nullptr;
    // No draw: any other leader than the first team is the second.
    winTeamType = CurrentEvent && result && CurrentEvent->CompetitionTeam1ID == result->SuperiorityTeamID ? CompetitionTeamType::TEAM_1 : CompetitionTeamType::TEAM_2;

    if (ButtonResultEnd) ButtonResultEnd->GetGameObject().SetActive(false);
    if (AnimationController) AnimationController->AnimationInit(0.0f, std::string(AnimationClip), -1.0f);
    // Clears both kinds of banner, the lights, the bubbles and the names, so that a sequence
    // starts from a blank stage and turns on only what it needs.
    for (auto& side : Teams) {
        ShowRect(side.RectSuperiority, false);
        ShowRect(side.RectWin, false);
        if (side.ImageLight) side.ImageLight->GetGameObject().SetActive(false);
        if (side.Character) {
            side.Character->SetDialogueActive(false);
            side.Character->SetCharacterNameActive(false);
        }
    }
    // Rewards belong to the final result only. A player with a team gets the show-team button and
    // one without gets the ranking button, never both.
    if (result && result->IsFinalResult) {
        const bool hasTeam = user && user->UserTeamCompetitionEvent;
        ShowRect(RectShowTeamPopup, hasTeam);
        ShowRect(RectShowRankingPopup, !hasTeam);
        for (size_t i = 0; i < Teams.size(); ++i) {
            TeamSide& side = Teams[i];
            // The cast relies on TEAM_1 being 0 and TEAM_2 being 1, the order of the Teams array.
            // Winner() and Loser() rely on it too.
            const bool winner = i == static_cast<size_t>(winTeamType);
            ShowRect(side.RectResultReward, true);
            if (side.TextReward) side.TextReward->SetText(L::Get(winner ? "popup.teamcompetitionevent.reward_win" : "popup.teamcompetitionevent.reward_lose"));
            if (side.ControlItem && CurrentEvent)
                Fire(side.ControlItem->SetupAsync(winner ? CurrentEvent->WinReward : CurrentEvent->LoseReward, Models::RewardState::REWARD, nullptr));
        }
    }
    const CompetitionTeamType mine = Helper::TeamCompetitionEventHelper::GetMyTeamType();
    // Without a team both marks are hidden, whatever GetMyTeamType returned.
    const bool hasTeam = user && user->UserTeamCompetitionEvent;
    ShowRect(Teams[0].RectMyTeam, hasTeam && mine == CompetitionTeamType::TEAM_1);
    ShowRect(Teams[1].RectMyTeam, hasTeam && mine == CompetitionTeamType::TEAM_2);

    // The counter is shared because the loads run on their own and may still hold it when this
    // coroutine has gone.
    auto finished = std::make_shared<int32_t>(0);
    int32_t expected = 0;
    for (size_t i = 0; i < Teams.size(); ++i) {
        // A skipped side must not be added to expected, or the wait below would never end.
        if (!Teams[i].Character || !CurrentEvent) continue;
        ++expected;
        Fire(TeamCompetitionRows::Counted(Teams[i].Character->SetupAsync(i == 0 ? CurrentEvent->CompetitionTeam1ID : CurrentEvent->CompetitionTeam2ID, false), finished));
    }
    ++expected;
    Fire(TeamCompetitionRows::Counted(LoadTitleAsync(), finished));
    // The loads run side by side, so the wait lasts as long as the slowest one. With both
    // characters present expected is 3: two characters and the title.
    auto wait = engine::WaitUntil([finished, expected] { return *finished >= expected; });
    co_await wait;
    (void)self;
}

engine::Task<void> ControlTeamCompetitionResult::LoadTitleAsync() {
    if (!CurrentEvent) co_return;
    engine::Ref<ControlTeamCompetitionResult> self = this;
    auto loader = std::make_shared<VodiVoza::InstantiateGameObject>(engine::Format("teamcompetition_title_{0}", CurrentEvent->EventKey));
    auto load = loader->Load();
    co_await load;
    engine::Ref<engine::GameObject> object = loader->ResultGameObject;
    // Without its template the stage plays without the title.
    if (!object) co_return;
    // The view went away during the load. The loaded object has no parent yet, so it is destroyed
    // here rather than left behind.
    if (!self || !RectTitle) {
        engine::Destroy(object.Get());
        co_return;
    }
    Title = object->GetComponent<ControlTeamCompetitionTitle>();
    object->SetParent(&RectTitle->GetGameObject(), false);
    // Scale and position are set after the parent, so the title sits at the origin of RectTitle
    // whatever values its template carries.
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->GetTransform().SetLocalPosition({0, 0, 0});
}

// ---- Steps ----

engine::Task<void> ControlTeamCompetitionResult::PlayClip(float speed) {
    // Without a controller this returns at once and the sequence carries on with its next step.
    if (!AnimationController) co_return;
    auto play = AnimationController->ForcePlay(speed, std::string(AnimationClip), true, nullptr);
    co_await play;
}

engine::Task<void> ControlTeamCompetitionResult::WaitForEnd() {
    if (ButtonResultEnd) ButtonResultEnd->GetGameObject().SetActive(true);
    engine::Ref<ControlTeamCompetitionResult> self = this;
    // The condition also holds once the component is gone, so the wait cannot hang on a destroyed
    // view. Callers must therefore test their own Ref afterwards.
    auto wait = engine::WaitUntil([self] { return !self || self->isResultEnd; });
    co_await wait;
}

void ControlTeamCompetitionResult::MusicTo(float share) { Fire(SceneManager::SetBgmFade(UserConfigs::PlayBgm.Value() * share, 1.0f)); }

void ControlTeamCompetitionResult::BackgroundToFull(float delay) {
    if (Background) Fire(Background->DoAnimationChageSprite(TeamCompetitionBackgroundType::BOTH, engine::Color::White(), delay));
}

// All three sequences call this before DoDialogue, so the new state is in place when the
// characters start to talk. Keep that order.
void ControlTeamCompetitionResult::SetMoods(CompetitionTeamSymbolState winner, CompetitionTeamSymbolState loser) {
    if (Winner().Character) Winner().Character->State = winner;
    if (Loser().Character) Loser().Character->State = loser;
}

// The last argument has opposite signs for the two teams, so the sides are treated as mirror
// images.
void ControlTeamCompetitionResult::RevealSilhouettes() {
    for (size_t i = 0; i < Teams.size(); ++i)
        if (auto view = ViewOf(Teams[i].Character))
            Fire(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(view, Black, CharacterFadeOutDuration, i == 0 ? -1.0f : 1.0f));
}

void ControlTeamCompetitionResult::FadeOutCharacters() {
    for (auto& side : Teams)
        if (auto view = ViewOf(side.Character))
            Fire(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(view, Util::ColorTransparentWhite, CharacterFadeOutDuration, 0.0f));
}

// The colour is set directly, without a fade, so the silhouettes turn into full characters in one
// step.
void ControlTeamCompetitionResult::ShowFullColourAndTalk() {
    for (auto& side : Teams) {
        if (!side.Character) continue;
        Story::CharacterViewHelper::SetCharacterAndDecorationColor(side.Character->ControlCharacterBase, engine::Color::White());
        side.Character->DoDialogue();
    }
}

void ControlTeamCompetitionResult::SetBubblesAndNames(bool on) {
    for (auto& side : Teams)
        if (side.Character) {
            side.Character->SetDialogueActive(on);
            side.Character->SetCharacterNameActive(on);
        }
}

// Only the chosen kind of banner is touched: on for the winning side, off for the other. The other
// kind stays as Setup left it, hidden.
void ControlTeamCompetitionResult::SetBanners(bool superiority) {
    for (size_t i = 0; i < Teams.size(); ++i) {
        const bool winner = i == static_cast<size_t>(winTeamType);
        ShowRect(superiority ? Teams[i].RectSuperiority : Teams[i].RectWin, winner);
    }
}

// Starts the fades and returns. A caller that needs them finished has to wait at least
// CharacterFadeOutDuration, 0.3 s.
void ControlTeamCompetitionResult::FadeLights(float alpha) {
    for (auto& side : Teams)
        if (side.ImageLight) engine::tweens::Fade(*side.ImageLight, alpha, CharacterFadeOutDuration);
}

void ControlTeamCompetitionResult::WidenWinnerLight() {
    if (!Winner().ImageLight) return;
    // Both switches are needed: Setup deactivates the light's object, and the roulette disables
    // the image itself.
    Winner().ImageLight->GetGameObject().SetActive(true);
    Winner().ImageLight->SetEnabled(true);
    // Only the width grows, to 980 within 0.05 s; the height is kept. It starts from the current
    // width, which DoAnimationWinResult has set to 60 beforehand.
    if (auto* rect = engine::RectTransformOf(Winner().ImageLight->GetGameObject()))
        engine::tweens::SizeDelta(*rect, {LightMaxWidth, rect->SizeDelta().y}, LightSizeDuration);
}

engine::Task<void> ControlTeamCompetitionResult::ShowOutcomeAndWait(bool superiority) {
    engine::Ref<ControlTeamCompetitionResult> self = this;
    ShowFullColourAndTalk();
    SetBanners(superiority);
    SetBubblesAndNames(true);
    BackgroundToFull(0.1f);
    MusicTo(1.0f);
    // The outcome stands for a second before the end button appears, so it cannot be dismissed
    // with that button straight away.
    co_await engine::Delay(1.0);
    if (!self) co_return;
    auto end = WaitForEnd();
    co_await end;
}

// The fade runs alongside the reversed clip, and only the clip is awaited. No member is used after
// that wait, so no Ref is needed here.
engine::Task<void> ControlTeamCompetitionResult::Leave() {
    for (auto& side : Teams)
        if (side.Character) side.Character->SetDialogueActive(false);
    FadeOutCharacters();
    auto back = PlayClip(-1.0f);
    co_await back;
}

// ---- The daily lead ----

engine::Task<void> ControlTeamCompetitionResult::DoAnimationSuperiority() {
    engine::Ref<ControlTeamCompetitionResult> self = this;
    // The music drops to a quarter during the build-up; ShowOutcomeAndWait brings it back to full.
    MusicTo(0.25f);
    if (Background) {
        auto grey = Background->DoAnimationChageSprite(TeamCompetitionBackgroundType::BOTH, Grey, 1.0f);
        // The dimming is awaited so that the sound and the silhouettes start on a background that
        // is already grey.
        co_await grey;
    }
    if (!self) co_return;
    SceneManager::PlaySfx("sfx/sfx_teamevent_leading");
    RevealSilhouettes();
    {
        auto clip = PlayClip(1.0f);
        co_await clip;
    }
    // The delay uses only a constant, so the one test after it covers both this wait and the
    // clip's.
    co_await engine::Delay(AnimationDelay);
    if (!self) co_return;
    SetMoods(CompetitionTeamSymbolState::SUPERIORITY, CompetitionTeamSymbolState::INFERITY);
    if (Winner().ParticleEffectSuperiority) Winner().ParticleEffectSuperiority->Play();
    {
        auto shown = ShowOutcomeAndWait(true);
        co_await shown;
    }
    if (!self) co_return;
    auto leave = Leave();
    co_await leave;
}

// ---- The final result, first viewing ----

engine::Task<void> ControlTeamCompetitionResult::DoAnimationWinResult() {
    engine::Ref<ControlTeamCompetitionResult> self = this;
    MusicTo(0.25f);
    // The lights are made narrow and transparent before anything is awaited, so activating them
    // here shows nothing until FadeLights raises their alpha.
    for (auto& side : Teams) {
        if (!side.ImageLight) continue;
        if (auto* rect = engine::RectTransformOf(side.ImageLight->GetGameObject())) rect->SetSizeDelta({LightMinWidth, rect->SizeDelta().y});
        side.ImageLight->GetGameObject().SetActive(true);
        side.ImageLight->color = Util::ColorTransparentWhite;
    }
    if (Background) {
        auto grey = Background->DoAnimationChageSprite(TeamCompetitionBackgroundType::BOTH, Grey, 1.0f);
        co_await grey;
    }
    if (!self) co_return;
    SceneManager::PlaySfx("sfx/sfx_teamevent_final");
    RevealSilhouettes();
    {
        auto clip = PlayClip(1.0f);
        co_await clip;
    }
    if (!self) co_return;
    FadeLights(1.0f);
    // One second outlasts the 0.3 s fade, so both lights are fully visible before the roulette
    // starts to switch them.
    co_await engine::Delay(1.0);
    if (!self) co_return;

    // The roulette: the lit side switches every step, each a little shorter.
    litTeamType = CompetitionTeamType::TEAM_1;
    // The roulette is only for show: the winner was fixed in Setup and is not read from the light
    // that was lit last.
    for (const float step : LightRouletteSteps()) {
        const size_t lit = static_cast<size_t>(litTeamType);
        if (Teams[lit].ImageLight) Teams[lit].ImageLight->SetEnabled(true);
        // With two teams, 1 - lit is the other side: 0 gives 1 and 1 gives 0.
        if (Teams[1 - lit].ImageLight) Teams[1 - lit].ImageLight->SetEnabled(false);
        co_await engine::Delay(step);
        // Tested after every step, because the next round touches the lights again.
        if (!self) co_return;
        litTeamType = litTeamType == CompetitionTeamType::TEAM_1 ? CompetitionTeamType::TEAM_2 : CompetitionTeamType::TEAM_1;
    }
    // Both lights go out for a second, so the winner's light then comes on alone.
    for (auto& side : Teams)
        if (side.ImageLight) side.ImageLight->SetEnabled(false);
    co_await engine::Delay(1.0);
    if (!self) co_return;

    SetMoods(CompetitionTeamSymbolState::WIN, CompetitionTeamSymbolState::DEFEAT);
    if (Winner().ParticleEffectSuperiority) Winner().ParticleEffectSuperiority->Play();
    WidenWinnerLight();
    for (const auto& particles : Winner().ParticleEffectWinList)
        if (particles) particles->Play();
    FadeLights(1.0f);
    {
        auto shown = ShowOutcomeAndWait(false);
        co_await shown;
    }
    if (!self) co_return;
    // Clearing loop keeps these effects from starting over, and the tenfold speed lets the
    // particles still in the air run out quickly while the stage closes.
    for (const auto& particles : ParticleLoopList) {
        if (!particles) continue;
        particles->loop = false;
        particles->simulationSpeed = 10.0f;
    }
    FadeLights(0.0f);
    auto leave = Leave();
    co_await leave;
}

// ---- The final result, later viewings ----

engine::Task<void> ControlTeamCompetitionResult::SetResultAsync() {
    // The outcome is already known, so moods, light, banners and names are set up front and the
    // clip plays over them. The music and the grey background are left out.
    engine::Ref<ControlTeamCompetitionResult> self = this;
    SetMoods(CompetitionTeamSymbolState::WIN, CompetitionTeamSymbolState::DEFEAT);
    WidenWinnerLight();
    // The characters fade in straight to full colour, with no silhouette stage.
    for (auto& side : Teams)
        if (auto view = ViewOf(side.Character))
            Fire(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(view, engine::Color::White(), CharacterFadeOutDuration, 1.0f));
    for (auto& side : Teams)
        if (side.Character) side.Character->DoDialogue();
    SetBanners(false);
    SetBubblesAndNames(true);
    BackgroundToFull(0.4f);
    {
        auto clip = PlayClip(1.0f);
        co_await clip;
    }
    if (!self) co_return;
    {
        auto end = WaitForEnd();
        co_await end;
    }
    if (!self) co_return;
    // The light's fade is started before Leave, so it runs together with the characters' fade and
    // the reversed clip.
    FadeLights(0.0f);
    // The show-team button keeps the background for the main view.
    if (!isShowTeamPopup && Background) Fire(Background->DoAnimationFade(0.0f, 0.5f));
    auto leave = Leave();
    co_await leave;
}

// ---- Buttons ----

void ControlTeamCompetitionResult::OnClickResultEnd() {
    SceneManager::PlaySfx("sfx/sfx_button_back");
    if (ButtonResultEnd) ButtonResultEnd->GetGameObject().SetActive(false);
    // This flag is what ends WaitForEnd; hiding the button alone would leave the sequence waiting.
    isResultEnd = true;
}

void ControlTeamCompetitionResult::OnClickShowTeamPopup() {
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    if (ButtonResultEnd) ButtonResultEnd->GetGameObject().SetActive(false);
    isResultEnd = true;
    // Both flags are set within this one handler, so SetResultAsync finds isShowTeamPopup set when
    // it resumes and skips fading the background. IsShowTeamPopup passes the choice on to the
    // caller.
    isShowTeamPopup = true;
}

// Sets neither flag, so the stage stays open and keeps waiting while the ranking is shown.
void ControlTeamCompetitionResult::OnClickShowPopupCompetitionTeamRanking() {
    PopupManager::ShowPopup<PopupCompetitionTeamRanking>(PopupCompetitionTeamRankingArgs(), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
