#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {

// Base of game objects and components: an identity that weak handles can watch.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique among the objects of this run, increasing in creation order.
    int32_t InstanceID() const { return instanceId; }
    // True from the moment the object is destroyed; it may still be in memory until the callback ends.
    bool IsDestroyed() const { return destroyed; }

protected:
    // Every handle on this object reads as empty from now on.
    void MarkDestroyed();

private:
    friend detail::Anchor* detail::AnchorOf(const Object* object);

    detail::Anchor* anchor;
    int32_t instanceId;
    bool destroyed = false;
};

}  // namespace engine
