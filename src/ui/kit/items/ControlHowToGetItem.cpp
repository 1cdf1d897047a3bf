/*
 * Shows where an item can be obtained and opens that place on a click. Setup stores the condition,
 * and the click handler registered in Awake reads it at the time of the click, so a later Setup
 * needs no new subscription.
 */
#include "ui/kit/items/ControlHowToGetItem.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "frame/routes/Routes.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlHowToGetItem::Awake() {
    if (ButtonMoveToGet)
        AddSubscription(ButtonMoveToGet->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // A click before the first Setup finds no condition and does nothing.
            if (itemObtainCondition)
                VodiVoza::LoomTaskExtension::Run(Routes::AskAndOpenObtainPlace(*itemObtainCondition, nullptr),
                                                 VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
}

void ControlHowToGetItem::Setup(Models::ItemObtainCondition condition) {
    // The parameter is moved from here, so the lines below read the stored copy.
    itemObtainCondition = std::move(condition);
    const std::string description = Routes::ObtainPlaceText(*itemObtainCondition);
    if (TextDescription) TextDescription->SetText(description);
    if (TextDescriptionShadow) TextDescriptionShadow->SetText(description);
    // A place that cannot be opened keeps its description but loses the button.
    if (ButtonMoveToGet) ButtonMoveToGet->GetGameObject().SetActive(Routes::CanOpenObtainPlace(*itemObtainCondition));
}

}  // namespace Tonvale::UI
