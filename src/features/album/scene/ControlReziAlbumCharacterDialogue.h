#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/story/characters/CharacterViewHelper.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlAutoScrollReziAlbum;
class ControlBackgroundGenerator;
class ControlCharacterBase;

// The album's host character: loads the lines of an album for a place ("albumlist", "ready",
// "result_clear", "result_fail"), shows the character they name (views are made once and kept for reuse),
// optionally its backdrop, fades it in and out and runs the lines.
class ControlReziAlbumCharacterDialogue : public engine::Component {
public:
    static constexpr std::string_view CharacterDefault = "rezi";
    static constexpr std::string_view BackgroundDefault = "background.default";
    static constexpr float CharacterFadeDuration = 0.5f;

    // The album's own lines for the place, else a random group of the place; no line keeps the rows
    // empty and CharacterKey as it was, with an error line.
    void SetReziAlbumScriptItem(std::string albumKey, std::string place);
    // Shows that character, at its face close-up or at the pivot; onFinish runs on every path.
    engine::Task<void> SetCharacter(std::string characterKey, bool isCharacterFacePosition, std::function<void()> onFinish);
    // Shows the character's backdrop from the catalogue, else the default one; onFinish runs on every path,
    // also without a backdrop generator, which shows nothing.
    engine::Task<void> SetBackground(std::string characterKey, std::function<void()> onFinish);
    // The default character and backdrop, each on the frame runner.
    void SetDefault();
    // Types the dialogue rows and starts the others alongside.
    void ShowAutoScrollDialogue();
    engine::Task<void> ShowCharacterFadeIn();
    engine::Task<void> HideCharacterFadeOut();

    // The view shown now, or empty.
    const engine::Ref<ControlCharacterBase>& ControlCharacter() const { return controlCharacter; }
    // The character of the loaded lines.
    const std::string& CharacterKey() const { return characterKey; }

    // Set in the template; the backdrop generator may be empty.
    engine::Ref<ControlAutoScrollReziAlbum> ControlAutoScrollDialogue;
    engine::Ref<engine::RectTransform> RectCharacterPivot;
    bool IsNotSetupScaleCharacter = false;
    engine::Ref<ControlBackgroundGenerator> ControlBackground;

    // Every view this dialogue has made.
    std::vector<engine::Ref<ControlCharacterBase>> ControlCharacterList;
    // The loaded rows, in table order.
    std::vector<StoryRowText> ControlScriptItem2List;

    // "character.{0}" of a character key: the key the views carry.
    static std::string CharacterViewKey(std::string_view characterKey);

private:
    static engine::Task<void> SetCharacterCore(engine::Ref<ControlReziAlbumCharacterDialogue> self, std::string characterKey,
                                               bool isCharacterFacePosition);
    static engine::Task<void> SetBackgroundCore(engine::Ref<ControlReziAlbumCharacterDialogue> self, std::string characterKey);
    static engine::Task<void> FadeCharacterTo(engine::Ref<ControlCharacterBase> view, float alpha, float duration);
    void ShowView(const engine::Ref<ControlCharacterBase>& view);

    engine::Ref<ControlCharacterBase> controlCharacter;
    std::string characterKey;
};

}  // namespace Tonvale::UI
