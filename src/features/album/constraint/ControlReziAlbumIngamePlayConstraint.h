#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "features/album/constraint/IAlbumPlayConstraintPanel.h"
#include "models/album/AlbumPlayConstraint.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class ControlReziAlbumPlayConstraintItem;

// The play's constraints: presented once in a centre band before the chart starts, then kept in their
// corner slots, where the counters and the rate threshold follow the play.
class ControlReziAlbumIngamePlayConstraint : public IAlbumPlayConstraintPanel {
public:
    static constexpr float centerWidth = 1280.0f;
    static constexpr float centerHeight = 400.0f;

    // Set in the template, one entry of each list a row.
    std::vector<engine::Ref<ControlReziAlbumPlayConstraintItem>> ControlReziAlbumPlayConstraintItemList;
    std::vector<engine::Ref<CRichText>> TextDescriptionList;
    std::vector<engine::Ref<engine::RectTransform>> RectDescriptionList;
    // The final slot of each row.
    std::vector<engine::Ref<engine::RectTransform>> RectUI;
    engine::Ref<engine::RectTransform> RectCenter;
    engine::Ref<engine::GridLayoutGroup> GridLayoutGroup;

    // The rows bound to the live counters; empty when the album lacks the constraint.
    engine::Ref<ControlReziAlbumPlayConstraintItem> MissItem;
    engine::Ref<ControlReziAlbumPlayConstraintItem> GreatItem;
    engine::Ref<ControlReziAlbumPlayConstraintItem> GoodItem;
    engine::Ref<ControlReziAlbumPlayConstraintItem> RateItem;

    engine::Vector2 startSize{0.0f, 150.0f};
    // The constraints shown: at most one a row.
    int32_t itemIndex = 0;
    std::vector<Models::AlbumPlayConstraint> albumPlayConstraintList;

    // Fills the rows (icons and descriptions invisible) and binds the counter rows; hides the rest.
    void Setup(std::vector<Models::AlbumPlayConstraint> list) override;
    // The presentation before the chart starts; it ends with every row showing its start value.
    engine::Task<void> AnimationPlayConstraint() override;
    void SetMissItem(int32_t remaining) override;
    void SetGreatItem(int32_t remaining) override;
    void SetGoodItem(int32_t remaining) override;
    // The current rate in percent x 10000.
    void SetRateItem(int32_t rate) override;

private:
    // The shown rows: the first itemIndex rows the template has.
    int32_t ShownCount() const;
};

}  // namespace Tonvale::UI
