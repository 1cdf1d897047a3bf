/*
 * Keeps the chosen sort key and direction in two fields that are loaded from the user's settings
 * on Awake and replaced after a confirmed popup. The button, the popup and the title all work from
 * these fields, so the title is redrawn after each change to them.
 */
#include "features/songs/panels/ControlPlayListSort.h"

#include <array>

#include "engine/base/Format.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/popups/PopupPlayListSort.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

// Indexed by the number of PlayListSortType, so the order here must follow the enum's values.
constexpr std::array<std::string_view, 4> kSortTypeNames = {"TITLE", "LEVEL", "RATE", "SCORE"};

}  // namespace

std::string ControlPlayListSort::SortTitle(PlayListSortType type, bool upper) {
    const auto index = static_cast<std::size_t>(type);
    // A stored number outside the table, even a negative one, which turns huge as size_t, gives an
    // empty name and leaves just the arrow.
    const std::string_view name = index < kSortTypeNames.size() ? kSortTypeNames[index] : std::string_view();
    return engine::Format("{0} {1}", name, upper ? Upper : Lower);
}

void ControlPlayListSort::Awake() {
    currentPlayListSortType = static_cast<PlayListSortType>(UserConfigs::PlayListOrderType.Value());
    currentSortUpper = UserConfigs::PlayListOrderUpper.Value();
    SetTitle();
    if (ButtonSort)
        AddSubscription(ListenTo(*ButtonSort, ButtonSort->onClick,
                                 [this] { VodiVoza::LoomTaskExtension::Run(ShowPopupPlayListSort()); }));
}

engine::Task<void> ControlPlayListSort::ShowPopupPlayListSort() {
    engine::Ref<ControlPlayListSort> self(*this);
    auto operation = PopupManager::ShowPopupAsync<PopupPlayListSort>(
        PopupPlayListSortArgs(currentPlayListSortType, currentSortUpper), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await operation;
    // The popup is reached through the operation, which the coroutine keeps until it ends.
    const PopupPlayListSort* popup = operation.Popup();
    if (!self || !popup || !popup->isChangeOrder) co_return;
    currentPlayListSortType = popup->orderType;
    currentSortUpper = popup->Upper;
    // Stored before the refresh action runs, so a list that reads the settings there already finds
    // the new order.
    UserConfigs::PlayListOrderType.SetValue(static_cast<int32_t>(currentPlayListSortType));
    UserConfigs::PlayListOrderUpper.SetValue(currentSortUpper);
    SetTitle();
    if (actionRefresh) actionRefresh();
}

void ControlPlayListSort::SetTitle() {
    if (TextSortTitle) TextSortTitle->SetText(SortTitle(currentPlayListSortType, currentSortUpper));
}

}  // namespace Tonvale::UI
