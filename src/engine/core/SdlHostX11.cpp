// Xlib's macros (None, Bool, Status, ...) clash with the engine's names: this unit stays out of the batches.
#include "engine/core/SdlHostX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(TONVALE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine::sdlhost {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(TONVALE_X11)

namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The window that `owner`'s _NET_SUPPORTING_WM_CHECK names; 0 when it names none, or `owner` is gone.
Window SupportingWindow(Display* display, Window owner, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, owner, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        named = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return named;
}

}  // namespace

bool HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // A window manager that follows the common hints names a window of its own on the root window, and that
    // window names itself; a name left behind by one that has ended points at no window, or at another.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;
    const Window named = SupportingWindow(display, DefaultRootWindow(display), check);
    if (named == 0) return false;
    XSync(display, False);
    auto* previous = XSetErrorHandler(IgnoreError);
    const bool alive = SupportingWindow(display, named, check) == named;
    XSync(display, False);
    XSetErrorHandler(previous);
    return alive;
}

#else

bool HasWindowManager(SDL_Window*) { return true; }

#endif

}  // namespace engine::sdlhost
