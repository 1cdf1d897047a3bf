/*
 * Compiles the one serializer that the header declares extern for dumps.
 */
#include "support/JsonInstances.h"

template class nlohmann::detail::serializer<tests::json_instances::Json>;
