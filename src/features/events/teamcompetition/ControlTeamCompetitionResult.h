#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/events/TeamCompetitionEnums.h"
#include "models/events/TeamCompetitionEvent.h"

class AnimationController;

namespace engine {
class ParticleSystem;
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlItem;
class ControlTeamCompetitionBackground;
class ControlTeamCompetitionSymbolCharacter;
class ControlTeamCompetitionTitle;

// The full-screen stage of a team result: the day's lead, the final result seen for the first time
// (a roulette of lights that ends on the winner) and the final result seen again.
class ControlTeamCompetitionResult : public engine::Component {
public:
    static constexpr std::string_view AnimationClip = "CTR_TEAMCOMPETITIONEVENT_RESULT";
    static constexpr float AnimationDelay = 1.0f;
    static constexpr float CharacterFadeOutDuration = 0.3f;
    static constexpr float LightMinWidth = 60.0f;
    static constexpr float LightMaxWidth = 980.0f;
    static constexpr float LightSizeDuration = 0.05f;
    static constexpr float AnimationWinLightDuration = 0.5f;
    static constexpr float AnimationWinLightMinDuration = 0.05f;
    static constexpr float LightDurationMuliply = 0.9f;
    static constexpr int32_t LightCount = 34;

    // The roulette's step times, in order; team 1 is lit first and the lit team switches every step.
    static std::vector<float> LightRouletteSteps();

    engine::Task<void> Setup(engine::Ref<ControlTeamCompetitionBackground> background);
    engine::Task<void> DoAnimationSuperiority();
    engine::Task<void> DoAnimationWinResult();
    engine::Task<void> SetResultAsync();
    void OnClickResultEnd();
    void OnClickShowTeamPopup();
    void OnClickShowPopupCompetitionTeamRanking();

    bool IsShowTeamPopup() const { return isShowTeamPopup; }
    Models::CompetitionTeamType WinTeamType() const { return winTeamType; }
    // The team lit by the roulette's last switch so far; TEAM_1 before it starts.
    Models::CompetitionTeamType LitTeamType() const { return litTeamType; }

    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<engine::RectTransform> RectMainRoot;
    engine::Ref<engine::RectTransform> RectTitle;
    engine::Ref<CButton> ButtonResultEnd;
    engine::Ref<engine::RectTransform> RectShowTeamPopup;
    engine::Ref<CButton> ButtonShowTeamPopup;
    engine::Ref<engine::RectTransform> RectShowRankingPopup;
    engine::Ref<CButton> ButtonShowRankingPopup;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleLoopList;

    // Per team, team 1 first.
    struct TeamSide {
        engine::Ref<ControlTeamCompetitionSymbolCharacter> Character;
        engine::Ref<engine::RectTransform> RectSuperiority;
        engine::Ref<engine::RectTransform> RectWin;
        engine::Ref<CImage> ImageLight;
        engine::Ref<engine::ParticleSystem> ParticleEffectSuperiority;
        std::vector<engine::Ref<engine::ParticleSystem>> ParticleEffectWinList;
        engine::Ref<engine::RectTransform> RectResultReward;
        engine::Ref<UI::ControlItem> ControlItem;
        engine::Ref<CRichText> TextReward;
        engine::Ref<engine::RectTransform> RectMyTeam;
    };
    std::array<TeamSide, 2> Teams;

    std::shared_ptr<Models::TeamCompetitionEvent> CurrentEvent;
    engine::Ref<ControlTeamCompetitionTitle> Title;
    engine::Ref<ControlTeamCompetitionBackground> Background;

protected:
    void Awake() override;

private:
    TeamSide& Winner() { return Teams[static_cast<size_t>(winTeamType)]; }
    TeamSide& Loser() { return Teams[1 - static_cast<size_t>(winTeamType)]; }
    engine::Task<void> LoadTitleAsync();
    engine::Task<void> PlayClip(float speed);
    engine::Task<void> WaitForEnd();
    // Both characters in colour and talking, the lead's or the winner's banner, the full background and
    // music; then the end button, waited for.
    engine::Task<void> ShowOutcomeAndWait(bool superiority);
    // Hides the bubbles, fades the characters out and plays the clip backwards.
    engine::Task<void> Leave();
    void SetMoods(Models::CompetitionTeamSymbolState winner, Models::CompetitionTeamSymbolState loser);
    void RevealSilhouettes();
    void FadeOutCharacters();
    void ShowFullColourAndTalk();
    void SetBubblesAndNames(bool on);
    void SetBanners(bool superiority);
    void MusicTo(float share);
    void BackgroundToFull(float delay);
    void FadeLights(float alpha);
    void WidenWinnerLight();

    bool isResultEnd = false;
    bool isShowTeamPopup = false;
    Models::CompetitionTeamType winTeamType = Models::CompetitionTeamType::TEAM_1;
    Models::CompetitionTeamType litTeamType = Models::CompetitionTeamType::TEAM_1;
};

}  // namespace Tonvale::UI
