#include "frame/data/Hash.h"

#include "platform/crypto/Digest.h"

namespace Tonvale {

std::string Hash::GetHash(std::string_view text) { return platform::Md5Hex(text); }

}  // namespace Tonvale
