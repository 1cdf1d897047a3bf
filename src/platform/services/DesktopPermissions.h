#pragma once

#include "platform/services/Permissions.h"

namespace platform {

// A desktop has no runtime permissions: everything is granted.
class DesktopPermissions : public IPermissions {
public:
    bool IsGranted(const std::string&) const override { return true; }
    void Request(const std::string& permission, std::function<void(bool granted)> done) override;
};

}  // namespace platform
