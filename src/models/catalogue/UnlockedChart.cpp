/*
 * Copies the track id and the mode number out of one node at construction.
 */
#include "models/catalogue/UnlockedChart.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UnlockedChart::UnlockedChart(const JsonReader& node) {
    trackID = node.Long("TrackPk");
    mode = node.Int("mode");
}

}  // namespace Tonvale::Models
