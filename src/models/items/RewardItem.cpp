#include "models/items/RewardItem.h"

#include <utility>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

struct CategoryWord {
    std::string_view word;
    RewardCategory category;
};

constexpr CategoryWord categoryWords[] = {
    {"icon", RewardCategory::ICON},
    {"iconborder", RewardCategory::ICONBORDER},
    {"background", RewardCategory::BACKGROUND},
    {"title", RewardCategory::TITLE},
    {"playnote", RewardCategory::PLAYSKIN},
    {"playbackground", RewardCategory::PLAYSKIN},
    {"playscouter", RewardCategory::PLAYSKIN},
    {"playcombojudge", RewardCategory::PLAYSKIN},
    {"playgear", RewardCategory::PLAYSKIN},
    {"playpulseeffect", RewardCategory::PLAYSKIN},
    {"playoffsetsign", RewardCategory::PLAYSKIN},
    {"playspeedchangemarker", RewardCategory::PLAYSKIN},
    {"playhiteffect", RewardCategory::PLAYSKIN},
    {"pack", RewardCategory::PACK},
    {"character", RewardCategory::CHARACTER},
    {"story", RewardCategory::STORY},
    {"constellation", RewardCategory::STORY},
    {"track", RewardCategory::TRACK},
    {"playdeco", RewardCategory::PLAYDECO},
    {"map", RewardCategory::MAP},
    {"sfx", RewardCategory::PLAY_SE},
    {"rootcharacter", RewardCategory::ROOTCHARACTER},
    {"taskeventgauge", RewardCategory::TASKEVENT_GAUGE},
    {"battlepassexp", RewardCategory::BATTLEPASS_EXP},
    {"cosmicticket", RewardCategory::VOVIRE_TICKET},
    {"characterpiece", RewardCategory::CHARACTER_PIECE},
    {"rootcharacterpiece", RewardCategory::ROOTCHARACTER_PIECE},
    {"missionclearticket", RewardCategory::MISSIONCLEARTICKET},
    {"battlepassroyalticket", RewardCategory::BATTLEPASS_ROYALTICKET},
    {"album", RewardCategory::ALBUM},
    {"skin", RewardCategory::NOTSHOW},
};

}  // namespace

RewardCategory RewardItem::CategoryFromKey(std::string_view key) {
    const std::string_view word = key.substr(0, key.find('.'));
    // The words are lower case and short: an empty or longer first word names none of them.
    char lower[32];
    if (word.empty() || word.size() > sizeof lower) return RewardCategory::OTHER;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string_view lowered(lower, word.size());
    // The length and first letter tell most words apart before their bytes are compared.
    for (const CategoryWord& entry : categoryWords) {
        if (entry.word.size() == lowered.size() && entry.word.front() == lowered.front() && entry.word == lowered)
            return entry.category;
    }
    return RewardCategory::OTHER;
}

RewardItem::RewardItem(std::string key, int64_t value) : Value(value), ItemAmount(value), key(std::move(key)) {
    SetCategory(this->key);
}

RewardItem::RewardItem(const JsonReader& node) {
    key = node.Text("key");
    Value = node.Long("value");
    // The key is looked up once: an absent one is searched for through every member.
    if (node.Contains("showMethod")) {
        Category = node.Enum<RewardCategory>("showMethod");
    } else {
        SetCategory(key);
    }
    ItemAmount = Models::ItemAmount(Value);
}

}  // namespace Tonvale::Models
