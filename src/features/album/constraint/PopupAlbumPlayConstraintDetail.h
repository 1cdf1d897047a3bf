#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/album/AlbumPlayConstraint.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupAlbumPlayConstraintDetail;
class RectRebuildLayout;

struct PopupAlbumPlayConstraintDetailArgs : VodiVoza::IPopupArgs<PopupAlbumPlayConstraintDetail> {
    PopupAlbumPlayConstraintDetailArgs(Models::AlbumPlayConstraint albumPlayConstraint, engine::Ref<engine::RectTransform> rectStart)
        : AlbumPlayConstraint(std::move(albumPlayConstraint)), RectStart(std::move(rectStart)) {}
    Models::AlbumPlayConstraint AlbumPlayConstraint;
    // The row that was tapped.
    engine::Ref<engine::RectTransform> RectStart;
};

// The tooltip of a play constraint: a bubble with its title and description at the tapped row, kept on
// screen near the edges and hung below a row in the upper half.
class PopupAlbumPlayConstraintDetail : public Popup, public VodiVoza::IPopupSetupAsync<PopupAlbumPlayConstraintDetail> {
public:
    static constexpr std::string_view TypeName = "PopupAlbumPlayConstraintDetail";
    static constexpr float TooltipBasicWidthInterval = 150.0f;
    static constexpr float TooltipBasicHeightInterval = 20.0f;
    static constexpr float DefailtAddHeight = 20.0f;

    std::string PopupTitle() const override { return "album_play_constraint_detail"; }
    // Moves the bubble to the row, fills both copies of the texts and sizes the bubble on the frame runner.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAlbumPlayConstraintDetail>> popupArgs) override;

    // The pivot's local position for a bubble at `tooltip` (local) of height `bgHeight` on a canvas `width` wide.
    static engine::Vector3 GetTooltipPivotPosition(engine::Vector3 tooltip, float bgHeight, float width);

    // Set in the template; the Trick parts are a hidden copy of the bubble that measures it.
    engine::Ref<CButton> ButtonBack;
    engine::Ref<engine::RectTransform> RectTooltip;
    engine::Ref<engine::RectTransform> RectTooltipPivot;
    engine::Ref<engine::RectTransform> RectBGTrick;
    engine::Ref<engine::RectTransform> RectBG;
    engine::Ref<RectRebuildLayout> RebuildLayout;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<CRichText> TextTitleTrick;
    engine::Ref<CRichText> TextDescriptionTrick;

    std::optional<Models::AlbumPlayConstraint> albumPlayConstraint;

protected:
    void Awake() override;

private:
    static engine::Task<void> AnimationTooltipSize(engine::Ref<PopupAlbumPlayConstraintDetail> self);
};

}  // namespace Tonvale::UI
