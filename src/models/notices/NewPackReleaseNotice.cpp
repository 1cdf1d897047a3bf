/*
 * Reads a pack's release notice from JSON, keeping both dates as plain 64-bit numbers without
 * converting them.
 */
#include "models/notices/NewPackReleaseNotice.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

NewPackReleaseNotice::NewPackReleaseNotice(const JsonReader& node) {
    PackID = node.Long("packID");
    StartDate = node.Long("startDate");
    EndDate = node.Long("endDate");
}

}  // namespace Tonvale::Models
