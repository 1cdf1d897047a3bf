#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "features/story/player/ControlScriptItem2.h"
#include "features/story/assets/StoryAssetTypes.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::Models {
class Pack;
}

namespace VodiVoza {
class InstantiateAsset;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlCharacterBase;
class ControlChoice;
class ControlDialogue;
class ControlStoryAsset;
class ControlLoading;
class PopupStory2;

struct PopupStory2Args : VodiVoza::IPopupArgs<PopupStory2> {
    // preposition . pack key in lower case . chapter.
    PopupStory2Args(std::string preposition, std::string packKey, int32_t chapter, bool scenePreview, bool canSkip);
    // preposition . the second dot-separated segment of the pack's item key, as it is . chapter.
    PopupStory2Args(std::string preposition, std::shared_ptr<const Models::Pack> pack, int32_t chapter, bool scenePreview,
                    bool canSkip);
    // The story key as it is.
    PopupStory2Args(std::string storyKey, bool scenePreview, bool canSkip);

    std::string StoryKey;
    // The song preview of the screen below keeps playing under the story.
    bool ScenePreview = false;
    // The skip button shows and the back key reaches the skip question.
    bool CanSkip = false;
};

// The story popup: collects a story's rows from the localisation tables, pre-loads the characters and
// stage assets they name, then plays the rows one after another or side by side, waits for a tap where
// a row says "stop", and closes when the rows are used up or the player skips. The other audio is paused
// while it is open and resumed when it goes.
class PopupStory2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupStory2> {
public:
    static constexpr std::string_view TypeName = "PopupStory2";
    // One row's command, by its action word.
    using Command = engine::Task<void> (PopupStory2::*)(ControlScriptItem2 row);

    std::string PopupTitle() const override { return "story"; }
    // Plays the story and closes the popup at its end.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupStory2>> popupArgs) override;
    // While the story runs this asks whether to skip; after its end it restores the audio and closes.
    void Close() override;
    // The back key: only with CanSkip, and then as Close.
    void ClosePopup() override;

    // Asks "popup.skip"; yes ends the story.
    engine::Task<void> ClickSkip();
    // Completes the current dialogue line at once.
    void ClickDialogSkip();
    // The play loop. A jump back that reaches a row again within the frame it began in loops without waiting:
    // it ends the story with an error line.
    engine::Task<void> Play();
    // Runs one row: its command, then its go or stop, then the tap wait.
    engine::Task<void> PlayChapter(ControlScriptItem2 row);
    // Jumps to the label of the row's ChoiceVisitKey, or of `visitKey`: the loop goes on after the label.
    void ChangeCurrentControlScriptIndex(const ControlScriptItem2& row);
    void ChangeCurrentControlScriptIndex(std::string_view visitKey);
    void ProgressOnOff(bool on);

    // The command of an action word; null for the words the generic routine takes.
    static Command CommandOf(std::string_view actionType);

    // ---- Set by the template ----
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonProgress;
    engine::Ref<CButton> ButtonSkip;
    engine::Ref<CButton> ButtonDialogueSkip;
    engine::Ref<CRichText> TMPUICenterNarration;
    engine::Ref<CRichText> TMPUIAttentionNarration;
    engine::Ref<engine::Image> ImageCenterNarration;
    engine::Ref<engine::Image> ImageBottomNarration;
    engine::Ref<engine::Image> ImageAttentionNarration;
    engine::Ref<engine::Image> ImageBlind;
    engine::Ref<engine::Image> ImageGlare;
    // LEFT, CENTER and RIGHT; each holds a child container for the character view.
    std::vector<engine::Ref<engine::RectTransform>> RectCharacters;
    // The view shown in each slot of RectCharacters; empty when none.
    std::vector<engine::Ref<ControlCharacterBase>> ControlCharacters;
    engine::Ref<engine::RectTransform> RectChoice;
    engine::Ref<engine::RectTransform> RectCameraMove;
    // A hidden container for the pre-loaded objects.
    engine::Ref<engine::RectTransform> RectHiden;
    std::vector<AssetTransform> AssetTransformList;
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;
    engine::Ref<Tonvale::UI::ControlDialogue> ControlDialogue;

    float characterActionSpeed = 0.5f;
    float cameraActionSpeedSlow = 0.75f;
    float cameraActionSpeedNormal = 0.5f;
    float cameraActionSpeedFast = 0.4f;

    // ---- Play state ----
    std::vector<ControlScriptItem2> convList;
    int32_t currentControlScriptIndex = 0;
    // A tap is awaited.
    bool isProgressing = false;
    // The story has ended: its last row is done, or it was skipped.
    bool convEnd = false;
    // A sound bank was loaded for this story.
    bool isWwise = false;
    // The script posted "terminate" itself.
    bool isWwiseTerminate = false;
    // The player skipped the story; callers read it after the popup has closed.
    bool isStorySkiped = false;
    // Leave the background music paused when closing.
    bool isBgmPause = false;
    bool isBGMPlaying = false;
    bool isPreviewPlaying = false;
    bool isSfxLoopPlaying = false;
    bool isCanSkip = false;
    bool isScenePreviewPlaying = false;
    // The story key of the set-up.
    std::string StoryKey;
    // The latest cover fade or camera move; stopped when the popup goes.
    engine::Tween _tween;
    // The latest narration plate fade; a narration "on" or "off" stops it first.
    engine::Tween seqDialog;

protected:
    // Binds the buttons, blacks out the stage and pauses the audio that plays.
    void Awake() override;
    // Unloads the sound banks, empties the story pools and resumes the audio paused at creation.
    void OnDestroy() override;

private:
    // The rows of the story: keys that begin with the story key and a ".", in table order, sorted
    // stably by their order numbers; a key that is no row is skipped with an error line.
    void CollectRows(const std::string& storyKey);
    engine::Task<void> LoadSoundBank();
    engine::Task<void> PreLoad();
    // One load into the hidden container; a load that made no view is logged with `missing` and dropped.
    // `counter`, when given, goes up either way.
    engine::Task<void> PreLoadOne(std::shared_ptr<VodiVoza::InstantiateAsset> load, std::function<bool()> madeView,
                                  std::string missing, std::shared_ptr<int32_t> counter);
    // Starts a task hosted on the popup and counted on the frame task runner.
    void RunOnLoom(engine::Task<void> task);
    // The row's command, or the generic routine.
    engine::Task<void> RunCommand(ControlScriptItem2 row);
    engine::Task<void> CommandChangeIndex(ControlScriptItem2 row);
    engine::Task<void> CommandDialogue(ControlScriptItem2 row);
    // The commands of the other action words, by their names.
    engine::Task<void> CommandBlind(ControlScriptItem2 row);
    engine::Task<void> CommandCameraWork(ControlScriptItem2 row);
    engine::Task<void> CommandNarration(ControlScriptItem2 row);
    engine::Task<void> CommandShowIngameLoading(ControlScriptItem2 row);
    engine::Task<void> CommandCharacter(ControlScriptItem2 row);
    engine::Task<void> CommandChoice(ControlScriptItem2 row);
    engine::Task<void> CommandDialogueEffect(ControlScriptItem2 row);
    engine::Task<void> CommandProgress(ControlScriptItem2 row);
    engine::Task<void> CommandAsset(ControlScriptItem2 row);
    engine::Task<void> CommandGlare(ControlScriptItem2 row);
    engine::Task<void> CommandDialogueRemove(ControlScriptItem2 row);
    engine::Task<void> CommandWwise(ControlScriptItem2 row);

    // Camera rows.
    engine::Task<void> CameraMove(engine::Vector2 target, float duration);
    engine::Task<void> CameraHead(const ControlScriptItem2& row);
    engine::Task<void> CameraShuffle();
    // Makes sure the row's character stands in its slot; false when it could not be loaded.
    engine::Task<bool> PlaceCharacter(ControlScriptItem2& row, size_t slot);
    // Fades the slot's view out, destroys it and empties the slot.
    engine::Task<void> RemoveCharacter(size_t slot);
    // Runs a character command on the view, ending with the view when it goes first.
    engine::Task<void> RunCharacterScript(size_t slot, ControlScriptItem2 row);
    // The stage slot a row names; FRONT_CENTER, logged, for a word no slot has.
    engine::RectTransform* StageSlot(const ControlScriptItem2& row) const;
    // The asset shown under the row's file name in its slot; null, logged with the row's fields, when none is.
    ControlStoryAsset* FindShownAsset(const ControlScriptItem2& row) const;
    // Runs an asset's task hosted on the asset, so that it ends when the asset goes.
    static engine::Task<void> RunOnAsset(ControlStoryAsset& asset, engine::Task<void> task);
    // The choice widget under RectChoice; null when none stands there.
    ControlChoice* FindChoice() const;
    // Lights the speaker of a row at LEFT, CENTER or RIGHT and dims the two other slots.
    void LightSpeaker(const ControlScriptItem2& row);
    // Scales the speaker's slot up and the others back, and draws the speaker's slot above them.
    void EmphasiseSpeaker(CharacterPosition position);
    void SetButtonInteractable(CButton* button, bool on);

    // The speaker emphasis; a new one stops it first.
    std::vector<engine::Tween> seqCharacter;
};

}  // namespace Tonvale::UI
