#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Tonvale::Models {
class LabProduct;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class IZuzuLabPackPreview;

// Stand-in until the lab cards land: one lab product of the lab's product list with its name, picture
// and badge; a tap asks the scene to centre it or to open its track preview. It lacks the time left,
// the research progress, the lock reason, the stamp and the linked-melody button's offer.
class ControlLabProductItem : public engine::Component {
public:
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CButton> ButtonLinkedMelody;
    engine::Ref<engine::Image> ImageProduct;
    engine::Ref<engine::GameObject> RectCleared;
    engine::Ref<engine::GameObject> RectLinkedMelody;
    engine::Ref<engine::GameObject> RectAlarm;

    std::shared_ptr<const Models::LabProduct> labProduct;
    int32_t Index = 0;
    // The product's required pack is still locked.
    bool IsLocked = false;
    bool LinkedMelodyOpened = false;
    IZuzuLabPackPreview* iZuzuLabPackPreview = nullptr;

    engine::Task<void> SetupAsync(Models::LabProduct product, IZuzuLabPackPreview* owner, int32_t index);
    void RefreshAlarm();
    // Picture and name fully transparent, for the list's fade-in.
    void SetTransparent();

private:
    engine::Subscription clickSelf;
};

}  // namespace Tonvale::UI
