#include "frame/Hash.h"

#include "platform/Digest.h"

namespace Tonvale {

std::string Hash::GetHash(std::string_view text) { return platform::Md5Hex(text); }

}  // namespace Tonvale
