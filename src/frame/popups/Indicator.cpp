#include "frame/popups/Indicator.h"

#include <memory>
#include <utility>

#include "frame/tasks/LoomTask.h"

namespace Tonvale::UI {

void Indicator::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) {
    Indicator* bar = singleton.Get();
    if (!bar) return;
    bar->shownFlags = indicatorFlags;
    ++bar->shownFlagsCount;
}

void Indicator::RefreshMultiPurposeSlot() {}

void Indicator::ClearProfileItems() {}

void Indicator::ClearAllMultiPurposeSlot() {
    if (Indicator* bar = singleton.Get()) ++bar->clearedSlotsCount;
}

namespace {

// The parts have no animation yet: a fade ends at once.
engine::Task<void> Fade(Indicator& bar, Indicator::IndicatorType type, bool in, std::function<void()> actionOnEnd) {
    const auto index = static_cast<int32_t>(type);
    if (index >= 0 && index < static_cast<int32_t>(Indicator::IndicatorType::END)) bar.partFadedIn[index] = in;
    if (actionOnEnd) actionOnEnd();
    co_return;
}

}  // namespace

engine::Task<void> Indicator::AnimationFadeInIndicator(IndicatorType type, std::function<void()> actionOnEnd) {
    return Fade(*this, type, true, std::move(actionOnEnd));
}

engine::Task<void> Indicator::AnimationFadeOutIndicator(IndicatorType type, std::function<void()> actionOnEnd) {
    return Fade(*this, type, false, std::move(actionOnEnd));
}

engine::Task<void> Indicator::AnimationFadeInAllIndicator() {
    auto finished = std::make_shared<int32_t>(0);
    int32_t started = 0;
    for (int32_t type = 0; type < static_cast<int32_t>(IndicatorType::END); ++type, ++started)
        VodiVoza::LoomTaskExtension::Run(AnimationFadeInIndicator(static_cast<IndicatorType>(type), [finished] { ++*finished; }),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
    engine::WaitUntil bothEnded([finished, started] { return *finished >= started; });
    co_await bothEnded;
}

void Indicator::SetPreventTouchIndiciatorAll(bool value) {
    if (Indicator* bar = singleton.Get()) bar->IsPreventTouchAll = value;
}

void Indicator::RefreshIndicatorSetting() {
    IsPreventTouchAll = false;
    SetPreventTouchIndiciatorAll(false);
}

}  // namespace Tonvale::UI
