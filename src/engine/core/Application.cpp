/*
 * Answers questions about the running program from process-wide state, where a value set by a
 * caller wins over one taken from the platform, the environment or the folders around the
 * executable. Folder answers are worked out on first use and then kept, so environment variables
 * must be set before the first read to count. Opening an address checks it first, then gives it to
 * the handler if one is set and starts xdg-open otherwise.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/base/Preferences.h"
#include "engine/core/Logger.h"

#if defined(__ANDROID__)
#include <android/api-level.h>
#endif

extern char** environ;

namespace engine {

namespace {

struct Folders {
    std::string persistent;
    std::string cache;
    std::string streamingAssets;
};

std::optional<std::string> platformOverride;
std::optional<engine::SystemLanguage> languageOverride;
// Holds either the caller's folders or the defaults once they have been read, so a filled value
// does not prove that SetDataFolders was called.
std::optional<Folders> folderOverride;
std::optional<std::string> pictureFolder;
std::optional<std::string> tableFolder;
std::function<void(const std::string&)> openUrlHandler;

// A variable that is set but empty counts as unset. The fallback is evaluated before the call, so
// a folder search passed as one runs even when the variable wins.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

std::string Home() { return EnvOr("HOME", std::filesystem::temp_directory_path().string()); }

// A failed creation is not reported, and the path comes back either way. The result refers to the
// argument itself, so the argument must outlive it.
const std::string& EnsureFolder(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

Folders DefaultFolders() {
    Folders folders;
    // The last part is added to the variable's value as well as to the default: with HOME=/home/u
    // and XDG_DATA_HOME unset this gives /home/u/.local/share/tonvale. TONVALE_CONTENT_DIR is used
    // as it stands.
    folders.persistent = EnvOr("XDG_DATA_HOME", Home() + "/.local/share") + "/tonvale";
    folders.cache = EnvOr("XDG_CACHE_HOME", Home() + "/.cache") + "/tonvale";
    folders.streamingAssets = EnvOr("TONVALE_CONTENT_DIR", Application::FindContentFolder(Application::ExecutableFolder()));
    return folders;
}

const Folders& CurrentFolders() {
    if (!folderOverride) folderOverride = DefaultFolders();
    return *folderOverride;
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // plain char can give for bytes above 0x7f.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

engine::SystemLanguage LanguageFromLocale(std::string locale) {
    locale = Lower(locale);
    auto startsWith = [&](std::string_view prefix) { return locale.rfind(prefix, 0) == 0; };
    // "c." is matched with its dot so that "C.UTF-8" means English while "cs_CZ" goes on to Other.
    if (locale.empty() || locale == "c" || startsWith("c.") || locale == "posix" || startsWith("en"))
        return SystemLanguage::English;
    if (startsWith("ko")) return SystemLanguage::Korean;
    if (startsWith("ja")) return SystemLanguage::Japanese;
    if (startsWith("zh")) {
        // The region or script decides: "zh_TW.UTF-8" is lowered to "zh_tw.utf-8", contains "tw"
        // and is Traditional, while "zh_CN.UTF-8" matches none of these and is Simplified.
        bool traditional = locale.find("tw") != std::string::npos || locale.find("hk") != std::string::npos ||
                           locale.find("mo") != std::string::npos || locale.find("hant") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Other;
}

}  // namespace

std::string Application::Platform() {
    if (platformOverride) return *platformOverride;
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "OSXPlayer";
#elif defined(_WIN32)
    return "WindowsPlayer";
#else
    return "LinuxPlayer";
#endif
}

void Application::SetPlatformOverride(std::string name) { platformOverride = std::move(name); }

int32_t Application::AndroidApiLevel() {
    // Only negative values mean no override, so a test can set level 0.
    if (apiLevelOverride >= 0) return apiLevelOverride;
#if defined(__ANDROID__)
    return android_get_device_api_level();
#else
    return 0;
#endif
}

std::string Application::Version() { return TONVALE_VERSION; }

std::string Application::PersistentDataPath() { return EnsureFolder(CurrentFolders().persistent); }
std::string Application::TemporaryCachePath() { return EnsureFolder(CurrentFolders().cache); }
std::string Application::StreamingAssetsPath() { return CurrentFolders().streamingAssets; }

// The order is the search order of FindContentFolder. For /opt/game/bin the candidates are
// /opt/game/bin/content and /opt/game/share/tonvale/content. Pass the folder without a trailing
// slash, since parent_path() would then strip only the slash.
std::vector<std::string> Application::ContentFolderCandidates(const std::string& executableFolder) {
    const std::filesystem::path folder(executableFolder);
    return {(folder / "content").string(), (folder.parent_path() / "share" / "tonvale" / "content").string()};
}

std::string Application::FindContentFolder(const std::string& executableFolder) {
    // An empty folder would make the candidates relative, and they would be looked up in the
    // working directory.
    if (executableFolder.empty()) return {};
    for (const std::string& candidate : ContentFolderCandidates(executableFolder)) {
        std::error_code ignored;
        if (std::filesystem::is_directory(candidate, ignored)) return candidate;
    }
    return {};
}

std::string Application::ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

namespace {
// A folder the build writes beside the game: the one the variable names, else `name` beside the executable
// (the build's layout), else "share/tonvale/<name>" under its parent (the installed layout); empty when none is.
std::string BuiltFolder(const char* variable, const char* name) {
    std::string found;
    const std::string executable = Application::ExecutableFolder();
    if (!executable.empty()) {
        const std::filesystem::path folder(executable);
        for (const auto& candidate : {folder / name, folder.parent_path() / "share" / "tonvale" / name}) {
            std::error_code ignored;
            if (std::filesystem::is_directory(candidate, ignored)) {
                found = candidate.string();
                break;
            }
        }
    }
    // The variable's value is returned without a check that it is a folder; only the searched
    // places are tested.
    return EnvOr(variable, found);
}
}  // namespace

std::string Application::RenderedPicturesPath() {
    // An empty result is kept too, so a failed search is not repeated on the next call.
    if (!pictureFolder) pictureFolder = BuiltFolder("TONVALE_PICTURE_DIR", "pictures");
    return *pictureFolder;
}

void Application::SetRenderedPicturesPath(std::string folder) { pictureFolder = std::move(folder); }

std::string Application::JoinedTablesPath() {
    if (!tableFolder) tableFolder = BuiltFolder("TONVALE_TABLE_DIR", "tables");
    return *tableFolder;
}

void Application::SetJoinedTablesPath(std::string folder) { tableFolder = std::move(folder); }

void Application::SetDataFolders(std::string persistent, std::string temporaryCache, std::string streamingAssets) {
    folderOverride = Folders{std::move(persistent), std::move(temporaryCache), std::move(streamingAssets)};
}

engine::SystemLanguage Application::SystemLanguage() {
    if (languageOverride) return *languageOverride;
    // The first variable with a value decides, even if its language maps to Other. With LC_ALL
    // empty, LC_MESSAGES unset and LANG=ko_KR.UTF-8 the result is Korean.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

std::string Application::DeviceUniqueIdentifier() { return Preferences::DeviceIdentifier(); }

// Within the class scope the bare name finds the method SystemLanguage(), so the enum needs its
// namespace.
void Application::SetSystemLanguageOverride(engine::SystemLanguage language) { languageOverride = language; }

bool Application::OpenURL(const std::string& url) {
    std::string scheme = Lower(url.substr(0, url.find(':')));
    // Web pages, and the app's page in the store.
    bool allowed = (scheme == "http" || scheme == "https" || scheme == "market") && url.find("://") == scheme.size() &&
                   std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (!allowed) {
        Logger::Warning("refused to open a non-web address");
        return false;
    }
    // The handler comes after the check, so it never receives a refused address.
    if (openUrlHandler) {
        openUrlHandler(url);
        return true;
    }
    // Started directly, never through a shell, so the address cannot become a command.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // A zero result means that the process was started; true does not tell whether a page opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        Logger::Warning("could not start xdg-open");
        return false;
    }
    return true;
}

void Application::SetOpenUrlHandler(std::function<void(const std::string&)> handler) {
    openUrlHandler = std::move(handler);
}

void Application::Reset() {
    platformOverride.reset();
    apiLevelOverride = -1;
    languageOverride.reset();
    // The next folder read computes the defaults again from the current environment.
    folderOverride.reset();
    openUrlHandler = nullptr;
    runInBackground = false;
    focused = true;
    quitRequested = false;
}

}  // namespace engine
