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
#include "models/catalogue/Track.h"
#include "models/events/CompetitionTeam.h"

namespace engine {
class RawImage;
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupCompetitionTeamBonusTracks;

// One bonus track: its cover and title, the super-bonus mark and the lock.
class ControlCompetitionTeamSuperBonusTrackItem : public engine::Component {
public:
    using ActionClick = std::function<void(ControlCompetitionTeamSuperBonusTrackItem&)>;

    engine::Task<void> Setup(Models::Track track, ActionClick actionClick);
    void RefreshUI();
    engine::Task<void> LoadTrackCover();

    engine::Ref<engine::RawImage> RawImageTrack;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<engine::RectTransform> RectSuperBonus;
    engine::Ref<engine::RectTransform> RectLock;
    engine::Ref<CButton> ButtonSelf;
    std::optional<Models::Track> CurrentTrack;
    bool IsLock = false;

protected:
    void Awake() override;

private:
    ActionClick actionClick;
};

struct PopupCompetitionTeamBonusTracksArgs : VodiVoza::IPopupArgs<PopupCompetitionTeamBonusTracks> {
    explicit PopupCompetitionTeamBonusTracksArgs(int32_t teamID) : TeamID(teamID) {}
    int32_t TeamID = 0;
};

// Every bonus track of a team, once each: its packs' released tracks, its own tracks, then its
// character's favourite songs. A press plays an open track or starts the way to unlock a locked one.
// Only its button closes it.
class PopupCompetitionTeamBonusTracks : public Popup, public VodiVoza::IPopupSetupAsync<PopupCompetitionTeamBonusTracks> {
public:
    static constexpr std::string_view TypeName = "PopupCompetitionTeamBonusTracks";

    std::string PopupTitle() const override { return "competitionteam_bonus_track"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamBonusTracks>> popupArgs) override;
    void ClosePopup() override {}

    engine::Task<void> LoadTrackAsync();
    void RefreshAllItem();
    void OnClickBonusItem(ControlCompetitionTeamSuperBonusTrackItem& item);
    engine::Task<void> GoToPlayList(int64_t trackID);
    engine::Task<void> GetUnlockTrack(Models::Track track);
    void OnClickClosePopup();
    // The team's bonus tracks in listing order; an id the catalogue lacks is skipped.
    static std::vector<Models::Track> CollectBonusTracks(const Models::CompetitionTeam& team);

    engine::Ref<CButton> ButtonClose;
    engine::Ref<engine::RectTransform> RectContent;
    engine::Ref<ControlCompetitionTeamSuperBonusTrackItem> ItemTemplate;
    std::vector<engine::Ref<ControlCompetitionTeamSuperBonusTrackItem>> ItemList;
    std::optional<Models::CompetitionTeam> Team;
    std::vector<Models::Track> bonusTrackList;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
