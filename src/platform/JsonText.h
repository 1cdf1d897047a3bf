#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Compact JSON text of a parsed value ("[1,{\"a\":\"b\"}]"), written with a loop instead of recursion,
// so a value nested as deep as the parser takes never exhausts the stack. Bytes that are not UTF-8 are
// replaced by U+FFFD. Throws nothing but std::bad_alloc.
namespace JsonText {

std::string Write(const nlohmann::json& value);

}  // namespace JsonText

}  // namespace platform
