/*
 * Declares the ranking popup with its two team tabs, whose fields BuildRanking wires when the
 * template is built. SetupAsync loads the data once, and after that the tab clicks go through
 * OnClickTab and end in RefreshUI. Its args carry nothing, since the data comes from the current
 * user.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/events/TeamCompetitionEnums.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlCompetitionTeamRankingScrollView;
class ControlLoading;
class PopupCompetitionTeamRanking;

struct PopupCompetitionTeamRankingArgs : VodiVoza::IPopupArgs<PopupCompetitionTeamRanking> {};

// The full ranking of the team competition: a tab per team opening on the player's own, the player's
// place, and a cover over the other team's tab until both rankings show. Only its buttons close it.
class PopupCompetitionTeamRanking : public Popup, public VodiVoza::IPopupSetupAsync<PopupCompetitionTeamRanking> {
public:
    static constexpr std::string_view TypeName = "PopupCompetitionTeamRanking";
    // Tint of a tab's label, swapped by RefreshUI together with the tab's sprite.
    static constexpr engine::Color colorSelectedTab{0.84f, 0.76f, 1.0f, 1.0f};
    static constexpr engine::Color colorUnselectedTab{0.79f, 0.78f, 0.82f, 1.0f};

    std::string PopupTitle() const override { return "competitionteam_ranking"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamRanking>> popupArgs) override;
    // Left empty so that a call to ClosePopup leaves the popup open; the close button and a failed
    // load call Close() instead.
    void ClosePopup() override {}

    void RefreshUI();
    void OnClickTeam1();
    void OnClickTeam2();
    void OnClickReward();
    void OnClickClose();
    // The tab shown.
    Models::CompetitionTeamType CurrentTab() const;

    engine::Ref<CButton> ButtonTeam1;
    engine::Ref<CButton> ButtonTeam2;
    engine::Ref<engine::Image> ImageTeam1;
    engine::Ref<engine::Image> ImageTeam2;
    engine::Ref<CRichText> TextTeam1;
    engine::Ref<CRichText> TextTeam2;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonReward;
    // Both sprites come from the theme and are shared by the two tab images.
    std::shared_ptr<engine::Sprite> SpriteSelectedTab;
    std::shared_ptr<engine::Sprite> SpriteUnselectedTab;
    engine::Ref<engine::RectTransform> RectNotMyTeam;
    engine::Ref<CRichText> TextMyRank;
    engine::Ref<CRichText> TextShowDate;
    // Owns the tab state read by CurrentTab(); without it the tab counts as team 1.
    engine::Ref<ControlCompetitionTeamRankingScrollView> ScrollView;
    engine::Ref<UI::ControlLoading> ControlLoading;

protected:
    void Awake() override;

private:
    void OnClickTab(Models::CompetitionTeamType type);
};

}  // namespace Tonvale::UI
