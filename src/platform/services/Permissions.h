#pragma once

#include <functional>
#include <string>

namespace platform {

// Runtime permissions that the player grants or refuses ("android.permission.POST_NOTIFICATIONS").
class IPermissions {
public:
    virtual ~IPermissions() = default;

    virtual bool IsGranted(const std::string& permission) const = 0;
    // Asks the player; `done` gets whether the permission is granted now.
    virtual void Request(const std::string& permission, std::function<void(bool granted)> done) = 0;
};

}  // namespace platform
