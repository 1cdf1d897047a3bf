#pragma once

#include <cstddef>
#include <string>

#include "platform/Bytes.h"

namespace platform {

// Bytes from the operating system's cryptographic generator, for keys, IVs and identifiers.
Bytes RandomBytes(std::size_t count);

// A random (version 4) UUID as 36 lower-case characters: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string NewUuidV4();

}  // namespace platform
