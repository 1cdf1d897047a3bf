#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The notice of a pack's release, with its times held as the numbers sent.
class NewPackReleaseNotice {
public:
    explicit NewPackReleaseNotice(const JsonReader& node);

    int64_t PackID = 0;
    int64_t StartDate = 0;
    int64_t EndDate = 0;
};

}  // namespace Tonvale::Models
