/*
 * Copies text to and from the SDL clipboard, or a string held by the object while SDL's video
 * subsystem is not running.
 */
#include "platform/services/DesktopClipboard.h"

#include <SDL.h>

#include "engine/core/Logger.h"

namespace platform {

namespace {

bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void DesktopClipboard::SetText(const std::string& text) {
    localText = text;
    if (HasVideo() && SDL_SetClipboardText(text.c_str()) != 0)
        engine::Logger::Warning(std::string("clipboard: ") + SDL_GetError());
}

std::string DesktopClipboard::GetText() const {
    if (!HasVideo()) return localText;
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result(text);
    // SDL allocated the text, so it is released with SDL's own function once copied.
    SDL_free(text);
    return result;
}

}  // namespace platform
