#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/EventService.h"

namespace platform {

struct PushMessage {
    std::string From;
    std::string Title;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Data;
};

// Remote (push) messages to this device: a registration token and the messages that arrive.
class IPushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage&)>;

    virtual ~IPushMessaging() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // The current registration token, once the service has one.
    virtual std::optional<std::string> Token() const = 0;

    void SetTokenHandler(TokenHandler handler) { tokenHandler = std::move(handler); }
    void SetMessageHandler(MessageHandler handler) { messageHandler = std::move(handler); }

protected:
    void ReportToken(const std::string& token) const {
        if (tokenHandler) tokenHandler(token);
    }
    void ReportMessage(const PushMessage& message) const {
        if (messageHandler) messageHandler(message);
    }

private:
    TokenHandler tokenHandler;
    MessageHandler messageHandler;
};

}  // namespace platform
