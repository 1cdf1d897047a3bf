#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"
#include "models/characters/ConstellationCharacter.h"

class AnimationController;

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class ControlCollectionCharacter;
class ControlCollectionConnectionItem;
class ControlCollectionInfo;
class ControlCollectionReverse;
class ControlCollectionScroll;
class ControlCollectionScrollItem;
class ControlCollectionStory;
class ControlCollectionStoryItem;
class ControlPreventTouch;
enum class CollectionTabType : int32_t;

// The character collection: the released characters in a list, the selected one large with its level
// and reverse steps, and its profile, skill, stories and connections on four tabs. From here a character
// becomes the representative, is dressed, has its favourite tracks previewed and takes its reverse step.
// "constellationID" opens it on a character, else on the representative.
class SceneCollection : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneCollection";
    static constexpr float AnimationInterval = 0.1f;
    enum class AnimationType : int32_t { CTR_BACKBUTTON = 0, SCENE_COLLECTION_LEFT = 1, SCENE_COLLECTION_RIGHT = 2 };
    static std::string AnimationName(size_t index);

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override;
    std::string SceneTitle() const override { return "collection"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& parameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    void OnBackKey() override { OnClickBackLobby(); }

    // Set in the template.
    std::vector<engine::Ref<::AnimationController>> AnimationControllerList;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonRepresentative;
    engine::Ref<CImage> ImageRepresentative;
    std::shared_ptr<engine::Sprite> SpirteRepresentative;
    std::shared_ptr<engine::Sprite> SpriteNotRepresentative;
    engine::Ref<CButton> ButtonDressRoom;
    engine::Ref<CButton> ButtonFavoriteSong;
    engine::Ref<CButton> ButtonReverseReward;
    engine::Ref<engine::RectTransform> RectReverseReady;
    engine::Ref<CButton> ButtonReverseReady;
    engine::Ref<UI::ControlCollectionCharacter> ControlCollectionCharacter;
    engine::Ref<UI::ControlCollectionScroll> ControlCollectionScroll;
    engine::Ref<UI::ControlCollectionInfo> ControlCollectionInfo;
    engine::Ref<UI::ControlCollectionReverse> ControlCollectionReverse;
    engine::Ref<UI::ControlCollectionStory> ControlCollectionStory;

    int64_t targetConstellationCharacterID = -1;
    std::vector<Models::ConstellationCharacter> constellationCharacterList;
    // True from the start of the opening until its end.
    bool IsLoading() const { return loading; }

    // The listed characters: released, by Order (stable); and where the list starts.
    static std::vector<Models::ConstellationCharacter> ListedCharacters();
    static int32_t StartIndex(const std::vector<Models::ConstellationCharacter>& list, int64_t targetID);

    void OnClickBackLobby();
    void OnClickRepresentative();
    void OnClickDressRoom();
    void OnClickFavoriteSong();
    void OnClickReverseReward();
    void OnClickChangeInfoTab(CollectionTabType tab);
    void OnClickSelectCharacter(ControlCollectionScrollItem& entry);
    void OnClickStoryItem(ControlCollectionStoryItem& entry);
    void OnClickCloseStory();
    void OnClickConnection(ControlCollectionConnectionItem& entry);

    engine::Task<void> ShowPopupDressRoom();
    engine::Task<void> ShowPopupFavoriteSong();
    engine::Task<void> ShowPopupReverseReady();
    engine::Task<void> RefreshAllUI();
    void RefreshUI();
    void RefreshRepresentative();
    void RefreshReverseReady();

    engine::Task<void> AnimationFadeIn(std::function<void()> onFinish);
    engine::Task<void> AnimationFadeOut(std::function<void()> onFinish);

private:
    void SetupUI();
    engine::Task<void> InitialLoading();
    engine::Task<void> Fade(float speed, std::function<void()> onFinish);
    engine::Task<void> BackLobbyAsync();
    engine::Task<void> RepresentativeAsync();
    engine::Task<void> ReverseRewardAsync();
    engine::Task<void> ChangeTabAsync(CollectionTabType tab);
    engine::Task<void> SelectCharacterAsync(Models::ConstellationCharacter character);
    engine::Task<void> OpenStoryAsync();
    engine::Task<void> CloseStoryAsync();
    std::shared_ptr<const Models::ConstellationCharacter> Selected() const;
    void SetPreventTouch(bool on);
    void Run(engine::Task<void> task);

    bool loading = false;
};

}  // namespace Tonvale::UI
