// An e-mail address as the player types it. A text either parses or is refused; a parsed address has a user
// and a host, and its plain form parses again to itself.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/MailAddress.h"

namespace fuzz::MailAddress {

void Run(Input data) {
    const auto parsed = platform::MailAddress::Parse(Text(data));
    if (!parsed) {
        Require(!parsed.ErrorMessage().empty(), "a refusal says why");
        return;
    }
    const platform::MailAddress& address = parsed.Value();
    Require(!address.User.empty() && !address.Host.empty(), "an address has a user and a host");
    const auto again = platform::MailAddress::Parse(address.Address());
    Require(again && again.Value().Address() == address.Address() && again.Value().DisplayName.empty(),
            "an address's plain form reads back as itself");
}

std::vector<std::string> Seeds() {
    return {"a@b.c", "  player@example.com  ", "Name <a@b.c>", "\"Doe, Jane\" <jane@x.org>", "\"Quoted \\\"Jr\\\"\" <q@x.org>",
            "Display Name a@b.c", "\"user name\"@host", "user...name..@host", "u@[10.0.0.1]", "한글@예시.한국",
            "first.last+tag@sub.example.co.kr", "a@b.c, d@e.f"};
}

std::vector<std::string> Generated() {
    // Long runs of what the reader steps over one at a time.
    return {std::string(100000, '"') + "@b.c", "a@" + std::string(100000, '.'), std::string(100000, ' ') + "<a@b.c>",
            "\"" + std::string(50000, '\\') + "\"@b.c", std::string(100000, 'a') + "@[" + std::string(100000, '1')};
}

}  // namespace fuzz::MailAddress
