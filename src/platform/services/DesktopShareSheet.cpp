/*
 * Shares a file by copying it: the whole source is read into memory, a free name is picked in the
 * target folder and the bytes are written there. The outcome reaches `done` before ShareFile
 * returns.
 */
#include "platform/services/DesktopShareSheet.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Logger.h"
#include "platform/Files.h"

namespace platform {

namespace {

constexpr int kMaximumCopies = 1000;

// Tries the plain name first, then numbered ones: with a.png and a (1).png present it returns a
// (2).png.
std::string FreePath(const std::string& folder, const std::filesystem::path& name) {
    std::string stem = name.stem().string();
    std::string extension = name.extension().string();
    std::string path = folder + "/" + name.string();
    for (int copy = 1; Files::Exists(path) && copy <= kMaximumCopies; ++copy)
        path = folder + "/" + stem + " (" + std::to_string(copy) + ")" + extension;
    return path;
}

}  // namespace

std::string DesktopShareSheet::PicturesFolder() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    // A variable that is set but empty counts as unset; without a usable HOME the result is the
    // relative ./Pictures.
    if (pictures && *pictures) return pictures;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/Pictures";
}

void DesktopShareSheet::ShareFile(const std::string& filePath, const std::string& subject, Done done) {
    // Capturing by reference works because the lambda is only called before ShareFile returns.
    auto report = [&](ShareResult result, const std::string& target) {
        if (done) done(result, target);
    };
    std::filesystem::path name = std::filesystem::path(filePath).filename();
    auto bytes = Files::ReadAllBytes(filePath);
    if (!bytes || !Files::CheckFileName(name.string())) {
        engine::Logger::Warning("share: cannot read " + filePath + ": " + bytes.ErrorMessage());
        report(ShareResult::Failed, {});
        return;
    }
    std::string target = FreePath(folder.empty() ? PicturesFolder() : folder, name);
    if (auto written = Files::WriteAllBytes(target, bytes.Value()); !written) {
        engine::Logger::Warning("share: " + written.ErrorMessage());
        report(ShareResult::Failed, {});
        return;
    }
    engine::Logger::Trace("share: \"" + subject + "\" saved to " + target);
    report(ShareResult::Shared, target);
}

}  // namespace platform
