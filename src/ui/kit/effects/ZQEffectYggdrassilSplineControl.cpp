/*
 * Moves a spline cursor by a fraction of the curve each frame and shows the effect body while it
 * travels. Awake must find the cursor before Start resets it and launches the loop; without a
 * cursor nothing runs.
 */
#include "ui/kit/effects/ZQEffectYggdrassilSplineControl.h"

#include "engine/anim/Spline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ZQEffectYggdrassilSplineControl::Awake() {
    if (SplineCurve) m_pCursor = SplineCurve->GetGameObject().GetComponentInChildren<engine::SplineCursor>(true);
    // Falls back to a cursor under this object when the curve has none.
    if (!m_pCursor) m_pCursor = GetGameObject().GetComponentInChildren<engine::SplineCursor>(true);
}

void ZQEffectYggdrassilSplineControl::Start() {
    if (!m_pCursor) return;
    m_pCursor->SetDistanceRatio(0.0f);
    StartTask(Loop());
}

// Hosted on this component, so it ends with it.
engine::Task<void> ZQEffectYggdrassilSplineControl::Loop() {
    co_await engine::Delay(FirstWait);
    while (m_pCursor) {
        // With SplineSpeed 5, a frame of 0.02 s adds 0.004, so a pass takes about 250 frames.
        const float ratio = m_pCursor->DistanceRatio() + engine::Time::DeltaTime() / SplineSpeed;
        m_pCursor->SetDistanceRatio(ratio);
        if (EffectBody) EffectBody->SetActive(true);
        if (ratio >= 1.0f) {
            co_await engine::Delay(PassWait);
            // The cursor can be destroyed during the pause.
            if (!m_pCursor) co_return;
            m_pCursor->SetDistanceRatio(0.0f);
            if (EffectBody) EffectBody->SetActive(false);
        }
        co_await engine::NextFrame();
    }
}
