#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The archive's progress gauge: locked, unlocked or not purchased, and while filling a fill amount, a
// percentage and a cursor that walks round a square.
class ControlArchiveGauge : public engine::Component {
public:
    static constexpr int64_t FullGauge = 10000;
    static constexpr int64_t FillSteps = 60;

    engine::Ref<engine::GameObject> ObjectLock;
    engine::Ref<engine::GameObject> ObjectUnlock;
    engine::Ref<engine::GameObject> ObjectNotPurchased;
    engine::Ref<engine::Image> ImageGauge0;
    engine::Ref<engine::Image> ImageCursor0;
    engine::Ref<engine::Image> ImageCursor1;
    engine::Ref<engine::Text> TextGauge;
    // Half the side of the square the cursor walks.
    int32_t R = 209;
    // 0 to 10000 for 0 to 100 %.
    int64_t gauge = 0;

    void Setup(bool purchased, int64_t value);
    // Fills towards `targetGauge` a sixtieth of the rest a frame, at least one unit, to the target or
    // past 9999.
    engine::Task<void> FillAnim(int64_t targetGauge);

    // Clockwise round the square from its top centre, for a share 0..1 of the gauge.
    static engine::Vector2 CursorPosition(float fraction, float r);

private:
    static engine::Task<void> FillCore(engine::Ref<ControlArchiveGauge> self, int64_t targetGauge);
    void PlaceCursor(int64_t value);
};
