/*
 * Fills a popup of rerun charts and runs its opening and closing motion. SetupAsync first fixes
 * the finger mode and the chart ids, since InitUI's title and SetUpAsync's items depend on them.
 * Touch is blocked from the start of loading until the opening parts have played, and again while
 * they play backwards on closing. SetUpAsync and ClosePopupAsync hold a Ref to the popup and test
 * it after a wait before touching members.
 */
#include "features/course/darkmoon/PopupDarkMoonRerunShop.h"

#include <array>

#include "engine/core/GameObject.h"
#include "features/course/DarkMoonHelper.h"
#include "features/course/darkmoon/ControlDarkMoonRerunItem.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/MultiTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::DarkMoonHelper;
using VodiVoza::MultiTask;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// The order is that of AnimationType and of the parts in AnimationControllerList: part 0 gets
// DARKMOON_RERUN and part 1 CTR_BACKBUTTON. There is no clip name for a part from index 2 on.
constexpr std::array<std::string_view, 2> kRerunClips = {"DARKMOON_RERUN", "CTR_BACKBUTTON"};

}  // namespace

std::string PopupDarkMoonRerunShop::AnimationName(std::size_t index) {
    return index < kRerunClips.size() ? std::string(kRerunClips[index]) : std::string();
}

void PopupDarkMoonRerunShop::Awake() {
    IndicatorFlags(IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
}

engine::Task<void> PopupDarkMoonRerunShop::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDarkMoonRerunShop>> popupArgs) {
    // With null arguments, or ones of another type, the cast gives null and isThumb keeps its
    // default, true.
    if (const auto* args = dynamic_cast<const PopupDarkMoonRerunShopArgs*>(popupArgs.get())) isThumb = args->IsThumb;
    rerunMapIDList = DarkMoonHelper::GetRerunMapIDList(isThumb);
    InitUI();
    co_await SetUpAsync();
}

void PopupDarkMoonRerunShop::InitUI() {
    if (TextTitle) TextTitle->SetText(L::Get("popup.darkmoonrerunshop.title", DarkMoonHelper::GetPeriodEndTimeStirng(isThumb)));
    AddMultiPurposeItem(std::string(CoinKey), false, engine::DateTime());
    for (std::size_t i = 0; i < AnimationControllerList.size(); ++i)
        if (auto& part = AnimationControllerList[i]) part->AnimationInit(0.0f, AnimationName(i), -1.0f);
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { StartTask(ClosePopupAsync()); }));
}

engine::Task<void> PopupDarkMoonRerunShop::SetUpAsync() {
    engine::Ref<PopupDarkMoonRerunShop> self(*this);
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    SceneManager::SetLoading(true, LoadingType::BASIC);
    for (std::size_t i = 0; i < ControlDarkMoonRerunItemList.size(); ++i) {
        auto& item = ControlDarkMoonRerunItemList[i];
        if (!item) continue;
        // Slot i shows id i: with 3 slots and 2 ids, slot 2 is hidden, and ids beyond the last
        // slot are not shown.
        if (i < rerunMapIDList.size()) MultiTask::AddTask(item->SetupAsync(rerunMapIDList[i]));
        else item->GetGameObject().SetActive(false);
    }
    co_await MultiTask::RunMultiTask();
    // Loading ends before self is tested, so the indicator is taken down even when the popup went
    // away during the wait.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!self) co_return;
    co_await PlayParts(1.0f);
    if (self && ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

engine::Task<void> PopupDarkMoonRerunShop::PlayParts(float speed) {
    for (auto& part : AnimationControllerList)
        if (part) MultiTask::AddTask(part->Play(speed, "", true, nullptr));
    co_await MultiTask::RunMultiTask();
}

engine::Task<void> PopupDarkMoonRerunShop::ClosePopupAsync() {
    engine::Ref<PopupDarkMoonRerunShop> self(*this);
    SceneManager::PlaySfx("sfx/sfx_deco_out");
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    co_await PlayParts(-1.0f);
    if (self) Close();
}

}  // namespace Tonvale::UI
