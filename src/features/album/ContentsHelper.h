#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
template <class T>
class Task;
}

namespace Tonvale::Helper {

// The gate of contents that open once per account; the server keeps which ones the player has opened.
class ContentsHelper {
public:
    static constexpr std::string_view KEY_REZI_ALBUM = "contents_rezi_album";
    static constexpr std::string_view STORY_REZI_ALBUM = "contents.lanaalbum.story";

    // The player's opened contents hold the key.
    static bool IsContentsUnlock(std::string_view key);
    // No content opens from the client yet.
    static bool IsContentsCanOpen(std::string_view /*key*/) { return false; }
    // The album mode's lock message, not awaited; nothing for another key.
    static void ShowContentsLockPopup(std::string_view key);
    // Records the opening on the server and, when it was accepted, in User; a refusal is shown first.
    static engine::Task<void> OpenContentsAsync(std::string key, std::function<void(bool)> onFinished);
};

}  // namespace Tonvale::Helper
