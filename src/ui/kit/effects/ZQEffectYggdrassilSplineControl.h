#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class SplineCurve;
class SplineCursor;
}  // namespace engine

// Runs an effect along a curve again and again: a pass takes SplineSpeed seconds, with a pause of a
// second and one hidden frame between passes, after a first wait of two seconds.
class ZQEffectYggdrassilSplineControl : public engine::Component {
public:
    static constexpr float FirstWait = 2.0f;
    static constexpr float PassWait = 1.0f;

    engine::Ref<engine::SplineCurve> SplineCurve;
    engine::Ref<engine::GameObject> EffectBody;
    float SplineSpeed = 5.0f;
    // The curve's cursor, found when created.
    engine::Ref<engine::SplineCursor> m_pCursor;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<void> Loop();
};
