#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"
#include "play/options/IGlobalPlayOption.h"

class AnimationController;

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI::Extend {
class UIExtendScrollViewFitCenterBig;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlZovePartTrackItem;

// A story chapter's parts as a carousel of their songs' cards, over the completed parts and the first open
// one. The focused part shows its number, its title, artist and comment (hidden until it is complete) and
// its state; it can be entered (its opening story once, then its stages) or played freely. After a part's
// completion the scene reveals its song, and after the chapter's last part it hands over to the chapter's clear.
class SceneZovePartSelect : public VodiVoza::UI::Scene, public IGlobalPlayOption {
public:
    static constexpr std::string_view TypeName = "SceneZovePartSelect";
    static constexpr std::string_view TitleClip = "SCENE.zovePartSelect";
    static constexpr std::string_view DecoClip = "CTR_ZOVE_DECO";
    static constexpr std::string_view DecoClearClip = "CTR_ZOVE_DECO_CLEAR";
    // Seconds into the part clear at which the song's title is revealed.
    static constexpr float RevealDelay = 2.5f;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override {
        return VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR;
    }
    std::string SceneTitle() const override { return "zove_part_select"; }
    // Reads the chapter, the part to focus and the part clear, binds the buttons and starts the opening.
    void OnInit(const VodiVoza::UI::ISceneParameters& parameters) override;
    // Follows the carousel's focus once the opening is over.
    void OnEnterFrame(float elapsedTime) override;
    void OnClose() override {}
    // The back key leaves as the back button does, while that button takes taps.
    void OnBackKey() override;

    engine::Task<void> PlayOptionCloseAction() override { co_return; }

    engine::Task<void> InitAsync();
    // Makes a card for each part of the chapter and shows the completed ones and the first open one.
    engine::Task<void> RefreshPart();
    engine::Task<void> PartClearAnim();
    engine::Task<void> BackClick();
    engine::Task<void> HomeClick();
    // The focused part's opening story once, then its stages; the part's state is not looked at.
    engine::Task<void> enterPart();
    engine::Task<void> targeted();
    // A free play of the focused part's song.
    void ClickPlayButton();
    // The panel of the focused part; with `anim` the decoration's clip plays.
    void SetUITargeted(bool anim);
    // The revealed song: particles and the part's own title, artist and comment.
    void PartClearEffect();

    engine::Ref<CButton> ButtonBack, ButtonHome, ButtonPlay, ButtonEntrance, ButtonEntrance2, ButtonStory, ButtonGuide;
    engine::Ref<engine::HorizontalLayoutGroup> ScrollViewContent;
    engine::Ref<Extend::UIExtendScrollViewFitCenterBig> ScrollView;
    engine::Ref<engine::RectTransform> RectScrollPivot;
    engine::Ref<ControlZovePartTrackItem> CardTemplate;
    std::vector<engine::Ref<ControlZovePartTrackItem>> ControlZovePartTrackItems;
    engine::Ref<CRichText> TextTitle, TextArtist, TextDescription, TextMessage, TextSubtitle;
    engine::Ref<engine::GameObject> GroupUnlocked, GroupComplete, GroupLocked;
    std::vector<std::shared_ptr<engine::Sprite>> PartNumbers;
    engine::Ref<CImage> ImagePartNumber;
    engine::Ref<engine::Image> ImageBlindBlock;
    engine::Ref<engine::ParticleSystem> ParticlePartClear;
    engine::Ref<::AnimationController> animationTitle, animationDeco;

    engine::Ref<ControlZovePartTrackItem> targetItem;
    bool loaded = false;
    int64_t zovePackID = 0;
    int64_t zoveTrackID = 0;
    bool isPartClear = false;

private:
    using VodiVoza::UI::Scene::Start;
    void Start(engine::Task<void> task);
    void BindButtons();
    void CardClicked(ControlZovePartTrackItem& card);
    // The card at the carousel's index; none while there is none.
    ControlZovePartTrackItem* FocusedCard() const;
    engine::Task<void> PlayTitleBackwards();
    void ShowPartNumber(int32_t order);
};

}  // namespace Tonvale::UI
