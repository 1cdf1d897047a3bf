/*
 * Builds rewards and derives a category from the first word of an item key. The word table is
 * sorted by length during compilation, together with an index of where each length begins, so a
 * lookup needs no allocation and compares few words. A JSON reward can state its category through
 * showMethod; without it, the key goes to SetCategory.
 */
#include "models/items/RewardItem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

struct CategoryWord {
    std::string_view word;
    RewardCategory category;
};

// Several words may share a category: "story" and "constellation" both give STORY. Words must be
// written in lower case, because the comparison folds only the key's letters.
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

// The words sorted by length, and where each length's words start: a key's first word is compared only
// with the words of its length.
constexpr std::size_t LongestWord = 32;
// The sort is not stable, which does no harm: words of equal length differ from one another, so at
// most one can match.
constexpr auto wordsByLength = [] {
    std::array<CategoryWord, std::size(categoryWords)> words{};
    std::copy(std::begin(categoryWords), std::end(categoryWords), words.begin());
    std::sort(words.begin(), words.end(), [](const CategoryWord& a, const CategoryWord& b) { return a.word.size() < b.word.size(); });
    return words;
}();
// Entry n is the index of the first word with at least n letters. The two words of three letters
// and the three of four give starts[3] = 0, starts[4] = 2 and starts[5] = 5. The array reaches
// LongestWord + 1, so that even the longest length has an end bound.
constexpr auto lengthStarts = [] {
    std::array<std::uint8_t, LongestWord + 2> starts{};
    for (std::size_t length = 0; length <= LongestWord + 1; ++length) {
        starts[length] = static_cast<std::uint8_t>(
            std::find_if(wordsByLength.begin(), wordsByLength.end(), [&](const CategoryWord& w) { return w.word.size() >= length; }) -
            wordsByLength.begin());
    }
    return starts;
}();
// Stops the build if a table word is empty or longer than LongestWord, since CategoryFromKey
// rejects such lengths and the word could never match.
static_assert(std::all_of(std::begin(categoryWords), std::end(categoryWords),
                          [](const CategoryWord& w) { return !w.word.empty() && w.word.size() <= LongestWord; }));

// `lower` is a lower-case word; `text` matches it in any case.
bool EqualsLowerIgnoringCase(std::string_view lower, std::string_view text) {
    // Reads text by lower's length without a bounds check, so text must be at least that long; the
    // caller passes words of equal length.
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = text[i];
        // Folds only A to Z, independent of the locale; other bytes must match exactly.
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) return false;
    }
    return true;
}

}  // namespace

RewardCategory RewardItem::CategoryFromKey(std::string_view key) {
    // Without a dot, find gives npos and the whole key becomes the word.
    const std::string_view word = key.substr(0, key.find('.'));
    // Guards the index below: a longer word would read past the end of lengthStarts.
    if (word.empty() || word.size() > LongestWord) return RewardCategory::OTHER;
    // For "sfx.default" the word has three letters, so only entries 0 and 1 are compared, and the
    // match gives PLAY_SE.
    for (std::size_t i = lengthStarts[word.size()]; i < lengthStarts[word.size() + 1]; ++i) {
        if (EqualsLowerIgnoringCase(wordsByLength[i].word, word)) return wordsByLength[i].category;
    }
    return RewardCategory::OTHER;
}

RewardItem::RewardItem(std::string key, int64_t value) : Value(value), ItemAmount(value), key(std::move(key)) {
    // The parameter hides the member and has been moved from, so the member must be named through
    // this.
    SetCategory(this->key);
}

RewardItem::RewardItem(const JsonReader& node) {
    key = node.Text("key");
    Value = node.Amount("value");
    // The key is looked up once: an absent one is searched for through every member.
    if (node.Contains("showMethod")) {
        // A category sent by the server takes precedence over the one the key would give.
        Category = node.Enum<RewardCategory>("showMethod");
    } else {
        SetCategory(key);
    }
    // Puts the whole value in the total and the default share: a Value of 50 gives 50 in both and
    // 0 in each bonus.
    ItemAmount = Models::ItemAmount(Value);
}

}  // namespace Tonvale::Models
