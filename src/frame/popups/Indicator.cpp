/*
 * Routes calls about the top bar to its currency and profile parts. The static calls find the bar
 * through singleton, which Awake sets, and have no effect without a bar. The fades are member
 * coroutines sharing one helper, which picks the part, records the direction, awaits the animation
 * and then calls the end callback. Fading both parts starts two such tasks and counts their
 * callbacks to learn when both have ended.
 */
#include "frame/popups/Indicator.h"

#include <memory>
#include <utility>

#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/indicator/ControlIndicatorUserProfile.h"
#include "frame/tasks/LoomTask.h"

namespace Tonvale::UI {

void Indicator::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) {
    Indicator* bar = singleton.Get();
    if (!bar) return;
    // Recorded before the parts are told, so the flags and the count are kept even when a part is
    // missing.
    bar->shownFlags = indicatorFlags;
    ++bar->shownFlagsCount;
    if (UI::ControlIndicatorUserProfile* profile = bar->ControlIndicatorUserProfile.Get()) profile->SetIndicatorFlags(indicatorFlags);
    if (UI::ControlIndicatorCurrency* currency = bar->ControlIndicatorCurrency.Get()) currency->SetIndicatorFlags(indicatorFlags);
}

namespace {

// Null for a missing bar as well as for a missing part, so the static calls need just one test.
UI::ControlIndicatorCurrency* IndicatorCurrencyPart() {
    Indicator* bar = Indicator::singleton.Get();
    return bar ? bar->ControlIndicatorCurrency.Get() : nullptr;
}

UI::ControlIndicatorUserProfile* IndicatorProfilePart() {
    Indicator* bar = Indicator::singleton.Get();
    return bar ? bar->ControlIndicatorUserProfile.Get() : nullptr;
}

}  // namespace

void Indicator::Awake() {
    // Has to come first: SetActiveFragmentHard looks up the currency part through singleton and
    // would otherwise miss this bar.
    singleton = this;
    SetActiveFragmentHard(false);
}

void Indicator::SetActiveFragmentHard(bool value) {
    UI::ControlIndicatorCurrency* currency = IndicatorCurrencyPart();
    if (currency && currency->ControlCurrencyFragment) currency->ControlCurrencyFragment->SetActiveFragmentHard(value);
}

// Without a currency part the item is dropped; nothing here keeps it for a later bar.
void Indicator::AddMultiPurposeSlot(std::string itemKey, bool isTemporary, engine::DateTime dateTime) {
    if (auto* currency = IndicatorCurrencyPart())
        currency->AddMultiPurposeSlot(VodiVoza::UI::MultiPurposeItem(std::move(itemKey), isTemporary, dateTime));
}

void Indicator::RemoveMultiPurposeSlot(std::string_view itemKey) {
    if (auto* currency = IndicatorCurrencyPart()) currency->RemoveMultiPurposeSlot(itemKey);
}

void Indicator::RefreshMultiPurposeSlot() {
    if (auto* currency = IndicatorCurrencyPart()) currency->RefresMultiPurposeSlot();
}

void Indicator::ClearAllMultiPurposeSlot() {
    if (auto* currency = IndicatorCurrencyPart()) currency->ClearAllMultiPurposeSlot();
}

engine::Task<void> Indicator::RefreshProfile() {
    engine::Ref<UI::ControlIndicatorUserProfile> profile = IndicatorProfilePart();
    // Without a profile part the task ends at once, so a caller awaiting it goes on.
    if (!profile) co_return;
    // Hosted on the part, so a refresh still running when the bar goes away ends with it.
    engine::TaskHandle refresh = profile->StartTask(profile->RefreshUserProfile());
    co_await refresh;
}

void Indicator::ClearProfileItems() {
    if (auto* profile = IndicatorProfilePart()) profile->ClearProfileItems();
}

namespace {

engine::Task<void> IndicatorPartFade(Indicator& bar, Indicator::IndicatorType type, bool in, std::function<void()> actionOnEnd) {
    ControlIndicatorBase* part = nullptr;
    if (type == Indicator::IndicatorType::CTR_INDICATOR_CURRENCY) part = bar.ControlIndicatorCurrency.Get();
    if (type == Indicator::IndicatorType::CTR_INDICATOR_USERPROFILE) part = bar.ControlIndicatorUserProfile.Get();
    const auto index = static_cast<int32_t>(type);
    // END is 2 and partFadedIn has two elements, so for END the record is skipped, part stays null
    // and just the callback runs. The flag is set before the animation: it tells the direction
    // last asked for, not that the fade is done.
    if (index >= 0 && index < static_cast<int32_t>(Indicator::IndicatorType::END)) bar.partFadedIn[index] = in;
    // Separate awaits: a conditional expression of two tasks inside one co_await frees the task twice.
    if (part && in) co_await part->AnimateFadeIn();
    if (part && !in) co_await part->AnimateFadeOut();
    // Runs after the awaited fade, and also when there is no part; IndicatorFadeAll relies on that
    // to reach its count.
    if (actionOnEnd) actionOnEnd();
}

engine::Task<void> IndicatorFadeAll(Indicator& bar, bool in) {
    // Shared with the callbacks, so a fade that ends after this task has gone still has a counter
    // to write to.
    auto finished = std::make_shared<int32_t>(0);
    int32_t started = 0;
    for (int32_t type = 0; type < static_cast<int32_t>(Indicator::IndicatorType::END); ++type, ++started) {
        auto onEnd = [finished] { ++*finished; };
        auto partType = static_cast<Indicator::IndicatorType>(type);
        // Run is not awaited here, so the second fade starts without waiting for the first to end.
        if (in) VodiVoza::LoomTaskExtension::Run(bar.AnimationFadeInIndicator(partType, onEnd), VodiVoza::LoomTaskLevel::LEVEL_0);
        else VodiVoza::LoomTaskExtension::Run(bar.AnimationFadeOutIndicator(partType, onEnd), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    // Built after the loop because it copies started, by then 2. The wait ends once the two
    // callbacks have raised finished from 0 to 2; a callback that already ran during the loop
    // counts too.
    engine::WaitUntil allEnded([finished, started] { return *finished >= started; });
    co_await allEnded;
}

}  // namespace

engine::Task<void> Indicator::AnimationFadeInIndicator(IndicatorType type, std::function<void()> actionOnEnd) {
    return IndicatorPartFade(*this, type, true, std::move(actionOnEnd));
}

engine::Task<void> Indicator::AnimationFadeOutIndicator(IndicatorType type, std::function<void()> actionOnEnd) {
    return IndicatorPartFade(*this, type, false, std::move(actionOnEnd));
}

engine::Task<void> Indicator::AnimationFadeInAllIndicator() { return IndicatorFadeAll(*this, true); }

engine::Task<void> Indicator::AnimationFadeOutAllIndicator() { return IndicatorFadeAll(*this, false); }

bool Indicator::IsPreventTouchCurrency() {
    UI::ControlIndicatorCurrency* currency = ControlIndicatorCurrency.Get();
    return (currency && currency->PreventTouchCurrency()) || IsPreventTouchAll;
}

bool Indicator::IsPreventTouchSetting() {
    UI::ControlIndicatorCurrency* currency = ControlIndicatorCurrency.Get();
    return (currency && currency->PreventTouchSetting()) || IsPreventTouchAll;
}

void Indicator::SetPreventTouchIndiciatorAll(bool value) {
    if (Indicator* bar = singleton.Get()) bar->IsPreventTouchAll = value;
}

void Indicator::SetPreventTouchCurrency(bool value) {
    if (auto* currency = IndicatorCurrencyPart()) currency->SetPreventTouchCurrency(value);
}

void Indicator::SetPreventTouchSetting(bool value) {
    if (auto* currency = IndicatorCurrencyPart()) currency->SetPreventTouchSetting(value);
}

void Indicator::SetShowMultiAstral(bool value) {
    if (auto* profile = IndicatorProfilePart()) profile->SetMultiAstralRating(value);
}

void Indicator::SetShowThumbAstral(bool value) {
    if (auto* profile = IndicatorProfilePart()) profile->SetThumbAstralRating(value);
}

void Indicator::RefreshIndicatorSetting() {
    if (UI::ControlIndicatorCurrency* currency = ControlIndicatorCurrency.Get()) {
        currency->SetPreventTouchCurrency(false);
        currency->SetPreventTouchSetting(false);
    }
    // Counts in both IsPreventTouch queries, so it is cleared along with the currency part's own
    // blocks.
    IsPreventTouchAll = false;
    SetActiveFragmentHard(false);
    SetPreventTouchIndiciatorAll(false);
    ClearAllMultiPurposeSlot();
}

}  // namespace Tonvale::UI
