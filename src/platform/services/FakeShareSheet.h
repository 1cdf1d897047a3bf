#pragma once

#include <string>
#include <vector>

#include "platform/services/ShareSheet.h"

namespace platform {

// A test double of the share sheet: it keeps each request until the test finishes it.
class FakeShareSheet : public IShareSheet {
public:
    struct Request {
        std::string FilePath;
        std::string Subject;
        Done OnDone;
    };

    void ShareFile(const std::string& filePath, const std::string& subject, Done done) override {
        Requests.push_back({filePath, subject, std::move(done)});
    }
    // Finishes the oldest open request.
    void Finish(ShareResult result, const std::string& target) {
        if (Requests.empty()) return;
        Request request = std::move(Requests.front());
        Requests.erase(Requests.begin());
        if (request.OnDone) request.OnDone(result, target);
    }

    std::vector<Request> Requests;
};

}  // namespace platform
