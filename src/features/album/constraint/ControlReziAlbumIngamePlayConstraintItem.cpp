/*
 * Loads a constraint's icon and blanks the value text once the load has been awaited.
 */
#include "features/album/constraint/ControlReziAlbumIngamePlayConstraintItem.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/core/Task.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "models/album/AlbumPlayConstraint.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

// The constraint is taken by value, so the coroutine owns its copy across the wait.
engine::Task<void> ControlReziAlbumIngamePlayConstraintItem::Setup(Models::AlbumPlayConstraint constraint) {
    const std::string key = engine::Format("rezi_album.constraint.icon.{0}", constraint.ConditionKey);
    engine::Ref<ControlReziAlbumIngamePlayConstraintItem> self(this);
    if (ImageLoader) {
        auto load = ImageLoader->LoadImageFromKey(key);
        co_await load;
    }
    // The component may have gone during the load, so self is tested before TextValue is read.
    if (self && self->TextValue) self->TextValue->SetText("");
}

}  // namespace Tonvale::UI
