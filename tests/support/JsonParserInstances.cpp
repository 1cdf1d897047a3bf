/*
 * Compiles the lexer, the parser and the handlers that build values from it, which the header
 * declares extern for both input kinds; the test units link against these copies.
 */
#include "support/JsonInstances.h"

template class nlohmann::detail::lexer<tests::json_instances::Json, tests::json_instances::TextInput>;
template class nlohmann::detail::lexer<tests::json_instances::Json, tests::json_instances::StringInput>;
template class nlohmann::detail::parser<tests::json_instances::Json, tests::json_instances::TextInput>;
template class nlohmann::detail::parser<tests::json_instances::Json, tests::json_instances::StringInput>;
template class nlohmann::detail::json_sax_dom_parser<tests::json_instances::Json>;
template class nlohmann::detail::json_sax_dom_callback_parser<tests::json_instances::Json>;
