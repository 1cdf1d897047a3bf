/*
 * Smooths the frame time on every update, even while no text is set to show it.
 */
#include "features/developer/FrameCounter.h"

#include "engine/base/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frame/util/Util.h"

void FrameCounter::Update() {
    // A smoothed 20 ms becomes 19 ms after a 10 ms frame.
    deltaTime += (engine::Time::DeltaTime() - deltaTime) * Smoothing;
    if (!TextFrame) return;
    TextFrame->color = Tonvale::Util::ColorFromHex("#DC143C");
    TextFrame->SetText(engine::Format("{0:f1} ms ({1:f0} fps)", deltaTime * 1000.0f, 1.0f / deltaTime));
}
