#pragma once

namespace engine {

// Returns every static of the engine to its start-up state; test mains call it between tests.
void ResetStaticState();

}  // namespace engine
