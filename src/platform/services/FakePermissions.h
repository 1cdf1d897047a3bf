#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/services/Permissions.h"

namespace platform {

// A test double of runtime permissions: a request is answered at once with `Grant`.
class FakePermissions : public IPermissions {
public:
    bool IsGranted(const std::string& permission) const override { return Granted.count(permission) > 0; }
    void Request(const std::string& permission, std::function<void(bool granted)> done) override {
        Requests.push_back(permission);
        if (Grant) Granted.insert(permission);
        if (done) done(IsGranted(permission));
    }

    bool Grant = true;
    std::set<std::string> Granted;
    std::vector<std::string> Requests;
};

}  // namespace platform
