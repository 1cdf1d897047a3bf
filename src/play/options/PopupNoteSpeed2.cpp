/*
 * Runs a popup in which the player picks a note speed on a scrolling wheel and saves it with OK.
 * Setup builds the speeds, has the scroll view create item views and starts the scroll to the
 * saved speed. The scroll callbacks then fill the views and remember the one the wheel settled on,
 * which OK reads first. Item clicks and step buttons both move the wheel through MoveTo. The
 * isLoad flag guards all input: it is off while the popup opens, during such a move and once
 * closing has begun.
 */
#include "play/options/PopupNoteSpeed2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

// Frames a move may take to settle before input is taken again.
constexpr int32_t kNoteSpeedSettleFrames = 30;

void NoteSpeedBind(engine::Component& owner, const engine::Ref<engine::Button>& button, std::function<void()> action) {
    // An unset button is skipped, so a layout may leave one out.
    if (button) owner.AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
}

engine::Task<void> NoteSpeedClip(engine::Ref<::AnimationController> controller, float speed) {
    // One clip serves both directions: speed 1 when opening, -1 when closing. With no controller
    // the task ends at once, so the popup still opens and closes.
    if (controller) co_await controller->ForcePlay(speed, std::string(PopupNoteSpeed2::ClipName), true, {});
}

}  // namespace

std::vector<int32_t> PopupNoteSpeed2::BuildNoteSpeedList() {
    std::vector<int32_t> list;
    const int32_t minimum = Util::IsFestival() ? Util::festivalSpeed() : Util::minSpeed();
    // The interval must be above zero or the loop would not end. The maximum is listed only if
    // whole steps from the minimum reach it: 1000 to 1300 by 100 gives four speeds, by 200 it
    // gives 1000 and 1200.
    for (int32_t speed = minimum; speed <= Util::maxSpeed(); speed += Util::speedInterval()) list.push_back(speed);
    return list;
}

int32_t PopupNoteSpeed2::InitialIndex(const std::vector<int32_t>& list, int32_t speed) {
    const auto found = std::find(list.begin(), list.end(), speed);
    // In the list 1000, 1100, 1200 a saved 1100 gives 1, while 1150 matches nothing and gives 0,
    // the slowest speed.
    return found == list.end() ? 0 : static_cast<int32_t>(found - list.begin());
}

void PopupNoteSpeed2::Awake() {
    NoteSpeedBind(*this, ButtonSlow1, [this] { OnClickSlow1(); });
    NoteSpeedBind(*this, ButtonSlow5, [this] { OnClickSlow5(); });
    NoteSpeedBind(*this, ButtonFast1, [this] { OnClickFast1(); });
    NoteSpeedBind(*this, ButtonFast5, [this] { OnClickFast5(); });
    NoteSpeedBind(*this, ButtonOK, [this] { VodiVoza::LoomTaskExtension::Run(OnClickOK()); });
    NoteSpeedBind(*this, ButtonBack, [this] { OnClickBack(); });
}

engine::Task<void> PopupNoteSpeed2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupNoteSpeed2>>) {
    engine::Ref<PopupNoteSpeed2> self(*this);
    SceneManager::PlaySfx("sfx/sfx_open_po");
    NoteSpeedList = BuildNoteSpeedList();
    if (scrollview && ItemTemplate) {
        // Click handlers are added just from this count on, so views that were in the list before
        // the call do not get a second one.
        const std::size_t before = NoteSpeedItemList.size();
        scrollview->InitScroll<ControlNoteSpeedItem>(this, *ItemTemplate, NoteSpeedItemList,
                                                     static_cast<int32_t>(NoteSpeedList.size()));
        for (std::size_t i = before; i < NoteSpeedItemList.size(); ++i) {
            engine::Ref<ControlNoteSpeedItem> view = NoteSpeedItemList[i];
            if (view && view->ButtonSelf)
                AddSubscription(ListenTo(*view->ButtonSelf, view->ButtonSelf->onClick, [this, view] {
                    if (view) OnClickItem(*view);
                }));
        }
    }
    const int32_t initial = InitialIndex(NoteSpeedList, UserConfigs::NoteSpeed.Value());
    // The scroll is started without waiting for it, so the wheel turns while the opening clip
    // plays.
    if (scrollview) VodiVoza::LoomTaskExtension::Run(scrollview->SetScrollIndexAsync(initial, true, OpenScrollDuration));
    if (AnimationController) AnimationController->AnimationInit(0.0f, std::string(ClipName), 0.0f);
    co_await NoteSpeedClip(AnimationController, 1.0f);
    // The popup may have been destroyed while the clip played, so self is tested before the member
    // is touched. Clicks and ticks are ignored up to this point.
    if (self) isLoad = true;
}

void PopupNoteSpeed2::InfiniteScrollItemInit(int32_t index) {
    if (!scrollview || index < 0 || index >= static_cast<int32_t>(NoteSpeedList.size())) return;
    // The index counts speeds and the slot counts views; GetItemIndex maps one to the other. Both
    // are checked because each is used to index its own list.
    const int32_t slot = scrollview->GetItemIndex(index);
    if (slot < 0 || slot >= static_cast<int32_t>(NoteSpeedItemList.size())) return;
    if (auto* view = NoteSpeedItemList[static_cast<std::size_t>(slot)].Get()) view->InitItem(NoteSpeedList[static_cast<std::size_t>(index)], index);
}

void PopupNoteSpeed2::InfiniteScrollEnd(int32_t index) {
    if (!scrollview) return;
    const int32_t slot = scrollview->GetItemIndex(index);
    // A slot outside the list leaves the previously remembered view in place.
    if (slot >= 0 && slot < static_cast<int32_t>(NoteSpeedItemList.size()))
        currentSpeedItem = NoteSpeedItemList[static_cast<std::size_t>(slot)];
}

void PopupNoteSpeed2::ScrollTic() {
    // MoveTo turns isLoad off, so the moves it makes do not tick.
    if (isLoad) SceneManager::PlaySfx("sfx/sfx_tick");
}

int32_t PopupNoteSpeed2::CurrentIndex() const { return scrollview ? scrollview->GetCurrentScrollIndex() : 0; }

engine::Task<void> PopupNoteSpeed2::MoveTo(int32_t index, bool isDelay, float duration) {
    engine::Ref<PopupNoteSpeed2> self(*this);
    // Refusing input here keeps a second click from starting another move on top of this one.
    isLoad = false;
    if (scrollview) {
        co_await scrollview->SetScrollIndexAsync(index, isDelay, duration);
        // The wheel reports where it settled a frame or two after the move.
        for (int32_t frame = 0; frame < kNoteSpeedSettleFrames && self && scrollview && CurrentIndex() != index; ++frame)
            co_await engine::NextFrame{};
    }
    if (self) isLoad = true;
}

void PopupNoteSpeed2::OnClickItem(ControlNoteSpeedItem& item) {
    if (!isLoad || item.index == CurrentIndex()) return;
    VodiVoza::LoomTaskExtension::Run(MoveTo(item.index, true, PickScrollDuration));
}

void PopupNoteSpeed2::Step(int32_t delta) {
    if (!isLoad || NoteSpeedList.empty()) return;
    const int32_t index = CurrentIndex();
    const int32_t last = static_cast<int32_t>(NoteSpeedList.size()) - 1;
    // At either end the step stops here, before the sound. Otherwise it is cut to the list: with
    // 11 speeds, five steps up from index 8 would give 13 and become 10.
    if ((delta < 0 && index <= 0) || (delta > 0 && index >= last)) return;
    SceneManager::PlaySfx("sfx/sfx_slider_rel");
    VodiVoza::LoomTaskExtension::Run(MoveTo(std::clamp(index + delta, 0, last), false, 0.0f));
}

void PopupNoteSpeed2::OnClickSlow1() { Step(-1); }
void PopupNoteSpeed2::OnClickSlow5() { Step(-5); }
void PopupNoteSpeed2::OnClickFast1() { Step(1); }
void PopupNoteSpeed2::OnClickFast5() { Step(5); }

engine::Task<void> PopupNoteSpeed2::OnClickOK() {
    if (!isLoad) co_return;
    engine::Ref<PopupNoteSpeed2> self(*this);
    ClickOK = true;
    // With the flag off, a second press and the back key are both ignored while the clip plays.
    // ClosePopup would refuse for the same reason, so this handler calls Popup::Close itself.
    isLoad = false;
    // A wheel that opened on its first entry has not reported settling there.
    const int32_t index = CurrentIndex();
    if (currentSpeedItem)
        UserConfigs::NoteSpeed.SetValue(currentSpeedItem->Speed);
    else if (index >= 0 && index < static_cast<int32_t>(NoteSpeedList.size()))
        UserConfigs::NoteSpeed.SetValue(NoteSpeedList[static_cast<std::size_t>(index)]);
    SceneManager::PlaySfx("sfx/sfx_close_po_y");
    co_await NoteSpeedClip(AnimationController, -1.0f);
    if (self) Popup::Close();
}

void PopupNoteSpeed2::OnClickBack() {
    // ClosePopup makes this check too, but without it here the closing sound would play even when
    // closing is refused.
    if (!isLoad) return;
    SceneManager::PlaySfx("sfx/sfx_close_po_n");
    ClosePopup();
}

void PopupNoteSpeed2::ClosePopup() {
    if (!isLoad) return;
    // Nothing in the closing path turns the flag on again, so closing starts once.
    isLoad = false;
    VodiVoza::LoomTaskExtension::Run(CloseAsync());
}

engine::Task<void> PopupNoteSpeed2::CloseAsync() {
    engine::Ref<PopupNoteSpeed2> self(*this);
    co_await NoteSpeedClip(AnimationController, -1.0f);
    if (self) Popup::Close();
}

}  // namespace Tonvale::UI
