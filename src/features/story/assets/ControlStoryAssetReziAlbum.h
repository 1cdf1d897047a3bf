#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

class AnimationController;

namespace Tonvale::UI {

class CImage;
class CRichText;

// The challenge album's versus intro: the banner, Rezi's picture, the opening screen frame and the
// versus clip, each driven by its own word.
class ControlStoryAssetReziAlbumChallenge : public ControlStoryAsset {
public:
    static constexpr float messageStartPositionY = -150.0f;
    static constexpr float messageMoveDuration = 1.0f;
    static constexpr float messageHideDuration = 0.4f;
    static constexpr float messageScaleMin = 0.9f;
    static constexpr float messageScaleMax = 1.3f;
    static constexpr float showReziDuration = 0.5f;
    static constexpr float screenFadeDruation = 0.2f;
    static constexpr float screenOpenDuration = 0.4f;
    static constexpr std::string_view reziName = "character.rezi";
    static constexpr std::string_view ANIMATION_SHOW_MESSAGE = "animation_show_message";
    static constexpr std::string_view ANIMATION_SHOW_MESSAGE_SKIP = "animation_show_message_skip";
    static constexpr std::string_view ANIMATION_HIDE_MESSAGE = "animation_hide_message";
    static constexpr std::string_view ANIMATION_SHOW_REZI = "animation_show_rezi";
    static constexpr std::string_view ANIMATION_HIDE_REZI = "animation_hide_rezi";
    static constexpr std::string_view ANIMATION_SHOW_REZI_SKIP = "animation_show_rezi_skip";
    static constexpr std::string_view ANIMATION_SHOW_SCREEN = "animation_show_screen";
    static constexpr std::string_view ANIMATION_SHOW_VERSUS = "animation_show_versus";

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<CImage> ImageBG_1;
    engine::Ref<CImage> ImageBG_2;
    engine::Ref<CImage> ImageMessage;
    engine::Ref<engine::RectTransform> RectScreenMain;
    engine::Ref<CImage> ImageScreenTop;
    engine::Ref<CImage> ImageScreenBottom;
    engine::Ref<CImage> ImageScreen;
    engine::Vector2 vectorScreenStartSize{500.0f, 8.0f};
    engine::Vector2 vectorScreenOpenSize{500.0f, 184.0f};
    engine::Ref<AnimationController> AnimationVersus;
    engine::Ref<CRichText> TMPUIUserName;
    engine::Ref<CRichText> TMPUIReziName;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    engine::Task<void> Show(ControlScriptItem2 row) override;

private:
    engine::Task<void> ShowMessage();
    engine::Task<void> HideMessage();
    engine::Task<void> FadeRezi(bool shown);
    engine::Task<void> ShowScreen();
    engine::Task<void> ShowVersus();
};

// The challenge's score board: both scores count up together to Rezi's, pause, and the player's goes
// on alone to the play's total; the player's panel then flashes as the winner and both slide away.
class ControlStoryAssetReziAlbumChallengeResult : public ControlStoryAsset {
public:
    static constexpr std::string_view reziName = "character.rezi";
    static constexpr std::string_view ANIMATION_RESULT = "animation_result";
    static constexpr std::string_view CountSound = "sfx/sfx_wgjs";
    static constexpr std::string_view WinSound = "sfx/sfx_rewardchar2";
    static constexpr int32_t CountFrames = 50;

    engine::Ref<CRichText> TMPUIMyName;
    engine::Ref<CRichText> TMPUIMyScore;
    engine::Ref<CRichText> TMPUIReziName;
    engine::Ref<CRichText> TMPUIReziSocre;
    engine::Ref<engine::RectTransform> RectMy;
    engine::Ref<engine::RectTransform> RectRezi;
    engine::Ref<CImage> ImageMyIcon;
    engine::Ref<CImage> ImageReziIocn;
    engine::Ref<CImage> ImageMyIconCopy;
    std::shared_ptr<engine::Sprite> SpriteMyWin;
    std::shared_ptr<engine::Sprite> SpriteReziLose;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    engine::Task<void> Show(ControlScriptItem2 row) override;

    // Rezi's score: the player's total less 100 times a random 10 to 18.
    static int32_t ReziScore(int32_t total);
    // The score as the board shows it: grouped digits, and nothing for 0.
    static std::string ScoreText(int32_t score);
    // Counts the label from `start` to `last`, a step of (last - start) / 50 + 1 a frame, then shows
    // `last` and sets `finished`.
    static engine::Task<void> CountLabel(engine::Ref<CRichText> label, int32_t start, int32_t last, std::shared_ptr<bool> finished);
    // The total of the running play; 0, with an error line, outside a play.
    static int32_t CurrentTotalScore();

private:
    engine::Task<void> AnimationResult();
};

// Rezi's typed speech, with its next mark once the line is out.
class ControlStoryAssetReziAlbumDiologueRezi : public ControlStoryAsset {
public:
    static constexpr std::string_view DIOLOGUE_MESSAGE = "diologue_message";
    static constexpr std::string_view SpeakSound = "sfx/sfx_lanaspeak";

    engine::Ref<CRichText> TMPUIContent;
    engine::Ref<CImage> ImageMark;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    engine::Task<void> Show(ControlScriptItem2 row) override;

    // Types `text` into the label at the language's speed with the looping sound, then shows the mark.
    static engine::Task<void> TypeMessage(engine::Ref<CRichText> content, engine::Ref<CImage> mark, std::string text, std::string sound);
    static float TypingSeconds(std::string_view text);
};

// The system message box: it opens across the canvas, types its text and collapses on hide.
class ControlStoryAssetReziAlbumDiologueMessage : public ControlStoryAsset {
public:
    static constexpr float maxWidthInterval = 280.0f;
    static constexpr float defualtDuration = 0.25f;
    static constexpr std::string_view DIOLOGUE_MESSAGE = "diologue_message";
    static constexpr std::string_view SystemSound = "sfx/sfx_lanadialogue_systemtext";

    engine::Ref<engine::RectTransform> RectMessageBox;
    engine::Ref<CImage> ImageMessage;
    engine::Ref<CRichText> TMPUIContent;
    engine::Ref<CImage> ImageMark;
    engine::Vector2 vectorStartSize{60.0f, 60.0f};
    engine::Vector2 vectorMaxSize{60.0f, 160.0f};

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    engine::Task<void> Show(ControlScriptItem2 row) override;
    engine::Task<void> Hide(ControlScriptItem2 row) override;
};

}  // namespace Tonvale::UI
