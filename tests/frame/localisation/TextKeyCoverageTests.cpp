// Every text key the code names as a literal has a row in the shipped tables. The sources are read as
// text: the keys handed to the lookup (L::Get and its kin), to a localised text (m_LocalizationEntryKey),
// to a helper that passes one of its parameters on to either of those (found by following the helpers'
// bodies), and the literals of the text namespaces wherever they stand (the rows of a template's table
// of labels). A key built at run time is out of reach, except for the patterns listed with their sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"

namespace {

namespace fs = std::filesystem;

// A string literal of a source: its text as written (escapes kept) and where it stands in the code.
struct Literal {
    std::string text;
    std::size_t begin = 0;  // the opening quote
    std::size_t end = 0;    // one past the closing quote
};

// A source with its comments blanked and its literals listed; `code` keeps every literal's place but
// holds spaces inside it, so that brackets and commas in texts do not count.
struct Source {
    std::string path;
    std::string code;
    std::vector<Literal> literals;

    const Literal* LiteralAt(std::size_t at) const {
        auto it = std::lower_bound(literals.begin(), literals.end(), at, [](const Literal& l, std::size_t p) { return l.end <= p; });
        return it != literals.end() && it->begin <= at ? &*it : nullptr;
    }
};

Source Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    Source source{path.string(), std::string(text.size(), ' '), {}};
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t close = text.find("*/", i + 2);
            i = close == std::string::npos ? text.size() : close + 2;
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            // A raw string holds no key; it is skipped whole.
            const std::size_t open = text.find('(', i);
            const std::string closing = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t close = text.find(closing, open);
            i = close == std::string::npos ? text.size() : close + closing.size();
        } else if (c == '"' || c == '\'') {
            const std::size_t begin = i++;
            while (i < text.size() && text[i] != c) i += text[i] == '\\' ? 2 : 1;
            ++i;
            if (c == '"') source.literals.push_back({text.substr(begin + 1, i - begin - 2), begin, i});
            source.code[begin] = source.code[i - 1] = c;
        } else {
            source.code[i] = c;
            ++i;
        }
    }
    return source;
}

bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The end of the bracket that opens at `open` in code without literals or comments.
std::size_t MatchingClose(const std::string& code, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        if (code[i] == '(' || code[i] == '{' || code[i] == '[') ++depth;
        if (code[i] == ')' || code[i] == '}' || code[i] == ']') {
            if (--depth == 0) return i;
        }
    }
    return std::string::npos;
}

// The top-level pieces of an argument list or initialiser, each as a range of the code.
std::vector<std::pair<std::size_t, std::size_t>> SplitTopLevel(const std::string& code, std::size_t begin, std::size_t end) {
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    int depth = 0;
    std::size_t start = begin;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = code[i];
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (c == ',' && depth == 0) {
            pieces.emplace_back(start, i);
            start = i + 1;
        }
    }
    pieces.emplace_back(start, end);
    return pieces;
}

std::string_view Trimmed(const std::string& code, std::size_t begin, std::size_t end) {
    while (begin < end && std::isspace(static_cast<unsigned char>(code[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
    return std::string_view(code).substr(begin, end - begin);
}

// The literals that stand whole at the top of an expression: both sides of a choice, not the pieces of
// a text built with + nor the patterns handed to a nested call.
std::vector<std::string> KeysOfExpression(const Source& source, std::size_t begin, std::size_t end) {
    std::vector<std::string> keys;
    int depth = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = source.code[i];
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (c != '"' || depth != 0) continue;
        const Literal* literal = source.LiteralAt(i);
        if (!literal) continue;
        std::size_t after = literal->end;
        while (after < end && std::isspace(static_cast<unsigned char>(source.code[after]))) ++after;
        std::size_t before = literal->begin;
        while (before > begin && std::isspace(static_cast<unsigned char>(source.code[before - 1]))) --before;
        const bool joined = (after < end && source.code[after] == '+') || (before > begin && source.code[before - 1] == '+');
        if (!joined) keys.push_back(literal->text);
        i = literal->end - 1;
    }
    return keys;
}

// A function that passes one of its parameters on as a text key: its name, the parameter's place, and
// the one source it is seen from when it is a helper of that source alone (no header names it).
struct KeyParameter {
    std::string function;
    std::size_t index;
    std::string onlyIn;
    bool operator<(const KeyParameter& other) const {
        return std::tie(function, index, onlyIn) < std::tie(other.function, other.index, other.onlyIn);
    }
    bool SeenFrom(const Source& source) const { return onlyIn.empty() || onlyIn == source.path; }
};

// Calls of `name(` between `from` and `to` (a word on its own, followed by its opening bracket): the brackets.
std::vector<std::size_t> CallsOf(const Source& source, std::string_view name, std::size_t from = 0, std::size_t to = std::string::npos) {
    std::vector<std::size_t> calls;
    const std::string& code = source.code;
    for (std::size_t at = code.find(name, from); at != std::string::npos && at < to; at = code.find(name, at + 1)) {
        if (at > 0 && (IsWord(code[at - 1]) || code[at - 1] == '~' || code[at - 1] == '.' || code[at - 1] == '>')) continue;
        std::size_t open = at + name.size();
        if (open < code.size() && IsWord(code[open])) continue;
        while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
        if (open < code.size() && code[open] == '(') calls.push_back(open);
    }
    return calls;
}

class TextKeyScan {
public:
    explicit TextKeyScan(const fs::path& root) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) sources.push_back(Read(entry.path()));
        }
        std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
        FindKeyParameters();
        for (const Source& source : sources) Collect(source);
    }

    // Each key with the first source that names it.
    std::map<std::string, std::string> keys;
    std::set<KeyParameter> keyParameters;

private:
    static bool IsTextNamespaceKey(const std::string& text) {
        static const char* const namespaces[] = {"popup.", "scene.", "setting.", "word.", "global."};
        if (text.empty() || text.back() == '.' || text.find_first_of("{} /") != std::string::npos) return false;
        for (const char c : text)
            if (!IsWord(c) && c != '.') return false;
        return std::any_of(std::begin(namespaces), std::end(namespaces), [&](const char* prefix) { return text.starts_with(prefix); });
    }

    void Add(const std::string& key, const Source& source) {
        // A pattern filled at run time, or no key at all.
        if (key.empty() || key.back() == '.' || key.find_first_of("{}") != std::string::npos) return;
        keys.emplace(key, source.path);
    }

    // The helpers whose parameter reaches the lookup, followed through helpers until no more are found.
    // The lookup's own sources are left out: its overloads hand their key to each other.
    void FindKeyParameters() {
        keyParameters = {{"L::Get", 0, {}}, {"L::GetFromDefaultLanguage", 0, {}}, {"L::GetArgs", 0, {}},
                         {"L::GetFromDefaultLanguageArgs", 0, {}}};
        for (bool grew = true; grew;) {
            grew = false;
            for (const Source& source : sources) {
                if (source.path.find("frame/localisation/") != std::string::npos) continue;
                for (auto found : ForwardingHelpers(source)) {
                    if (!source.path.ends_with(".h") && !NamedInAHeader(found.function)) found.onlyIn = source.path;
                    grew = keyParameters.insert(found).second || grew;
                }
            }
        }
    }

    bool NamedInAHeader(const std::string& function) const {
        return std::any_of(sources.begin(), sources.end(),
                           [&](const Source& source) { return source.path.ends_with(".h") && !CallsOf(source, function).empty(); });
    }

    std::vector<KeyParameter> ForwardingHelpers(const Source& source) const {
        std::vector<KeyParameter> found;
        const std::string& code = source.code;
        static const std::set<std::string, std::less<>> notFunctions = {"if", "for", "while", "switch", "catch", "return", "sizeof"};
        for (std::size_t open = code.find('('); open != std::string::npos; open = code.find('(', open + 1)) {
            std::size_t nameEnd = open;
            while (nameEnd > 0 && std::isspace(static_cast<unsigned char>(code[nameEnd - 1]))) --nameEnd;
            std::size_t nameBegin = nameEnd;
            while (nameBegin > 0 && (IsWord(code[nameBegin - 1]) || code[nameBegin - 1] == ':')) --nameBegin;
            std::string name = code.substr(nameBegin, nameEnd - nameBegin);
            if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
            if (name.empty() || notFunctions.contains(name) || std::isdigit(static_cast<unsigned char>(name[0]))) continue;
            const std::size_t close = MatchingClose(code, open);
            if (close == std::string::npos) continue;
            std::size_t body = close + 1;
            while (body < code.size() && (std::isspace(static_cast<unsigned char>(code[body])) || code.compare(body, 5, "const") == 0))
                body += code.compare(body, 5, "const") == 0 ? 5 : 1;
            if (body >= code.size() || code[body] != '{') continue;
            const std::size_t bodyEnd = MatchingClose(code, body);
            if (bodyEnd == std::string::npos) continue;
            const auto parameters = SplitTopLevel(code, open + 1, close);
            for (std::size_t index = 0; index < parameters.size(); ++index) {
                std::string_view parameter = Trimmed(code, parameters[index].first, parameters[index].second);
                if (const auto equals = parameter.find('='); equals != std::string_view::npos) parameter = parameter.substr(0, equals);
                while (!parameter.empty() && !IsWord(parameter.back())) parameter.remove_suffix(1);
                std::size_t start = parameter.size();
                while (start > 0 && IsWord(parameter[start - 1])) --start;
                const std::string parameterName(parameter.substr(start));
                // A parameter needs a type before its name.
                if (parameterName.empty() || start == 0) continue;
                if (PassesOn(source, body, bodyEnd, parameterName)) found.push_back({name, index, {}});
            }
        }
        return found;
    }

    // Whether the body hands the parameter, as it is, to the lookup or to a key parameter.
    bool PassesOn(const Source& source, std::size_t begin, std::size_t end, const std::string& parameter) const {
        const std::string& code = source.code;
        for (std::size_t at = code.find("m_LocalizationEntryKey", begin); at != std::string::npos && at < end;
             at = code.find("m_LocalizationEntryKey", at + 1)) {
            const std::size_t semicolon = code.find(';', at);
            const std::size_t equals = code.find('=', at);
            if (equals < semicolon && Trimmed(code, equals + 1, semicolon) == parameter) return true;
        }
        for (const KeyParameter& key : keyParameters) {
            if (!key.SeenFrom(source)) continue;
            for (const std::size_t open : CallsOf(source, key.function, begin, end)) {
                const auto arguments = SplitTopLevel(code, open + 1, MatchingClose(code, open));
                if (key.index < arguments.size() && Trimmed(code, arguments[key.index].first, arguments[key.index].second) == parameter)
                    return true;
            }
        }
        return false;
    }

    void Collect(const Source& source) {
        const std::string& code = source.code;
        for (const KeyParameter& key : keyParameters) {
            if (!key.SeenFrom(source)) continue;
            for (const std::size_t open : CallsOf(source, key.function)) {
                const std::size_t close = MatchingClose(code, open);
                if (close == std::string::npos) continue;
                const auto arguments = SplitTopLevel(code, open + 1, close);
                if (key.index >= arguments.size()) continue;
                for (const std::string& text : KeysOfExpression(source, arguments[key.index].first, arguments[key.index].second)) Add(text, source);
            }
        }
        for (std::size_t at = code.find("m_LocalizationEntryKey"); at != std::string::npos; at = code.find("m_LocalizationEntryKey", at + 1)) {
            std::size_t equals = at + std::string_view("m_LocalizationEntryKey").size();
            while (equals < code.size() && std::isspace(static_cast<unsigned char>(code[equals]))) ++equals;
            if (equals >= code.size() || code[equals] != '=' || code[equals + 1] == '=') continue;
            for (const std::string& text : KeysOfExpression(source, equals + 1, code.find(';', equals))) Add(text, source);
        }
        for (const Literal& literal : source.literals) {
            if (!IsTextNamespaceKey(literal.text)) continue;
            // Not a piece of a text built with +.
            std::size_t after = literal.end;
            while (after < code.size() && std::isspace(static_cast<unsigned char>(code[after]))) ++after;
            std::size_t before = literal.begin;
            while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1]))) --before;
            if ((after < code.size() && code[after] == '+') || (before > 0 && code[before - 1] == '+')) continue;
            Add(literal.text, source);
        }
    }

    std::vector<Source> sources;
};

// Keys built at run time from a finite set: the pattern's literal is left out by the scan above.
struct KeyPattern {
    const char* pattern;
    std::vector<std::string> values;
};

const KeyPattern kRunTimeKeys[] = {
    // The panel tutorial's seven captions.
    {"popup.paneltutorial.step{0}", {"0", "1", "2", "3", "4", "5", "6"}},
    // The achievement the client grants itself: the prologue's.
    {"achievement.name.{0}", {"reviewprologue"}},
    // The slot titles of the play-skin parts (ItemHelper::ItemCategoryToLocalizationKey).
    {"word.{0}", {"playnote", "playbackground", "playscouter", "playcombojudge", "playgear", "playpulseeffect", "playoffsetsign",
                  "playspeedchangemarker", "playhiteffect"}},
};

class TextKeyCoverage : public ::testing::Test {
protected:
    void SetUp() override {
        VodiVoza::LoomTask::Init();
        holder = engine::GameObject::Create("Localization");
        holder->AddComponent<Tonvale::ScriptManager>();
        Tonvale::L::SetLanguage("en");
        engine::Run(Tonvale::L::RefreshLocalizationAsync());
        ASSERT_TRUE(host.StepUntil([] { return Tonvale::L::IsInitialized(); }, 100));
    }

    engine::TestHost host;
    engine::Ref<engine::GameObject> holder;
};

TEST_F(TextKeyCoverage, EveryKeyTheCodeNamesHasARowInTheShippedTables) {
    const TextKeyScan scan(fs::path(TONVALE_SOURCE_DIR) / "src");
    // The scan reaches each way a key is named: the lookup, a localised text, a helper's parameter
    // followed through another helper, and a table of labels.
    const std::string reached[] = {"scene.home.exit", "popup.mailbox.title", "word.ok", "popup.login.placeholder.id", "setting.bgm"};
    for (const std::string& key : reached) EXPECT_TRUE(scan.keys.contains(key)) << key;
    EXPECT_TRUE(scan.keyParameters.contains({"ChildButton", 4, {}}));
    EXPECT_GT(scan.keys.size(), 300u);

    std::map<std::string, std::string> keys = scan.keys;
    for (const KeyPattern& pattern : kRunTimeKeys)
        for (const std::string& value : pattern.values) keys.emplace(engine::Format(pattern.pattern, value), "(run-time pattern)");
    const std::vector<std::string> rows = Tonvale::L::GetTotalKeyList();
    const std::set<std::string> tables(rows.begin(), rows.end());
    std::vector<std::string> missing;
    for (const auto& [key, where] : keys)
        if (!tables.contains(key)) missing.push_back(key + "  (" + fs::path(where).lexically_relative(TONVALE_SOURCE_DIR).string() + ")");
    std::ostringstream list;
    for (const std::string& line : missing) list << "\n  " << line;
    EXPECT_TRUE(missing.empty()) << missing.size() << " text keys have no row:" << list.str();
}

}  // namespace
