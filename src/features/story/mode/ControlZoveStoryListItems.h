#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Color.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Tonvale {
class SlidingRichText;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupZoveStoryList;

// A left entry of the story list: the chapter's opening, one part, or the chapter's ending. Selecting it
// fills the right column; a selected entry cannot be switched off by a second tap.
class ControlZoveStoryListPartItem : public engine::Component {
public:
    enum class Kind { PART, OPENING, ENDING };

    void Setup(int64_t partID, PopupZoveStoryList* popup);
    void SetupOpening(int64_t chapterID, PopupZoveStoryList* popup);
    void SetupEnding(int64_t chapterID, PopupZoveStoryList* popup);

    void Selected();
    void UnSelected();
    void SelectedOpening();
    void UnselectedOpening();
    void SelectedEnding();
    void UnselectedEnding();

    bool IsEnabled() const { return enabled; }

    engine::Ref<engine::Toggle> ToggleSelect;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<Tonvale::SlidingRichText> SlidingTitle;
    int64_t partID = 0;
    int64_t chapterID = 0;
    engine::Color SELECTED_COLOR = engine::Color::FromBytes(255, 249, 205, 255);
    engine::Color UNSELECTED_COLOR = engine::Color::FromBytes(255, 255, 255, 255);
    engine::Color INACTIVE_COLOR = engine::Color::FromBytes(191, 191, 191, 255);
    std::string Locked = "???";

private:
    void Bind(engine::ToggleGroup* group, Kind kind);
    void ApplyLook();
    void OnSelected(Kind kind);
    void OnUnselected(Kind kind);

    PopupZoveStoryList* popupZoveStoryList = nullptr;
    engine::Subscription iDisposableOnclick;
    bool enabled = false;
    std::string title;
};

// A right entry: a story of the left entry, playable once reached, with a bookmark kept on the device.
class ControlZoveStoryListStageItem : public engine::Component {
public:
    void Setup(int64_t stageID, int32_t partOrder, int32_t stageOrder);
    void SetupPrologue(int32_t partOrder, int64_t partID);
    void SetupEpilogue(int32_t partOrder, int32_t stageOrder, int64_t partID);
    void SetupOpening(int32_t partOrder);
    void SetupEnding(int32_t partOrder);

    // "{partOrder}-{stageOrder}".
    std::string BookMarkKey() const;
    // Opens the story without waiting for it.
    void Play();
    void ActionBookMark(bool isOn);
    bool IsPlayable() const { return playable; }

    engine::Ref<engine::Toggle> ToggleBookMark;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<CRichText> TextTitle;
    engine::Color ACTIVE_COLOR = engine::Color::FromBytes(255, 249, 205, 255);
    engine::Color INACTIVE_COLOR = engine::Color::FromBytes(191, 191, 191, 255);
    int64_t partID = 0;
    int64_t stageID = 0;
    int32_t partOrder = 0;
    int32_t stageOrder = 0;
    std::vector<std::string> bookMarks;
    std::string Locked = "???";

protected:
    void Awake() override;

private:
    void Show(bool isPlayable, const std::string& text, int32_t part, int32_t stage);
    void ReadBookMarks();

    bool playable = false;
};

}  // namespace Tonvale::UI
