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
#include "ui/kit/scroll/IInfiniteScrollAction.h"

class AnimationController;
class ControlNoteSpeedItem;

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tonvale::UI::Extend {
class ControlInfinitieScrollView;
}

namespace Tonvale::UI {

class PopupNoteSpeed2;
struct PopupNoteSpeed2Args : VodiVoza::IPopupArgs<PopupNoteSpeed2> {};

// The note-speed chooser: a snapping wheel of every speed from the slowest to the fastest, with one-step
// and five-step buttons; OK stores the wheel's speed in "NoteSpeed".
class PopupNoteSpeed2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupNoteSpeed2>, public IInfiniteScrollAction {
public:
    static constexpr std::string_view TypeName = "PopupNoteSpeed2";
    static constexpr std::string_view ClipName = "CTR_NOTESKIN_OPEN";
    static constexpr float OpenScrollDuration = 0.5f;
    static constexpr float PickScrollDuration = 0.1f;

    std::string PopupTitle() const override { return "setting_detail_notespeed"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupNoteSpeed2>> popupArgs) override;
    // The back key: closes without a change once open.
    void ClosePopup() override;

    void ScrollTic() override;
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t index) override;

    // The speeds from the minimum to the maximum, both included, a step apart.
    static std::vector<int32_t> BuildNoteSpeedList();
    // The place of `speed` in the list; 0 when it is not there.
    static int32_t InitialIndex(const std::vector<int32_t>& list, int32_t speed);

    void OnClickItem(ControlNoteSpeedItem& item);
    void OnClickSlow1();
    void OnClickSlow5();
    void OnClickFast1();
    void OnClickFast5();
    engine::Task<void> OnClickOK();
    void OnClickBack();

    std::vector<int32_t> NoteSpeedList;
    std::vector<engine::Ref<ControlNoteSpeedItem>> NoteSpeedItemList;
    engine::Ref<ControlNoteSpeedItem> currentSpeedItem;
    bool isLoad = false;
    bool ClickOK = false;

    engine::Ref<engine::Button> ButtonBack;
    engine::Ref<engine::Button> ButtonOK;
    engine::Ref<engine::Button> ButtonSlow1;
    engine::Ref<engine::Button> ButtonSlow5;
    engine::Ref<engine::Button> ButtonFast1;
    engine::Ref<engine::Button> ButtonFast5;
    engine::Ref<Extend::ControlInfinitieScrollView> scrollview;
    engine::Ref<engine::GameObject> ItemTemplate;
    engine::Ref<::AnimationController> AnimationController;

protected:
    void Awake() override;

private:
    int32_t CurrentIndex() const;
    // One input's move: input is refused until it has ended.
    engine::Task<void> MoveTo(int32_t index, bool isDelay, float duration);
    void Step(int32_t delta);
    engine::Task<void> CloseAsync();
};

}  // namespace Tonvale::UI
