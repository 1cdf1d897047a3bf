#pragma once

#include <string>

#include "platform/services/ShareSheet.h"

namespace platform {

// Sharing on a desktop: the file is copied into the user's pictures folder (a name already taken
// gets " (1)", " (2)" ... before its extension) and the new path is logged and reported as the target.
class DesktopShareSheet : public IShareSheet {
public:
    // An empty folder means PicturesFolder().
    explicit DesktopShareSheet(std::string folder = {}) : folder(std::move(folder)) {}

    void ShareFile(const std::string& filePath, const std::string& subject, Done done) override;

    // XDG_PICTURES_DIR, else $HOME/Pictures.
    static std::string PicturesFolder();

private:
    std::string folder;
};

}  // namespace platform
