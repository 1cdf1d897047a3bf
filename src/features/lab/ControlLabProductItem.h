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

// One lab product of the lab's product list: its picture, name and time left, the research progress,
// the lock and its reason, the owned mark, the badge and the linked-melody button of an owned product.
// A tap asks the scene to centre it or to open its track preview.
class ControlLabProductItem : public engine::Component {
public:
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextDueDate;
    engine::Ref<CRichText> TextProgress;
    engine::Ref<CRichText> TextLocked;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CButton> ButtonLinkedMelody;
    engine::Ref<engine::Image> ImageProduct;
    engine::Ref<engine::Image> ImageLock;
    engine::Ref<engine::Image> ImageStamp;
    engine::Ref<engine::GameObject> RectCleared;
    engine::Ref<engine::GameObject> RectLocked;
    engine::Ref<engine::GameObject> RectProgress;
    engine::Ref<engine::GameObject> RectLinkedMelody;
    engine::Ref<engine::GameObject> RectAlarm;

    std::shared_ptr<const Models::LabProduct> labProduct;
    int32_t Index = 0;
    // The product cannot be researched now: its required pack is locked, or another product is researched.
    bool IsLocked = false;
    // An owned product with linked melodies offers their list.
    bool LinkedMelodyOpened = false;
    IZuzuLabPackPreview* iZuzuLabPackPreview = nullptr;

    engine::Task<void> SetupAsync(Models::LabProduct product, IZuzuLabPackPreview* owner, int32_t index);
    void RefreshAlarm();
    // Picture and stamp fully transparent, for the list's fade-in.
    void SetTransparent();

    // The lock reason: another product under research when the required pack is unlocked, else what
    // unlocks the required pack (empty for a pack of another kind).
    static std::string LockText(const Models::LabProduct& product);
    // The share of the pack's missions paid, in whole percent cut towards zero.
    static int32_t ProgressPercent(const Models::LabProduct& product);

protected:
    // Writes the time left.
    void Update() override;

private:
    engine::Subscription clickSelf;
    engine::Subscription clickLinkedMelody;
};

}  // namespace Tonvale::UI
