#pragma once

struct SDL_Window;

namespace engine::sdlhost {

// False on an X display that has no window manager: nothing there carries out a full-screen or maximise
// request, which SDL takes as done while the window keeps its size. True on any other display.
bool HasWindowManager(SDL_Window* window);

}  // namespace engine::sdlhost
