#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

// Destroys its own object a while after it starts.
class DestroyHitParticle : public engine::Component {
public:
    float destroyTime = 3.0f;

protected:
    void Start() override;

private:
    engine::Task<void> DestroyLater();
};
