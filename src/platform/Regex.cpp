#include "platform/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Logger.h"

namespace platform {

struct Regex::Compiled {
    explicit Compiled(pcre2_code* code) : code(code) {}
    ~Compiled() { pcre2_code_free(code); }
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    pcre2_code* code;
};

namespace {

// Room for long texts: patterns such as "(a|b)*" keep a backtracking frame per repetition. Past these
// limits a search gives up instead of taking more memory.
constexpr std::size_t kJitStackMaximum = 16 * 1024 * 1024;
constexpr uint32_t kHeapLimitKibibytes = 64 * 1024;

// The limits and the JIT's stack, one set per thread so searches on different threads never share them.
class MatchLimits {
public:
    MatchLimits() : context(pcre2_match_context_create(nullptr)) {
        if (!context) return;
        pcre2_set_heap_limit(context, kHeapLimitKibibytes);
        stack = pcre2_jit_stack_create(64 * 1024, kJitStackMaximum, nullptr);
        if (stack) pcre2_jit_stack_assign(context, nullptr, stack);
    }
    ~MatchLimits() {
        pcre2_match_context_free(context);
        pcre2_jit_stack_free(stack);
    }
    MatchLimits(const MatchLimits&) = delete;
    MatchLimits& operator=(const MatchLimits&) = delete;
    pcre2_match_context* Context() const { return context; }

private:
    pcre2_match_context* context;
    pcre2_jit_stack* stack = nullptr;
};

pcre2_match_context* MatchContext() {
    thread_local MatchLimits limits;
    return limits.Context();
}

// Per-search state: the match data sized for the pattern's groups.
class Search {
public:
    explicit Search(const pcre2_code* code) : code(code), data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    ~Search() { pcre2_match_data_free(data); }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // True for a match at or after `offset`; false for none or for a search the engine gave up on.
    bool At(std::string_view text, std::size_t offset, uint32_t options) {
        if (!data) return false;
        int result = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), offset, options, data,
                                 MatchContext());
        if (result >= 0) return true;
        if (result != PCRE2_ERROR_NOMATCH) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(result, message, sizeof message);
            engine::Logger::Warning(std::string("regular expression gave up: ") + reinterpret_cast<const char*>(message));
        }
        return false;
    }

    std::size_t Start() const { return pcre2_get_ovector_pointer(data)[0]; }
    std::size_t End() const { return pcre2_get_ovector_pointer(data)[1]; }
    std::size_t GroupCount() const { return pcre2_get_ovector_count(data) - 1; }
    std::optional<std::string_view> Group(std::string_view text, std::size_t group) const {
        if (group > GroupCount()) return std::nullopt;
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        if (ovector[2 * group] == PCRE2_UNSET) return std::nullopt;
        return text.substr(ovector[2 * group], ovector[2 * group + 1] - ovector[2 * group]);
    }

    RegexMatch ToMatch(std::string_view text) const {
        RegexMatch match{Start(), std::string(text.substr(Start(), End() - Start())), {}};
        for (std::size_t group = 1; group <= GroupCount(); ++group) {
            auto value = Group(text, group);
            match.Groups.push_back(value ? std::optional<std::string>(std::string(*value)) : std::nullopt);
        }
        return match;
    }

private:
    const pcre2_code* code;
    pcre2_match_data* data;
};

// Calls `each(search)` for every match, left to right, the way a global search steps past empty matches.
template <class Each>
void ForEachMatch(const pcre2_code* code, std::string_view text, Each each) {
    Search search(code);
    std::size_t offset = 0;
    uint32_t options = 0;
    while (offset <= text.size()) {
        if (!search.At(text, offset, options)) {
            if (options == 0) return;
            // An empty match stood here: move on by one whole UTF-8 character and search normally.
            ++offset;
            while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) ++offset;
            options = 0;
            continue;
        }
        each(search);
        offset = search.End();
        options = search.Start() == search.End() ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    }
}

void AppendReplacement(std::string& out, std::string_view replacement, std::string_view text, const Search& search,
                       const pcre2_code* code) {
    auto appendGroup = [&](std::size_t group) {
        if (auto value = search.Group(text, group)) out += *value;
    };
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        char c = replacement[i];
        if (c != '$' || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        char next = replacement[i + 1];
        if (next == '$') {
            out += '$';
            ++i;
        } else if (next == '&') {
            appendGroup(0);
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(next))) {
            std::size_t group = static_cast<std::size_t>(next - '0');
            std::size_t length = 1;
            if (i + 2 < replacement.size() && std::isdigit(static_cast<unsigned char>(replacement[i + 2]))) {
                std::size_t two = group * 10 + static_cast<std::size_t>(replacement[i + 2] - '0');
                if (two <= search.GroupCount()) {
                    group = two;
                    length = 2;
                }
            }
            if (group > search.GroupCount()) {
                out += c;
                continue;
            }
            appendGroup(group);
            i += length;
        } else if (next == '{') {
            std::size_t close = replacement.find('}', i + 2);
            if (close == std::string_view::npos) {
                out += c;
                continue;
            }
            std::string name(replacement.substr(i + 2, close - i - 2));
            int number = -1;
            if (!name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char d) { return std::isdigit(d); }))
                number = name.size() < 4 ? std::stoi(name) : -1;
            else
                number = pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(name.c_str()));
            if (number < 0 || static_cast<std::size_t>(number) > search.GroupCount()) {
                out += c;
                continue;
            }
            appendGroup(static_cast<std::size_t>(number));
            i = close;
        } else {
            out += c;
        }
    }
}

}  // namespace

Result<Regex> Regex::Create(std::string_view pattern, RegexOptions options) {
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if ((static_cast<unsigned>(options) & static_cast<unsigned>(RegexOptions::IgnoreCase)) != 0) flags |= PCRE2_CASELESS;
    if ((static_cast<unsigned>(options) & static_cast<unsigned>(RegexOptions::Multiline)) != 0) flags |= PCRE2_MULTILINE;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &errorCode,
                                     &errorOffset, nullptr);
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(errorCode, message, sizeof message);
        return Error{"invalid regular expression \"" + std::string(pattern) + "\" at " + std::to_string(errorOffset) +
                     ": " + reinterpret_cast<const char*>(message)};
    }
    // Compiled to machine code where the platform allows; otherwise the interpreter runs it.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    return Regex(std::string(pattern), std::make_shared<const Compiled>(code));
}

bool Regex::IsMatch(std::string_view text) const {
    Search search(compiled->code);
    return search.At(text, 0, 0);
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
    Search search(compiled->code);
    if (!search.At(text, 0, 0)) return std::nullopt;
    return search.ToMatch(text);
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    ForEachMatch(compiled->code, text, [&](const Search& search) { matches.push_back(search.ToMatch(text)); });
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string out;
    std::size_t copied = 0;
    ForEachMatch(compiled->code, text, [&](const Search& search) {
        out.append(text.substr(copied, search.Start() - copied));
        AppendReplacement(out, replacement, text, search, compiled->code);
        copied = search.End();
    });
    out.append(text.substr(copied));
    return out;
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    ForEachMatch(compiled->code, text, [&](const Search& search) {
        pieces.emplace_back(text.substr(start, search.Start() - start));
        start = search.End();
    });
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace platform
