#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class SystemLanguage { English, Korean, Japanese, ChineseSimplified, ChineseTraditional, Other };

// The running application: platform, version, folders, focus and quitting.
class Application {
public:
    // "Android", "IPhonePlayer", or the desktop's own name ("LinuxPlayer").
    static std::string Platform();
    static void SetPlatformOverride(std::string name);
    // The Android API level of the device (SDK_INT); 0 on any other platform.
    static int32_t AndroidApiLevel();
    static void SetAndroidApiLevelOverride(int32_t level) { apiLevelOverride = level; }
    static std::string Version();

    // Private data kept across runs (downloads, stores), created on first use.
    static std::string PersistentDataPath();
    // Private data the system may clear, created on first use.
    static std::string TemporaryCachePath();
    // Read-only content packaged with the game: the folder TONVALE_CONTENT_DIR names, else the first
    // of ContentFolderCandidates beside the executable that is a folder; empty when there is none.
    static std::string StreamingAssetsPath();
    // Where built-in content lies beside an executable in `executableFolder`: "content" there (the
    // build's layout), then "share/tonvale/content" under its parent (the installed layout).
    static std::vector<std::string> ContentFolderCandidates(const std::string& executableFolder);
    // The first candidate that is a folder; empty when none is.
    static std::string FindContentFolder(const std::string& executableFolder);
    // The folder of the running executable; empty when the system does not tell.
    static std::string ExecutableFolder();
    static void SetDataFolders(std::string persistent, std::string temporaryCache, std::string streamingAssets);
    // The pictures the build rendered from the content's SVG sources: the folder TONVALE_PICTURE_DIR names,
    // else "pictures" beside the executable (the build's layout), else "share/tonvale/pictures" under its
    // parent (the installed layout); empty when there is none.
    static std::string RenderedPicturesPath();
    static void SetRenderedPicturesPath(std::string folder);
    // The text tables the build joined, a content folder's into one file (JoinedTables): the folder
    // TONVALE_TABLE_DIR names, else "tables" beside the executable, else "share/tonvale/tables" under its
    // parent; empty when there is none.
    static std::string JoinedTablesPath();
    static void SetJoinedTablesPath(std::string folder);

    static engine::SystemLanguage SystemLanguage();
    static void SetSystemLanguageOverride(engine::SystemLanguage language);
    // A random identifier made on first use and kept in the preference store.
    static std::string DeviceUniqueIdentifier();

    static bool RunInBackground() { return runInBackground; }
    static void SetRunInBackground(bool run) { runInBackground = run; }
    static bool IsFocused() { return focused; }
    static bool IsQuitting() { return quitRequested; }
    // Asks the host to end after the current frame.
    static void Quit() { quitRequested = true; }

    // Opens an http or https address in the system's browser, or a market:// store page; other
    // schemes are refused.
    static bool OpenURL(const std::string& url);
    // Tests see the addresses instead of a browser opening.
    static void SetOpenUrlHandler(std::function<void(const std::string&)> handler);

    static void Reset();

private:
    friend class Host;
    static void SetFocused(bool focus) { focused = focus; }

    static inline int32_t apiLevelOverride = -1;
    static inline bool runInBackground = false;
    static inline bool focused = true;
    static inline bool quitRequested = false;
};

}  // namespace engine
