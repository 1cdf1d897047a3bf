#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlAddressableImageLoader;

// One chart of the rerun shop: its cover, title, badge and price in the rerun currency, and either its
// purchase button or the owned mark.
class ControlDarkMoonRerunItem : public engine::Component {
public:
    engine::Task<void> SetupAsync(int64_t mapID);
    void RefreshUI();
    // Checks the holding before any request; an owned chart is not bought again.
    engine::Task<void> PurchaseAsync();

    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextPrice;
    // The chart badge, placed and set through DifficultyMarkHelper.
    engine::Ref<engine::Component> ControlDifficultyMark;
    engine::Ref<CButton> ButtonPurchase;
    engine::Ref<UI::ControlAddressableImageLoader> ControlAddressableImageLoader;
    engine::Ref<engine::GameObject> RectPurchased;

    int64_t mapID = 0;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
