#pragma once

namespace Tonvale {

// Returns the frame's static state (scene manager, task runners, top bar, screen values) to how the
// process started; test mains call it between tests, after the engine's reset.
void ResetFrameStaticState();

}  // namespace Tonvale
