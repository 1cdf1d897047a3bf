#include "models/NewPackReleaseNotice.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

NewPackReleaseNotice::NewPackReleaseNotice(const JsonReader& node) {
    PackID = node.Long("packID");
    StartDate = node.Long("startDate");
    EndDate = node.Long("endDate");
}

}  // namespace Tonvale::Models
