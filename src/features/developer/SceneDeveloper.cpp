/*
 * Connects the scene's buttons to the tasks of Inspector. The two item actions first copy the
 * input fields into it through ReadInputs, while the other two start their task directly. Leaving
 * goes through GoHome for both the button and the back key.
 */
#include "features/developer/SceneDeveloper.h"

#include <optional>

#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "features/developer/OrunaManager.h"
#include "frame/popups/PopupSetNumber.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneRoot.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void SceneDeveloper::Awake() {
    // A button that is not set is skipped, so the scene also runs with only some of them placed.
    const auto bind = [this](const engine::Ref<CButton>& button, std::function<void()> action) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([action = std::move(action)](const engine::Unit&) { action(); }));
    };
    bind(ButtonAddItem, [this] {
        ReadInputs();
        if (Inspector) StartTask(Inspector->AddItem(Inspector->itemKey, Inspector->itemAmount));
    });
    bind(ButtonDeleteItem, [this] {
        ReadInputs();
        if (Inspector) StartTask(Inspector->UnReleaseUserItem(Inspector->itemKey));
    });
    bind(ButtonSaveMedia, [this] {
        if (Inspector) StartTask(Inspector->SaveMetaData());
    });
    bind(ButtonCheckAssets, [this] {
        if (Inspector) StartTask(Inspector->CheckAddressable());
    });
    bind(ButtonBack, [this] { GoHome(); });
}

void SceneDeveloper::OnInit(const VodiVoza::UI::ISceneParameters&) {
    if (Inspector) Inspector->showItemSetUI = Inspector->showSaveMetaData = Inspector->showCheckAddressbles = true;
}

void SceneDeveloper::ReadInputs() {
    // Without an inspector there is nowhere to put the inputs, and the item actions then start no
    // task either.
    if (!Inspector) return;
    Inspector->itemKey = InputItemKey ? InputItemKey->GetText() : std::string();
    const std::optional<int32_t> amount = PopupSetNumber::ParseNumber(InputItemAmount ? InputItemAmount->GetText() : std::string());
    Inspector->itemAmount = amount.value_or(0);
}

void SceneDeveloper::GoHome() {
    // The flag is not cleared here, so a second press while the scene is changing does not request
    // another change.
    if (isLeaving) return;
    isLeaving = true;
    Routes::SceneToSceneRoot(SceneRoot::SCENE_LOBBY);
}

}  // namespace Tonvale::UI
