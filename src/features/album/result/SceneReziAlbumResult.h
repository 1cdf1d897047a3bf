#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneParameters.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "models/items/ItemAmount.h"
#include "models/items/RewardItem.h"
#include "models/items/UpdatedUserItem.h"
#include "models/play/IngameEndState.h"

class AnimationController;

namespace Tonvale {
class IngameLogic;
}

namespace Tonvale::Models {
class Item;
}

namespace Tonvale::UI {

class CButton;
class ControlPreventTouch;
class ControlReziAlbumCharacterDialogue;
class ControlReziAlbumResultLamp;
class ControlReziAlbumResultScore;
class ControlReziAlbumResultStage;

// The result of an album run: the totals, the gained items less the lamp rewards, a card per stage, the
// album character's lines and the lamps, revealed in turn; then the aqua level-up with its rewards, the
// unlock toast and the performer experience. Touches stay blocked until all of it is over; OK returns
// to the album scene without asking the server for the albums again.
class SceneReziAlbumResult : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneReziAlbumResult";
    enum class AnimationUIType : int32_t { SCENE_LANAALBUM_RESULT = 0 };
    static constexpr std::string_view ResultClipName = "SCENE_LANAALBUM_RESULT";
    static constexpr int32_t MaxLampItemCount = 3;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::VISIBLE_PROFILE_ALL_INDICATOR; }
    std::string SceneTitle() const override { return "rezi_album_result"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // Leaves as the OK button does, once it takes taps.
    void OnBackKey() override;

    void GoSceneReziAlbum();
    // The music of the run's end: fail below a clear, the all-perfect one, else the common one.
    static const char* ResultMusic(IngameEndState endState);
    // Takes each lamp reward once off the first gained item of its key ("fragment.soft" also matches a
    // "fragment" gain); an item left below 1 is removed.
    static void TakeLampRewardsOff(std::vector<Models::UpdatedUserItem>& items, const std::vector<Models::RewardItem>& lampRewards,
                                   const std::vector<Models::Item>& catalogue);
    // One toast while the saved list of unlocked albums is not empty; the list stays as it is.
    static engine::Task<void> ShowUnlockAlbum();

    // Set in the template.
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<::AnimationController> AnimationReziAlbumResult;
    engine::Ref<CButton> ButtonOK;
    engine::Ref<UI::ControlReziAlbumCharacterDialogue> ControlReziAlbumCharacterDialogue;
    engine::Ref<UI::ControlReziAlbumResultScore> ControlReziAlbumResultScore;
    engine::Ref<UI::ControlReziAlbumResultLamp> ControlReziAlbumResultLamp;
    engine::Ref<UI::ControlReziAlbumResultStage> ControlReziAlbumResultStage;
    engine::Ref<engine::Component> ControlScrollRewardItemSimple;
    engine::Ref<engine::Component> ControlPerformerEXP;

    std::optional<Models::Album> album;
    std::vector<std::shared_ptr<IngameLogic>> ingameLogicList;
    IngameEndState endState = IngameEndState::DEAD;
    bool isNewRecord = false;
    int32_t oldLampCount = 0;
    int32_t newLampCount = 0;
    std::vector<Models::RewardItem> levelRewardItemlist;
    std::optional<Models::UserAlbum> oldUserAlbum;
    int32_t updatedLevel = 0;
    std::vector<Models::UpdatedUserItem> PlayRewardItemList;
    std::shared_ptr<Models::ItemAmount> teamCompetitionPoint;
    // The rewards of the lamps this run reached.
    std::vector<Models::RewardItem> lampRewardList;
    // The bag the album's end opened the scene with.
    std::shared_ptr<VodiVoza::UI::SceneParameters> OpenedWith;

private:
    void ReadParameters(const VodiVoza::UI::ISceneParameters& sceneParameters);
    engine::Task<void> SetupAsync();
    engine::Task<void> SetRewardItemSimple();
    engine::Task<void> SetUIStages();
    engine::Task<void> SetUIDialogue();
    engine::Task<void> SetUILamp();
    engine::Task<void> ShowResult();
    engine::Task<void> ShowCharacterAndDialogue();
    engine::Task<void> ShowLevelUp();
};

}  // namespace Tonvale::UI
