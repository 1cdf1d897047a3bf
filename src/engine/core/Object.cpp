/*
 * Ties an object to an anchor that handles share: destruction clears the anchor's target, and the
 * object's own hold is released in the destructor.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int32_t nextInstanceId = 1;
}

detail::Anchor* detail::AnchorOf(const Object* object) { return object->anchor; }

void detail::FreeAnchor(Anchor* anchor) { delete anchor; }

Object::Object() : anchor(new detail::Anchor{this, 1}), instanceId(nextInstanceId++) {}

Object::~Object() {
    anchor->target = nullptr;
    detail::Release(anchor);
}

void Object::MarkDestroyed() {
    destroyed = true;
    anchor->target = nullptr;
}

}  // namespace engine
