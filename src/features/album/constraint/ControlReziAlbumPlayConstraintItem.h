#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/album/AlbumPlayConstraint.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlAddressableImageLoader;

// One play constraint: its icon and short value; in play, the counter or threshold with its alert marker.
class ControlReziAlbumPlayConstraintItem : public engine::Component {
public:
    // A counter at or below this shows the alert marker.
    static constexpr int32_t minAlertCount = 10;

    // Set in the template.
    engine::Ref<UI::ControlAddressableImageLoader> ImageLoader;
    engine::Ref<engine::RectTransform> RectAlert;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::RectTransform> RectSelf;
    engine::Ref<CRichText> TextValue;

    std::optional<Models::AlbumPlayConstraint> albumPlayConstraint;

    // Shows the row with the record's value text and starts loading its icon.
    void Setup(const Models::AlbumPlayConstraint& constraint);
    void HideItem();
    // A counter as "{value}/{allowed}", its marker shown from 10 on; the rate row shows its threshold and
    // its marker while the rate is below it. Other keys keep their text.
    void SetIngameValue(int32_t value);
    // The tooltip of the row's constraint.
    void ShowPlayConstraintDetail();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
