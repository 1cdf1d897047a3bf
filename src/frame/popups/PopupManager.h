#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/Popup.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupReceiver.h"
#include "frame/popups/PopupRoot.h"
#include "frame/tasks/LoomTask.h"

namespace Tonvale::UI {

class ControlEventPopup;
class ControlLoading;

// The popup stack: one instance in the root UI template, beside the scene manager. It loads a popup's
// template by a name derived from its class, pushes it behind an optional dimming blinder, sets the top
// bar to the popup's flags, pauses a looping sound effect while popups are open, runs the popup's setup
// and lets the caller wait until the popup has closed. Every operation is static and acts on the
// instance; without one a show ends at once with no popup.
class PopupManager : public engine::Component {
public:
    // ---- Opening ----

    // Starts the show at LEVEL_2 and returns its operation at once; await it, then read Popup().
    template <class T, class A>
        requires std::derived_from<A, VodiVoza::IPopupArgs<T>>
    static PopupAsyncOperation<T> ShowPopupAsync(A popupParams, bool blind, VodiVoza::UI::IndicatorFlags indicatorFlags) {
        auto receiver = std::make_shared<PopupReceiver<T>>();
        std::shared_ptr<const VodiVoza::IPopupArgs<T>> args = std::make_shared<const A>(std::move(popupParams));
        PopupAsyncOperation<T> operation(ShowPopupAsyncInternal<T>(std::move(args), receiver, blind, indicatorFlags), receiver);
        VodiVoza::LoomTaskExtension::Run(operation.Run(), VodiVoza::LoomTaskLevel::LEVEL_2);
        return operation;
    }
    // The show itself: load and place, push, set the bar, pause the loop, set up, report, wait for the close.
    // A missing template, or one without a T, ends it with an error line and nothing pushed.
    template <class T>
    static engine::Task<void> ShowPopupAsyncInternal(std::shared_ptr<const VodiVoza::IPopupArgs<T>> popupParams,
                                                     std::shared_ptr<PopupReceiver<T>> popupReceiver, bool blind,
                                                     VodiVoza::UI::IndicatorFlags indicatorFlags) {
        engine::Ref<T> popup = static_cast<T*>(LoadPopup(GetTemplateKey(GetTemplateName(T::TypeName)), &PickPopup<T>));
        if (!popup) co_return;
        popup->onClosing = [popupReceiver](std::shared_ptr<Popup> closed) {
            popupReceiver->Keep(std::static_pointer_cast<T>(std::move(closed)));
        };
        Push(*popup, blind, indicatorFlags);
        // Hosted on the popup, so a setup still running when the popup goes away ends with it.
        engine::TaskHandle setup = popup->StartTask(static_cast<VodiVoza::IPopupSetupAsync<T>&>(*popup).SetupAsync(std::move(popupParams)));
        co_await setup;
        popupReceiver->Fill(popup.Get());
        engine::Task<void> closed = WaitUntilClose(engine::Ref<Popup>(popup.Get()));
        co_await closed;
    }
    // For callers that do not wait: the show, and at LEVEL_2 a task that waits for it.
    template <class T, class A>
        requires std::derived_from<A, VodiVoza::IPopupArgs<T>>
    static void ShowPopup(A popupParams, bool blinder, VodiVoza::UI::IndicatorFlags indicatorFlags) {
        VodiVoza::LoomTaskExtension::Run(WaitFor(ShowPopupAsync<T>(std::move(popupParams), blinder, indicatorFlags)),
                                         VodiVoza::LoomTaskLevel::LEVEL_2);
    }
    // Opens the popup that the value names and waits until it closes; nothing for NONE or a value without a popup.
    static engine::Task<void> ShowPopupFromPopupRoot(Tonvale::PopupRoot popupRoot);
    // The "not enough" message for a currency, and for some currencies the offer of their shop.
    static engine::Task<void> ShowItemLessPopup(std::string itemKey);

    // ---- Closing ----

    // Closes that popup; refused while loading or when it is not open.
    static void ClosePopup(Popup* popup);
    // The back key: the top popup's ClosePopup(); nothing while loading or with no popup open.
    static void CloseFirstPopup();
    // Destroys every open popup at once, bottom first, without their Close; the loading flag does not stop it.
    static void CloseAllPopup();
    // Waits, frame by frame, until the stack no longer holds the popup.
    static engine::Task<void> WaitUntilClose(engine::Ref<Popup> popup);

    // ---- The stack ----

    // The top popup, or null.
    static Popup* GetCurrentPopup();
    template <class T>
    static bool IsPopupOpend() {
        return GetPopupFromOpenPopup<T>() != nullptr;
    }
    // The open T nearest to the bottom of the stack, or null.
    template <class T>
    static T* GetPopupFromOpenPopup() {
        PopupManager* manager = Instance();
        if (!manager) return nullptr;
        for (const engine::Ref<Popup>& popup : manager->popups)
            if (T* match = dynamic_cast<T*>(popup.Get())) return match;
        return nullptr;
    }
    static int32_t Count();
    static PopupManager* Instance() { return singleton.Get(); }

    // ---- Loading and tutorials ----

    // Show / hide the manager's loading view; while it shows it covers the popups, and closing them is
    // refused.
    static void ActiveLoading();
    static void InActiveLoading();
    static bool IsLoading();
    // A template so that only its callers need the event popup's class.
    template <class T = ControlEventPopup>
    static T* GetEventPopup() {
        PopupManager* manager = Instance();
        return manager ? static_cast<T*>(manager->EventPopup.Get()) : nullptr;
    }

    // ---- Helpers ----

    // The class name without every "Popup", its first character lower-cased: PopupYesNo gives "yesNo".
    static std::string GetTemplateName(std::string_view typeName);
    // "prefab/popup/POPUP.{0}".
    static std::string GetTemplateKey(std::string_view templateName);
    // Registers a popup class's template under its derived key, with the popup's starting flags; the
    // builder fills the popup's object, which already carries a stretched RectTransform and the popup.
    template <class T>
    static void RegisterPopupTemplate(engine::TemplateRegistry& registry, std::function<void(engine::GameObject&, T&)> fill = {},
                                      VodiVoza::UI::IndicatorFlags indicatorFlags = VodiVoza::UI::IndicatorFlags::NONE) {
        registry.Register(GetTemplateKey(GetTemplateName(T::TypeName)), [fill, indicatorFlags](engine::GameObject& root) {
            AddPopupRect(root);
            T& popup = root.AddComponent<T>();
            popup.indicatorFlags = indicatorFlags;
            if (fill) fill(root, popup);
        });
    }
    // Sets the top bar for a popup on top: its currency, setting, profile, rating and mission bits pass,
    // every other bit below the sign bit is set; the two bar parts fade after the rectangle bits.
    static void SetPopupIndicator(VodiVoza::UI::IndicatorFlags flags);
    // Takes a popup destroyed from outside off the stack, without any closing work.
    static void Forget(const Popup& popup);

    // The manager's own template: its loading view, blinder and tutorial overlay.
    static constexpr std::string_view TemplateKey = "prefab/ui/PopupManager";
    static void BuildTemplate(engine::GameObject& root);

    static void Reset() { singleton = {}; }

    // ---- State ----

    static engine::Ref<PopupManager> singleton;
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;
    // The event popup's frame (a ControlEventPopup, built by the routes).
    engine::Ref<engine::Component> EventPopup;
    bool isLoading = false;
    std::string loopPath;
    bool isSfxLoopPlay = false;
    std::string scenePath;
    bool isPreventIndicator = false;
    // Popups whose opening is not logged; kept for the analytics layer, which has its own list.
    static const std::vector<std::string> PopupLoggingExceptionList;
    engine::Ref<engine::GameObject> Blinder;
    // In opening order; the last is the top popup.
    std::vector<engine::Ref<Popup>> popups;
    // Where the scene manager's spinner stands among its siblings while it is moved under the popups;
    // -1 while it is in its own place.
    int32_t spinnerHomeIndex = -1;

protected:
    void Awake() override { singleton = this; }
    void OnDestroy() override;

private:
    using PopupPicker = Popup* (*)(engine::GameObject&);

    template <class T>
    static Popup* PickPopup(engine::GameObject& object) {
        return object.GetComponent<T>();
    }
    template <class T>
    static engine::Task<void> WaitFor(PopupAsyncOperation<T> operation) {
        co_await operation;
    }
    static void AddPopupRect(engine::GameObject& root);
    // Steps 1 and 2 of a show: the placed popup, or null with an error line.
    static Popup* LoadPopup(const std::string& templateKey, PopupPicker pick);
    // Steps 3 to 8: blinder flag and flags, push, blinder, bar, extra slots, looping sound.
    static void Push(Popup& popup, bool blind, VodiVoza::UI::IndicatorFlags indicatorFlags);
    static bool IsOpen(const Popup* popup);
    void ShowBlinder(bool on);
    // While loading, the loading view lies over every popup and takes the taps meant for them.
    void KeepLoadingOnTop();
    // The scene manager's loading spinner lies over the popups and toasts, except while a dialog that
    // waits for an answer is on top: then it lies just under the popups, and goes back when none is.
    void PlaceSpinnerForTopPopup();
    // Takes the popup off the stack, destroys it and hands it, kept in memory, to its receiver.
    static void Remove(PopupManager& manager, Popup& popup);
    static void ResumeSfxLoop(PopupManager& manager);
    // The show that a popup root names, or an empty task.
    static engine::Task<void> PopupRootShow(Tonvale::PopupRoot popupRoot);
};

}  // namespace Tonvale::UI
