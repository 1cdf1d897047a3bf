#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/ZoveChapter.h"

class AnimationController;

namespace engine {
class Image;
class RawImage;
class RectTransform;
class UiEffect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlPackIconLoader;
class ControlZoveChapterCard;

// The story mode's entry: the chapter of the story pack on its card with its text and either its progress
// or its unlock price; it unlocks the chapter (then plays the mode's opening story once), enters it, opens
// the story list and the guide, and after the chapter's last part runs the chapter-clear presentation.
// It reads User afresh on every opening and changes no story state itself.
class SceneZoveChapterSelect : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneZoveChapterSelect";
    static constexpr std::string_view TitleClip = "SCENE.zoveChapterSelect";

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override {
        return VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR;
    }
    std::string SceneTitle() const override { return "zove_chapter_select"; }
    // Reads "isChapterClear", binds the buttons and starts the opening.
    void OnInit(const VodiVoza::UI::ISceneParameters& parameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // The back key leaves as the back button does, while that button takes taps.
    void OnBackKey() override;

    engine::Task<void> InitAsync();
    // Shows the chapter whose key is `key`, with its progress record.
    engine::Task<void> SetupAsync(std::string key);
    // Only while the chapter is unlockable: asks, sends the unlock, shows the result, plays the opening story once.
    engine::Task<void> UnlockChapter();
    // The chapter's closing story once, the pack-icon popup and the chapter's rewards.
    engine::Task<void> ChapterClear();
    engine::Task<void> EnterClick();
    engine::Task<void> BackButtonClick();

    // "pack.{title}" of the story pack with the smallest id; empty when there is none.
    static std::string ChapterKey();

    engine::Ref<CButton> ButtonBack, ButtonHome, ButtonUnlock, ButtonEnter, ButtonStory, ButtonGuide;
    engine::Ref<CRichText> TextProgress, TextContent, TextPrice, TextName;
    engine::Ref<CImage> ImageMoneyType, ImageChapterTitle, ImageChapter;
    engine::Ref<engine::Image> ImageBlind;
    // Greyscale of the pack icon: 1 unless the chapter is complete.
    engine::Ref<engine::UiEffect> PackIconEffect;
    engine::Ref<engine::RectTransform> RectIcon;
    // The progress with its caption, shown while the chapter is open.
    engine::Ref<engine::RectTransform> RectProgress;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;
    engine::Ref<UI::ControlZoveChapterCard> ControlZoveChapterCard;
    engine::Ref<::AnimationController> AnimationTitle;

    std::optional<Models::ZoveChapter> ZoveChapter;
    std::optional<Models::UserZoveChapter> UserZoveChapter;
    bool isChapterClear = false;
    // The opening has ended (its title clip included).
    bool isReady = false;

private:
    void BindButtons();
    using VodiVoza::UI::Scene::Start;
    void Start(engine::Task<void> task);
    engine::Task<void> PlayTitleBackwards();
};

}  // namespace Tonvale::UI
