#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/Item.h"

namespace Tonvale::UI {

class CButton;
class CImage;

// The picture of the equipped note skin on a pre-play option popup; its button opens the play
// customisation on the play-skin panel and runs the host's refresh once it has closed. A guest's tap
// does nothing.
class ControlUserPlaySkin : public engine::Component {
public:
    engine::Ref<CButton> ButtonChangePlaySkin;
    engine::Ref<CImage> ImagePlaySkinNote;
    // The catalogue item shown; none while no catalogue item carries the equipped key.
    std::optional<Models::Item> playNoteItem;
    // May be empty; the hosting popup sets it.
    std::function<void()> actionRefresh;

    // Finds the equipped note skin ("playnote.default" for a guest) and shows its picture.
    engine::Task<void> SetUIAsync();
    // Reloads the picture when the equipped note skin changed.
    void RefreshUI();
    void SetActionRefresh(std::function<void()> action) { actionRefresh = std::move(action); }
    void OnClickChangePlaySkin();
    engine::Task<void> ChangePlayNote();
    // The item's "preview_{0}" picture; a missing picture keeps the old one.
    engine::Task<void> LoadPlayNoteImage();

protected:
    void Awake() override;

private:
    static engine::Task<void> SetUICore(engine::Ref<ControlUserPlaySkin> self);
    static engine::Task<void> ChangePlayNoteCore(engine::Ref<ControlUserPlaySkin> self);
    static engine::Task<void> LoadPlayNoteImageCore(engine::Ref<ControlUserPlaySkin> self);
};

}  // namespace Tonvale::UI
