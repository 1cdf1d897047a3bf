// The binary lists and dictionaries that settings keep, as bytes and as their Base64 text.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/BinaryCollection.h"

namespace fuzz::BinaryList {

namespace {

namespace Collection = platform::BinaryCollection;

// The form has one spelling of each value: whatever reads writes back to the same bytes.
template <class Parsed, class Write>
void RequireSameBytes(const Parsed& parsed, Input data, Write write) {
    // A refusal is a valid outcome for arbitrary bytes, so only data that parsed is held to the
    // rule.
    if (!parsed) return;
    const auto written = write(parsed.Value());
    // Writing can fail too, so the result is tested before its value is taken. The comparison
    // covers the whole input: trailing bytes that the parser ignored would be missing from the
    // written form and fail here.
    Require(written && written.Value() == platform::Bytes(data.begin(), data.end()), "a read value writes back as it was");
}

}  // namespace

void Run(Input data) {
    RequireSameBytes(Collection::ParseList(data), data, Collection::SerializeList);
    RequireSameBytes(Collection::ParseDictionary(data), data, Collection::SerializeDictionary);
    // The text form is compared with the input text itself, not with decoded bytes, so the Base64
    // spelling has to survive the round trip as well as the list inside it.
    if (const auto list = Collection::TextToList(Text(data))) {
        const auto text = Collection::ListToText(list.Value());
        Require(text && text.Value() == Text(data), "a read list writes back as its text");
    }
    if (const auto dictionary = Collection::TextToDictionary(Text(data))) {
        const auto text = Collection::DictionaryToText(dictionary.Value());
        Require(text && text.Value() == Text(data), "a read dictionary writes back as its text");
    }
}

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    // Takes both results made of bytes and results made of text, since it copies by iterators. One
    // that failed to serialize is left out of the seeds.
    const auto add = [&](const auto& written) {
        if (!written) return;
        const auto& value = written.Value();
        seeds.emplace_back(value.begin(), value.end());
    };
    add(Collection::SerializeList({}));
    add(Collection::SerializeList({"a", "", "\xED\x95\x9C\xEA\xB8\x80"}));
    add(Collection::SerializeDictionary({{"k", "v"}, {"", "empty key"}}));
    add(Collection::ListToText({"one", "two"}));
    add(Collection::DictionaryToText({{"track", "7"}}));
    return seeds;
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::BinaryList
