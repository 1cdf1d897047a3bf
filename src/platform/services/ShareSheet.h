#pragma once

#include <functional>
#include <string>

namespace platform {

enum class ShareResult { Shared, Dismissed, Failed };

// The device's sheet for handing a file to another app.
class IShareSheet {
public:
    // The outcome and the app (or place) the file went to, empty when none.
    using Done = std::function<void(ShareResult result, const std::string& target)>;

    virtual ~IShareSheet() = default;

    virtual void ShareFile(const std::string& filePath, const std::string& subject, Done done) = 0;
};

}  // namespace platform
