#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/items/RewardItem.h"
#include "models/items/RewardPack.h"

namespace Tonvale::Models {

class JsonReader;

enum class MailState : int32_t { NOT_READ = 0, REWARD_REMAIN = 1, READ_ALL = 2 };

// A mail of the mailbox with its attached rewards. Only its state changes after it is read.
class Mail {
public:
    explicit Mail(const JsonReader& node);

    int64_t MailID() const { return mailID; }
    // As sent: may hold "\n" marks and translate spans.
    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    // A display text of the mail's time; empty when missing.
    const std::string& When() const { return when; }
    const std::vector<RewardItem>& RewardItems() const { return rewardItems; }
    const std::vector<RewardPack>& RewardPacks() const { return rewardPacks; }

    // The text with each backslash-n turned into a line break and each translate span into its
    // localised text.
    std::string GetTitle() const;
    std::string GetDescription() const;
    // The part of When before its first ".".
    std::string GetWhen() const;

    MailState State = MailState::NOT_READ;

private:
    int64_t mailID = 0;
    std::string title;
    std::string description;
    std::string when;
    std::vector<RewardItem> rewardItems;
    std::vector<RewardPack> rewardPacks;
};

}  // namespace Tonvale::Models
