/*
 * Keeps the open popups in one list, last on top, and brings the rest of the screen into line when
 * that list changes. A show runs LoadPopup, then Push, then the popup's setup, and waits until the
 * popup is no longer listed. ClosePopup and CloseAllPopup go through Remove, which unlists the
 * popup, destroys it and hands the object to the show's receiver. Blinder, top bar and spinner are
 * set from the list, so it must be changed before their helpers run. While isLoading is set,
 * ClosePopup and CloseFirstPopup do nothing.
 */
#include "frame/popups/PopupManager.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/TemplateNames.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// The bits of a popup's flags that reach the bar as they are: the currencies, the setting button, the
// profile, the rating and the mission widget.
constexpr int32_t kPopupPassBits = 0x5BE;
// Every other bit below the sign bit is set while a popup is on top.
constexpr int32_t kPopupSetBits = 0x7FFFFA41;

void FadeBarPart(Indicator::IndicatorType type, bool in) {
    Indicator* bar = Indicator::singleton.Get();
    if (!bar) return;
    VodiVoza::LoomTaskExtension::Run(in ? bar->AnimationFadeInIndicator(type, nullptr) : bar->AnimationFadeOutIndicator(type, nullptr),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
}

void FadeInWholeBar() {
    if (Indicator* bar = Indicator::singleton.Get())
        VodiVoza::LoomTaskExtension::Run(bar->AnimationFadeInAllIndicator(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

std::string CurrentSceneName() {
    VodiVoza::UI::Scene* scene = SceneManager::GetCurrentScene();
    return scene ? scene->GetGameObject().name : std::string();
}

template <class T, class A>
engine::Task<void> ShowAndWait(A args, bool blind) {
    auto operation = PopupManager::ShowPopupAsync<T>(std::move(args), blind, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await operation;
}

template <class T, class A>
void ShowWithoutWaiting(A args, bool blind) {
    PopupManager::ShowPopup<T>(std::move(args), blind, IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace

engine::Ref<PopupManager> PopupManager::singleton;
const std::vector<std::string> PopupManager::PopupLoggingExceptionList = {
    "guide", "alert", "yesno", "download_asset", "mission_researchable", "email_verification", "editor"};

// ---- Names and templates ----

std::string PopupManager::GetTemplateName(std::string_view typeName) { return Tonvale::TemplateNameOf(typeName, "Popup"); }

// PopupYesNo becomes "yesNo" in GetTemplateName and "prefab/popup/POPUP.yesNo" here;
// RegisterPopupTemplate and the show both build the key this way, so they meet on the same
// template.
std::string PopupManager::GetTemplateKey(std::string_view templateName) {
    std::string key = "prefab/popup/POPUP.";
    key += templateName;
    return key;
}

void PopupManager::AddPopupRect(engine::GameObject& root) { root.AddComponent<engine::RectTransform>().Stretch(); }

void PopupManager::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& manager = root.AddComponent<PopupManager>();

    auto blinder = engine::GameObject::CreateUI("Blinder", &root);
    engine::RectTransformOf(*blinder)->Stretch();
    // The blinder takes the taps that would otherwise reach the scene under the popups.
    blinder->AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 160);
    blinder->SetActive(false);
    manager.Blinder = blinder;

    auto eventPopup = engine::GameObject::CreateUI("ControlEventPopup", &root);
    Tonvale::Routes::BuildEventPopup(*eventPopup, manager);
    eventPopup->SetActive(false);

    auto loading = engine::Build("ControlLoading", BuildControlLoading, &root);
    manager.ControlLoading = loading->GetComponent<Tonvale::UI::ControlLoading>();
}

void PopupManager::OnDestroy() {
    // A newer manager may already have taken the singleton in its Awake; only the current holder
    // clears it.
    if (singleton.Get() == this) singleton = {};
}

// ---- Opening ----

Popup* PopupManager::LoadPopup(const std::string& templateKey, PopupPicker pick) {
    PopupManager* manager = Instance();
    if (!manager) {
        Log::Error("popup not found: no popup manager for {0}", templateKey);
        return nullptr;
    }
    engine::Ref<engine::GameObject> instance = engine::TemplateRegistry::Main().Instantiate(templateKey);
    Popup* popup = instance ? pick(*instance) : nullptr;
    if (!popup) {
        // A template without the popup would otherwise stay behind as a stray root object.
        if (instance) engine::DestroyImmediate(instance.Get());
        Log::Error("popup not found: {0}", templateKey);
        return nullptr;
    }
    instance->SetParent(&manager->GetGameObject(), false);
    if (auto* rect = engine::RectTransformOf(*instance)) {
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    return popup;
}

// Needs a live manager and a popup that LoadPopup has already placed under it. The popup joins the
// list before the helpers below run, because the spinner and the blinder are both positioned from
// the last entry.
void PopupManager::Push(Popup& popup, bool blind, IndicatorFlags indicatorFlags) {
    PopupManager& manager = *Instance();
    popup.SetBgBlinder(blind);
    popup.ForceOverrideIndicator(indicatorFlags);
    manager.popups.emplace_back(&popup);
    // The tutorial spotlight lies over every popup; a popup that must show above it is lifted into it.
    if (manager.EventPopup) manager.EventPopup->GetGameObject().SetAsLastSibling();
    manager.KeepLoadingOnTop();
    manager.PlaceSpinnerForTopPopup();
    manager.ShowBlinder(blind);
    SetPopupIndicator(popup.IndicatorFlags());
    Indicator::ClearAllMultiPurposeSlot();
    // Only the first popup pauses the loop and records its path and scene; a second one opened
    // above it leaves these values alone, so they still describe the moment the stack stopped
    // being empty.
    if (manager.popups.size() == 1 && SceneManager::IsSfxLoopPlaying()) {
        SceneManager::SetSfxLoopPause(true);
        manager.isSfxLoopPlay = true;
        manager.loopPath = SceneManager::GetSfxLoopPath();
        manager.scenePath = CurrentSceneName();
    }
}

void PopupManager::ShowBlinder(bool on) {
    engine::GameObject* blinder = Blinder.Get();
    if (!blinder) return;
    blinder->SetActive(on);
    if (!on || popups.empty() || !popups.back()) return;
    // Just under the top popup, over every popup beneath it.
    const int32_t top = popups.back()->GetGameObject().SiblingIndex();
    const int32_t at = blinder->SiblingIndex();
    // Moving a sibling first takes it out, which shifts the ones above it down by one. With the
    // blinder at 1 and the popup at 4, index 3 leaves the popup at 4, right above it; with the
    // blinder at 5 and the popup at 3, index 3 pushes the popup up to 4.
    blinder->SetSiblingIndex(at < top ? top - 1 : top);
}

void PopupManager::SetPopupIndicator(IndicatorFlags flags) {
    const auto bits = static_cast<int32_t>(flags);
    // The two masks do not overlap and together cover the 31 bits below the sign bit. Flags of 0
    // give 0x7FFFFA41, flags with all of 0x5BE set give 0x7FFFFFFF, and the sign bit comes out
    // clear either way.
    SceneManager::SetIndicatorFlags(static_cast<IndicatorFlags>((bits & kPopupPassBits) | kPopupSetBits));
    FadeBarPart(Indicator::IndicatorType::CTR_INDICATOR_USERPROFILE,
                VodiVoza::UI::HasFlag(flags, IndicatorFlags::VISIBLE_RECT_LEFT_TOP_INDICATOR));
    FadeBarPart(Indicator::IndicatorType::CTR_INDICATOR_CURRENCY,
                VodiVoza::UI::HasFlag(flags, IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR));
}

// ---- Closing ----

bool PopupManager::IsOpen(const Popup* popup) {
    PopupManager* manager = Instance();
    if (!manager || !popup) return false;
    // Compares addresses without touching the popup passed in, so ClosePopup can use it to turn
    // away one that is no longer listed, as on a second close.
    return std::any_of(manager->popups.begin(), manager->popups.end(),
                       [popup](const engine::Ref<Popup>& open) { return open.Get() == popup; });
}

void PopupManager::Remove(PopupManager& manager, Popup& popup) {
    // Unlisted before it is destroyed, so IsOpen is already false for anything that runs during
    // the destruction. Entries whose popup has died are dropped in the same pass.
    std::erase_if(manager.popups, [&popup](const engine::Ref<Popup>& open) { return open.Get() == &popup || !open; });
    // Taken out of the popup so that it runs once at most. It also holds the receiver, which is
    // about to be handed the popup; left in place, the two could keep each other alive.
    auto handOver = std::exchange(popup.onClosing, nullptr);
    std::shared_ptr<engine::GameObject> kept = engine::DestroyImmediateKeeping(popup.GetGameObject());
    // The pointer shares ownership of the whole game object while pointing at the popup inside it,
    // so a caller can still read fields such as Result after the close.
    if (handOver && kept) handOver(std::shared_ptr<Popup>(std::move(kept), &popup));
}

void PopupManager::Forget(const Popup& popup) {
    PopupManager* manager = Instance();
    if (!manager) return;
    std::erase_if(manager->popups, [&popup](const engine::Ref<Popup>& open) { return open.Get() == &popup || !open; });
    manager->PlaceSpinnerForTopPopup();
}

void PopupManager::ResumeSfxLoop(PopupManager& manager) {
    SceneManager::SetSfxLoopPause(false);
    manager.isSfxLoopPlay = false;
}

void PopupManager::ClosePopup(Popup* popup) {
    PopupManager* manager = Instance();
    if (!manager || manager->isLoading || !IsOpen(popup)) return;
    Remove(*manager, *popup);

    if (manager->popups.empty()) {
        // Restarts the loop from its recorded path only when the current scene has the name
        // recorded at the pause; otherwise isSfxLoopPlay stays set, and CloseFirstPopup looks at
        // it afterwards.
        if (manager->isSfxLoopPlay && !manager->loopPath.empty() && manager->scenePath == CurrentSceneName()) {
            SceneManager::PlaySfxLoop(manager->loopPath, 1.0f);
            manager->isSfxLoopPlay = false;
        }
        if (!manager->isPreventIndicator) {
            SceneManager::ResetIndicatorFlags();
            FadeInWholeBar();
        }
        manager->ShowBlinder(false);
        manager->PlaceSpinnerForTopPopup();
        SceneManager::RefreshCurrentScene();
    } else {
        // The uncovered popup refreshes first; blinder, spinner and bar are then set from
        // whichever popup is on top afterwards.
        Popup& top = *manager->popups.back();
        top.AfterRefresh();
        // AfterRefresh may itself have closed popups.
        if (PopupManager* still = Instance(); still && !still->popups.empty()) {
            Popup& current = *still->popups.back();
            still->ShowBlinder(current.GetBgBlinder());
            still->PlaceSpinnerForTopPopup();
            SetPopupIndicator(current.IndicatorFlags());
        }
    }
    Indicator::RefreshMultiPurposeSlot();
}

void PopupManager::CloseFirstPopup() {
    PopupManager* manager = Instance();
    if (!manager || manager->popups.empty() || manager->isLoading) return;
    // Closing runs the popup's own code, after which the manager may be gone; the Ref then tests
    // false, where the raw pointer would dangle.
    engine::Ref<PopupManager> self = manager;
    if (Popup* top = manager->popups.back().Get()) top->ClosePopup();
    // ClosePopup clears isSfxLoopPlay when it restarts the loop itself, so this lifts the pause
    // only when that did not happen.
    if (self && self->popups.empty() && self->isSfxLoopPlay) ResumeSfxLoop(*self);
}

void PopupManager::CloseAllPopup() {
    PopupManager* manager = Instance();
    if (!manager || manager->popups.empty()) return;
    while (!manager->popups.empty()) {
        engine::Ref<Popup> bottom = manager->popups.front();
        if (!bottom) {
            manager->popups.erase(manager->popups.begin());
            continue;
        }
        Remove(*manager, *bottom);
    }
    if (manager->isSfxLoopPlay) ResumeSfxLoop(*manager);
    SceneManager::RefreshCurrentScene();
    manager->ShowBlinder(false);
    manager->PlaceSpinnerForTopPopup();
    SceneManager::ResetIndicatorFlags();
    FadeInWholeBar();
}

engine::Task<void> PopupManager::WaitUntilClose(engine::Ref<Popup> popup) {
    engine::WaitUntil closed([popup] { return !popup || !IsOpen(popup.Get()); });
    co_await closed;
}

// ---- The stack ----

Popup* PopupManager::GetCurrentPopup() {
    PopupManager* manager = Instance();
    if (!manager || manager->popups.empty()) return nullptr;
    return manager->popups.back().Get();
}

int32_t PopupManager::Count() {
    PopupManager* manager = Instance();
    return manager ? static_cast<int32_t>(manager->popups.size()) : 0;
}

// ---- Loading and tutorials ----

void PopupManager::ActiveLoading() {
    PopupManager* manager = Instance();
    if (!manager) return;
    if (manager->ControlLoading) manager->ControlLoading->SetLoading(true, LoadingType::BASIC);
    // Set before KeepLoadingOnTop, which does nothing while the flag is false.
    manager->isLoading = true;
    manager->KeepLoadingOnTop();
}

void PopupManager::KeepLoadingOnTop() {
    if (isLoading && ControlLoading) ControlLoading->GetGameObject().SetAsLastSibling();
}

void PopupManager::PlaceSpinnerForTopPopup() {
    SceneManager* scenes = SceneManager::singleton.Get();
    engine::GameObject* spinner = scenes && scenes->ControlLoading ? &scenes->ControlLoading->GetGameObject() : nullptr;
    // Only a spinner beside the popup layer can be put under it.
    if (!spinner || spinner->Parent() != GetGameObject().Parent()) return;
    const bool dialogOnTop = !popups.empty() && popups.back() && popups.back()->WaitsForAnswer();
    // A spinnerHomeIndex of 0 or more means the spinner's own place is already recorded. Leaving
    // when the state already fits keeps a second dialog from recording the lowered place as its
    // home.
    if (dialogOnTop == (spinnerHomeIndex >= 0)) return;
    if (dialogOnTop) {
        spinnerHomeIndex = spinner->SiblingIndex();
        // With the popup layer at 2 and the spinner at 5, 5 is recorded and the spinner moves to
        // 2, pushing the layer to 3. A spinner already below the layer stays put, though its index
        // is still recorded.
        if (spinnerHomeIndex > GetGameObject().SiblingIndex()) spinner->SetSiblingIndex(GetGameObject().SiblingIndex());
    } else {
        spinner->SetSiblingIndex(spinnerHomeIndex);
        spinnerHomeIndex = -1;
    }
}

void PopupManager::InActiveLoading() {
    PopupManager* manager = Instance();
    if (!manager) return;
    if (manager->ControlLoading) manager->ControlLoading->SetLoading(false, LoadingType::BASIC);
    manager->isLoading = false;
}

bool PopupManager::IsLoading() {
    PopupManager* manager = Instance();
    return manager && manager->isLoading;
}

// ---- Routes to popups ----

engine::Task<void> PopupManager::ShowPopupFromPopupRoot(Tonvale::PopupRoot popupRoot) {
    engine::Task<void> show = PopupRootShow(popupRoot);
    if (!show.Valid()) co_return;
    co_await show;
}

engine::Task<void> PopupManager::PopupRootShow(Tonvale::PopupRoot popupRoot) { return Routes::ShowPopupRoot(popupRoot); }

engine::Task<void> PopupManager::ShowItemLessPopup(std::string itemKey) {
    if (itemKey == "energy.green") {
        ShowWithoutWaiting<PopupAlert>(PopupAlertArgs(L::Get("scene.dirodivo.less", L::Get("word.energy.green"))), true);
        co_return;
    }
    const std::string content =
        L::Get("scene.dirodivo.less", L::Get("word." + itemKey)) + "\n" + L::Get("scene.dirodivo.recharge");
    auto question = ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(content), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // The popup is closed and destroyed by now, so what is read is the object its receiver kept;
    // null, as after a show that found no template, counts as no.
    const PopupYesNo* answer = question.Popup();
    if (!answer || !answer->Result) co_return;
    // For other keys a yes opens nothing.
    if (itemKey == "fragment")
        Routes::ShowShop(ShopTabType::CURRENCY, "none", false);
    else if (itemKey == "darkmatter")
        Routes::ShowShop(ShopTabType::CURRENCY, "currency_darkmatter", false);
    else if (itemKey == "veziradovova")
        Routes::ShowVeziraDovovaRefill(true);
}

}  // namespace Tonvale::UI
