#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class ScrollRect;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlCharacterBase;
class ControlLabText;

class PopupLabStory;
struct PopupLabStoryArgs : VodiVoza::IPopupArgs<PopupLabStory> {
    // `packKey` is a pack's item key ("pack.x"); the story is named by its second part.
    PopupLabStoryArgs(std::string preposition, std::string packKey, int32_t chapter, bool useCalmBGM);
    std::string Preposition;
    // The second dot-separated part of the pack's item key.
    std::string PackKey;
    int32_t Chapter = 0;
    // Not read by the popup.
    bool UseCalmBGM = false;
};

// A research-lab story told as a log that writes itself: a title, then one entry after another typed into
// a scrolling list, each headed by its speaker's name unless the narrator speaks.
class PopupLabStory : public Popup, public VodiVoza::IPopupSetupAsync<PopupLabStory> {
public:
    static constexpr std::string_view TypeName = "PopupLabStory";
    static constexpr std::string_view Category = "labstory";
    static constexpr std::string_view Narrator = "general";

    std::string PopupTitle() const override { return "labstory"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupLabStory>> popupArgs) override;
    // Stops the current entry and the log, then closes.
    void ClosePopup() override;

    // "{preposition}.{pack}.{chapter}" and "{preposition}.{pack}.title.{chapter}".
    static std::string StoryKey(const PopupLabStoryArgs& args);
    static std::string TitleKey(const PopupLabStoryArgs& args);
    // The story's entries: the keys that begin with the story key and a dot, in table order.
    static std::vector<std::string> EntryKeys(const std::string& storyKey);
    // The name heading an entry: "" for the narrator, otherwise the speaker's name and " : ".
    static std::string Heading(const std::string& entryKey);

    engine::Ref<CRichText> TMPUITitle;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonFast;
    engine::Ref<ControlLabText> PrefabLabText;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::RectTransform> RectContent;
    engine::Ref<ControlCharacterBase> ControlCharacterZuzu;

    // The arguments the popup was set up with.
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupLabStory>> OpenedWith;
    std::vector<std::string> textList;
    engine::Ref<ControlLabText> CurrentItem;
    bool isProgressing = false;
    engine::TaskHandle coroutin;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Task<void> PlayLog();
};

}  // namespace Tonvale::UI
