// Every text of the shipped tables and of the stand-in server's sample is there in all five languages,
// with the English text's placeholders and line breaks.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/data/ScriptDataTableBase.h"
#include "frame/localisation/CSVReader.h"

namespace {

namespace fs = std::filesystem;

// The language columns, English first.
constexpr std::array<std::string_view, 5> kLanguages = {"en", "ko", "jp", "zh_chs", "zh_cht"};
// A row whose description says this keeps one text, the English, for every language (a number, a name).
constexpr std::string_view kOneText = "the English stands for every language";

// One text in each language, as a table row or a sample object holds it.
struct LocalisedText {
    std::string where;  // the table and key, or the sample file and path
    std::map<std::string, std::string, std::less<>> texts;
    bool oneText = false;
};

// What must come through a translation: composite format items ("{0}", "{1:D2}"), rich-text tags, bracketed
// words the game fills in ("[USERNICKNAME]") and line breaks, the escaped "\n" of server texts counted as one.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+(?::[^{}]*)?\}|<[^<>]+>|\[[A-Z_]+\]|\n|\\n)");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str() == "\\n" ? std::string("\n") : it->str());
    return found;
}

std::string Shown(const std::string& placeholder) { return placeholder == "\n" ? "a line break" : "\"" + placeholder + "\""; }

// The faults of one text, one line each.
std::vector<std::string> Problems(const LocalisedText& text) {
    std::vector<std::string> problems;
    const auto english = text.texts.find("en");
    if (english == text.texts.end() || english->second.empty()) return {text.where + ": no English text"};
    const std::multiset<std::string> wanted = PlaceholdersOf(english->second);
    for (const std::string_view language : std::span(kLanguages).subspan(1)) {
        const auto cell = text.texts.find(language);
        const std::string translated = cell == text.texts.end() ? std::string() : cell->second;
        if (translated.empty()) {
            if (!text.oneText) problems.push_back(text.where + ": no " + std::string(language) + " text");
            continue;
        }
        const std::multiset<std::string> given = PlaceholdersOf(translated);
        for (auto at = wanted.begin(); at != wanted.end(); at = wanted.upper_bound(*at))
            if (given.count(*at) < wanted.count(*at))
                problems.push_back(text.where + ": the " + std::string(language) + " text lacks " + Shown(*at) + " of the English");
    }
    return problems;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of a shipped table as the game reads them; a table without a language column says so.
std::vector<LocalisedText> TableTexts(const std::string& name, std::string_view table, std::vector<std::string>& problems) {
    std::vector<LocalisedText> texts;
    const auto rows = Tonvale::detail::ReadShippedTable(Tonvale::CSVReader::DecodeUtf8(table));
    const std::string header(table.substr(0, table.find_first_of("\r\n")));
    for (const std::string_view language : kLanguages)
        if (header.find("," + std::string(language) + ",") == std::string::npos && !header.ends_with("," + std::string(language)))
            problems.push_back(name + ": no column " + std::string(language));
    for (const auto& row : rows) {
        LocalisedText text;
        for (const auto& [column, cell] : row) {
            if (column == "key") text.where = name + " " + cell;
            else if (column == "Description") text.oneText = cell.find(kOneText) != std::string::npos;
            else text.texts.emplace(column, cell);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// Every object of a sample file that has an "en" text is one text in every language.
void CollectSampleTexts(const nlohmann::json& node, const std::string& where, std::vector<LocalisedText>& texts) {
    if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) CollectSampleTexts(node[i], where + "[" + std::to_string(i) + "]", texts);
        return;
    }
    if (!node.is_object()) return;
    if (node.contains("en") && node["en"].is_string()) {
        LocalisedText text{where, {}, false};
        for (const auto& [language, value] : node.items())
            if (value.is_string()) text.texts.emplace(language, value.get<std::string>());
        texts.push_back(std::move(text));
        return;
    }
    for (const auto& [key, value] : node.items()) CollectSampleTexts(value, where + "." + key, texts);
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(LocalizationTables, EveryShippedTextIsThereInEveryLanguage) {
    std::vector<std::string> problems;
    std::map<std::string, std::string, std::less<>> tableOfKey;
    size_t count = 0;
    const auto tables = FilesIn(fs::path(TONVALE_CONTENT_DIR) / "localization", ".csv");
    ASSERT_FALSE(tables.empty());
    for (const fs::path& table : tables) {
        const std::string name = table.filename().string();
        for (const LocalisedText& text : TableTexts(name, ReadFile(table), problems)) {
            ++count;
            const std::string key = text.where.substr(name.size() + 1);
            // A key twice would let one table's text silently replace another's.
            if (const auto [at, added] = tableOfKey.emplace(key, name); !added) problems.push_back(text.where + ": also in " + at->second);
            for (auto& problem : Problems(text)) problems.push_back(std::move(problem));
        }
    }
    EXPECT_GT(count, 200u);
    std::string all;
    for (const auto& problem : problems) all += problem + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}

TEST(LocalizationTables, EveryTextOfTheStandInServersSampleIsThereInEveryLanguage) {
    std::vector<LocalisedText> texts;
    for (const fs::path& file : FilesIn(fs::path(TONVALE_SOURCE_DIR) / "server" / "sample", ".json"))
        CollectSampleTexts(nlohmann::json::parse(ReadFile(file)), file.filename().string(), texts);
    // The names of the catalogue (items, packs, tracks), the pack descriptions, mails and notices.
    EXPECT_GE(texts.size(), 40u);
    std::vector<std::string> problems;
    for (const LocalisedText& text : texts)
        for (auto& problem : Problems(text)) problems.push_back(std::move(problem));
    std::string all;
    for (const auto& problem : problems) all += problem + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}

TEST(LocalizationTables, TheCheckFindsEachKindOfFault) {
    constexpr std::string_view table =
        "key,en,ko,jp,zh_chs,zh_cht,Description\n"
        "whole,Use {0}?,{0}을(를) 사용하시겠습니까?,{0}を使用しますか？,要使用{0}吗？,要使用{0}嗎？,\n"
        "empty.cell,Close,닫기,,关闭,關閉,\n"
        "lost.item,{0} of {1},{0},{0}/{1},{0}/{1},{0}/{1},\n"
        "lost.tag,<b>New</b> [USERNICKNAME],<b>새</b> [USERNICKNAME],<b>新</b>,<b>新</b> [USERNICKNAME],新 [USERNICKNAME],\n"
        "lost.break,One\\nTwo,하나 둘,一\\n二,一\\n二,一\\n二,\n"
        "one.text,0,,,,,a count; the English stands for every language\n"
        "no.english,,하나,一,一,一,\n";
    std::vector<std::string> problems;
    for (const LocalisedText& text : TableTexts("t.csv", table, problems))
        for (auto& problem : Problems(text)) problems.push_back(std::move(problem));
    const std::vector<std::string> expected = {
        "t.csv empty.cell: no jp text",
        "t.csv lost.item: the ko text lacks \"{1}\" of the English",
        "t.csv lost.tag: the jp text lacks \"[USERNICKNAME]\" of the English",
        "t.csv lost.tag: the zh_cht text lacks \"</b>\" of the English",
        "t.csv lost.tag: the zh_cht text lacks \"<b>\" of the English",
        "t.csv lost.break: the ko text lacks a line break of the English",
        "t.csv no.english: no English text",
    };
    EXPECT_EQ(problems, expected);

    // A sample text object missing a language, and one whose escaped line break is lost.
    std::vector<LocalisedText> texts;
    CollectSampleTexts(nlohmann::json::parse(R"({"mails": [{"title": {"en": "Hi", "ko": "안녕", "jp": "やあ", "zh_chs": "你好"},
        "description": {"en": "A\\nB", "ko": "가\\n나", "jp": "あ い", "zh_chs": "甲\\n乙", "zh_cht": "甲\\n乙"}}]})"),
                       "mail.json", texts);
    problems.clear();
    for (const LocalisedText& text : texts)
        for (auto& problem : Problems(text)) problems.push_back(std::move(problem));
    EXPECT_EQ(problems, (std::vector<std::string>{"mail.json.mails[0].description: the jp text lacks a line break of the English",
                                                  "mail.json.mails[0].title: no zh_cht text"}));
}

}  // namespace
