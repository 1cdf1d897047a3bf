#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/events/CompetitionTeam.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class ControlAddressableImageLoader;

// One entry of the compact bonus list: a pack, a track or a character's favourite songs.
class ControlCompetitionTeamSuperBonusTrackSimpleItem : public engine::Component {
public:
    static constexpr float MaxPackImageSize = 140.0f;

    // Hides the picture and both marks.
    void Init();
    engine::Task<void> LoadPackAsync(int64_t packID, std::function<void()> actionOnFinished);
    engine::Task<void> LoadTrack(int64_t trackID, std::function<void()> actionOnFinished);
    engine::Task<void> LoadFavorite(int64_t characterFavoriteSoungID, std::function<void()> actionOnFinished);

    engine::Ref<UI::ControlAddressableImageLoader> ControlAddressableImageLoader;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<engine::RectTransform> RectTrack;
    engine::Ref<engine::RectTransform> RectFavorite;
};

// A team's bonus content in short: its packs, then its tracks, then its favourite set. Entries are
// reused between set-ups.
class ControlCompetitionTeamSuperBonusTrackSimple : public engine::Component {
public:
    engine::Task<void> SetupAsync(std::string teamKey);
    engine::Task<void> LoadItemAsync();
    // The first hidden entry shown again, else a new one at the end.
    ControlCompetitionTeamSuperBonusTrackSimpleItem* GetSimpleItem();
    void HideAllItem();

    engine::Ref<ControlCompetitionTeamSuperBonusTrackSimpleItem> ItemTemplate;
    engine::Ref<engine::RectTransform> RectContent;
    std::vector<engine::Ref<ControlCompetitionTeamSuperBonusTrackSimpleItem>> ItemList;
    std::optional<Models::CompetitionTeam> Team;
};

}  // namespace Tonvale::UI
