#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/BinaryCollection.h"
#include "platform/Bytes.h"

namespace Tonvale::Helper {

// Base64 text of the platform's binary form of a collection: a list of strings
// (platform::StringList) or a string-to-string dictionary (platform::StringPairs). The settings
// keep such values in this form.
class BinaryHelper {
public:
    // The text, with isSuccess set; null, with isSuccess cleared and an error line, when the collection
    // cannot be written (text that is not UTF-8, a repeated key).
    template <class T>
    static std::optional<std::string> CollectionToBinary(const T& obj, bool& isSuccess);
    // The collection, with isSuccess set; a new, empty one, with isSuccess cleared, when the text is
    // not Base64, not the binary form, or not a T. Never raises.
    template <class T>
    static T BinaryToCollection(std::string_view obj, bool& isSuccess);
    // The binary form itself; raises std::runtime_error with the message of the failure.
    template <class T>
    static platform::Bytes ObjectToByte(const T& obj);
};

}  // namespace Tonvale::Helper
