#pragma once

namespace Tonvale::UI {

// Puts the toolkit's shared state back as at start-up: the click guard's pointers, the touch manager
// and the vibrator.
void ResetKitStaticState();

}  // namespace Tonvale::UI
