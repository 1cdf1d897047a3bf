#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The JSON parser and writer are compiled once, in JsonParserInstances.cpp and JsonWriterInstances.cpp,
// instead of in every test unit that parses or dumps a value (a quarter of a small test unit's compile
// time). The value itself is not: all its members in one unit cost 27 s and 6 MB in every test binary.
namespace tests::json_instances {
using Json = nlohmann::json;
using TextInput = nlohmann::detail::iterator_input_adapter<const char*>;
using StringInput = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;
}  // namespace tests::json_instances

extern template class nlohmann::detail::serializer<tests::json_instances::Json>;
extern template class nlohmann::detail::lexer<tests::json_instances::Json, tests::json_instances::TextInput>;
extern template class nlohmann::detail::lexer<tests::json_instances::Json, tests::json_instances::StringInput>;
extern template class nlohmann::detail::parser<tests::json_instances::Json, tests::json_instances::TextInput>;
extern template class nlohmann::detail::parser<tests::json_instances::Json, tests::json_instances::StringInput>;
extern template class nlohmann::detail::json_sax_dom_parser<tests::json_instances::Json>;
extern template class nlohmann::detail::json_sax_dom_callback_parser<tests::json_instances::Json>;
