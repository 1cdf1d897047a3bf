#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "features/album/ReziAlbumOrderType.h"
#include "frame/scenes/Scene.h"
#include "play/options/IGlobalPlayOption.h"

class AnimationController;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class Album;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPreventTouch;
class ControlReziAlbumAquaLevel;
class ControlReziAlbumBackground;
class ControlReziAlbumCharacterDialogue;
class ControlReziAlbumInfo;
class ControlReziAlbumItem;
class ControlReziAlbumItemInfo;
class ControlReziAlbumLampReward;
class ControlReziAlbumListScrollView;
class ControlReziAlbumMapItem;
class ControlReziAlbumRanking;

// The album mode: the challenge or general list narrowed to the finger mode and sorted by the saved
// choice, the selected album's details, lamps, rewards, ranking, character and backdrop, map previews,
// the lunatic and finger switches, the filter and sort popups, and the ready button that leads through
// the price and ownership checks to the album play option. "albumID" opens it on an album;
// "isNotUpdateInit" skips the request for the player's albums once.
class SceneReziAlbum : public VodiVoza::UI::Scene, public IGlobalPlayOption {
public:
    static constexpr std::string_view TypeName = "SceneReziAlbum";
    static constexpr float WaitAnimationDuration = 0.1f;
    static constexpr std::string_view Upper = "\u25B2";
    static constexpr std::string_view Lower = "\u25BC";
    enum class AnimationUIType : int32_t { SCENE_LANAALBUM_UI_LIST = 0, SCENE_LANAALBUM_UI_RIGHT = 1, CTR_BACKBUTTON = 2 };
    enum class AnimationLunaticIconType : int32_t { SCENE_LANAALBUM_LUNATIC_ICON_OFF = 0, SCENE_LANAALBUM_LUNATIC_ICON_ON = 1 };
    static std::string AnimationUIName(std::size_t index);
    static constexpr engine::Color ColorLock{0.5f, 0.5f, 0.5f, 1.0f};
    // The list-kind colours: challenge, then general.
    struct KindColors {
        engine::Color ModeIcon, ModeBG, ModeTitle, FilterIcon, FilterBG, SortBG, SortText;
    };
    static const KindColors ChallengeColors;
    static const KindColors GeneralColors;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override;
    std::string SceneTitle() const override { return "rezi_album"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& parameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // The back key leaves as the back button does.
    void OnBackKey() override { OnClickBack(); }

    engine::Task<void> PlayOptionCloseAction() override;

    // The header's sort text: the key's name and the direction mark.
    static std::string SortText(ReziAlbumOrderType orderType, bool isUpper);
    // (MaxPrice - ready price) * 100 / MaxPrice, truncated; 0 when MaxPrice is 0.
    static int32_t DiscountPercentage(const Models::Album& album);

    void RefreshScroll(int32_t targetID);
    void RefreshScrollToIndex(int32_t index, bool isDelay);
    void OnSelectAlbum(const std::shared_ptr<ControlReziAlbumItemInfo>& info);
    void OnClickAlbumItem(ControlReziAlbumItem& item);
    void OnClickReady();
    void OnClickChangeAlbumMode();
    void OnChangeFingerMode();
    void OnClickFilter();
    void OnClickSort();
    void OnClickLunatic();
    void PopupLunaticAction();
    void OnClickRanking();
    void OnClickLampReward();
    void OnClickMapPreview(ControlReziAlbumMapItem& item);
    void StopPreview();
    void OnClickBack();
    void SetUI();
    void SetUIAlbumMode();
    void SetUIReady();

    // Set in the template.
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonInfo;
    engine::Ref<CButton> ButtonLunatic;
    engine::Ref<CButton> ButtonFilter;
    engine::Ref<CButton> ButtonSort;
    engine::Ref<CButton> ButtonRanking;
    engine::Ref<CButton> ButtonReady;
    std::vector<engine::Ref<CButton>> ButtonChangeAlbumModeList;
    std::vector<engine::Ref<engine::GameObject>> RectChallengeDecoList;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<engine::Image> ImageAlbumBG;
    engine::Ref<engine::Image> ImageAlbumModeTitle;
    engine::Ref<engine::Image> ImageAlbumUnselectedTitle;
    engine::Ref<engine::Image> ImageChangeAlbumModeBG;
    engine::Ref<engine::Image> ImageChangeAlbumModeIcon;
    engine::Ref<engine::Image> ImageFilterBG;
    engine::Ref<engine::Image> ImageFilterIcon;
    engine::Ref<engine::Image> ImageSortBG;
    engine::Ref<engine::Image> ImageReady;
    engine::Ref<engine::Image> ImageCostMoney;
    std::shared_ptr<engine::Sprite> SpriteAlbumBGGeneral, SpriteAlbumBGChallenge;
    std::shared_ptr<engine::Sprite> SpriteAlbumModeTitleGeneral, SpriteAlbumModeTitleChallenge;
    std::shared_ptr<engine::Sprite> SpriteReadyGeneral, SpriteReadyChallenge;
    engine::Ref<CRichText> TextAlbumModeTitle;
    engine::Ref<CRichText> TextAlbumUnselectedTitle;
    engine::Ref<CRichText> TextSort;
    engine::Ref<CRichText> TextCost;
    engine::Ref<CRichText> TextDiscount;
    engine::Ref<CRichText> TextDiscountSecond;
    engine::Ref<engine::RectTransform> RectAlbumList;
    engine::Ref<engine::RectTransform> RectInfo;
    engine::Ref<engine::GameObject> RectCostDiscount;
    std::vector<engine::Ref<::AnimationController>> AnimationControllerUIList;
    engine::Ref<::AnimationController> AnimationControllerLunaticIcon;
    engine::Ref<UI::ControlReziAlbumBackground> ControlReziAlbumBackground;
    engine::Ref<UI::ControlReziAlbumCharacterDialogue> ControlReziAlbumCharacterDialogue;
    // The event-banner carousel.
    engine::Ref<engine::Component> ControlEventBannerViewer;
    engine::Ref<UI::ControlReziAlbumListScrollView> ControlReziAlbumListScrollView;
    engine::Ref<UI::ControlReziAlbumInfo> ControlReziAlbumInfo;
    engine::Ref<UI::ControlReziAlbumLampReward> ControlReziAlbumLampReward;
    engine::Ref<UI::ControlReziAlbumRanking> ControlReziAlbumRanking;
    engine::Ref<UI::ControlReziAlbumAquaLevel> ControlReziAlbumAquaLevel;

    std::shared_ptr<ControlReziAlbumItemInfo> currentAlbumItemInfo;
    engine::Ref<ControlReziAlbumMapItem> currentSelectAlbumItem;
    ReziAlbumOrderType currentAlbumOrderType = ReziAlbumOrderType::DIFFICULTY;
    bool isAlbumModeChallenge = true;
    bool isAlbumLunaticMode = false;
    bool isSortUpper = true;
    int32_t albumListTargetID = 0;
    int32_t spTargetID = 0;
    bool isNotUpdateInit = false;
    // User-album requests this scene has sent.
    int32_t userAlbumRequestCount = 0;

private:
    void BindControls();
    engine::Task<void> SetupAsync();
    // The player's albums from the server; false (after the alert) when the reply failed.
    engine::Task<void> UpdateUserAlbumAsync(bool* succeeded);
    engine::Task<void> FadeIn(bool skipRight);
    void FadeOut();
    engine::Task<void> ReadyAsync(std::shared_ptr<ControlReziAlbumItemInfo> info);
    engine::Task<void> MapNotOwnAsync(std::shared_ptr<ControlReziAlbumItemInfo> info);
    engine::Task<void> PlayOptionAsync(std::shared_ptr<ControlReziAlbumItemInfo> info);
    engine::Task<void> RefreshAfterOpenConditionAsync();
    engine::Task<void> ScrollToRowAsync(int32_t index);
    engine::Task<void> FilterAsync();
    engine::Task<void> SortAsync();
    engine::Task<void> LunaticAsync(bool on);
    engine::Task<void> LunaticAnimation(bool on);
    engine::Task<void> PreviewAsync(engine::Ref<ControlReziAlbumMapItem> item);
    engine::Task<void> DialogueAsync(std::string albumKey);
    void PlayKindBGM();
    void SetBlock(bool on);
    int32_t SelectedAlbumID() const;
    void ToLobby(bool withSound);
};

}  // namespace Tonvale::UI
