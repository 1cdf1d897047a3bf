#include "models/UnlockedChart.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UnlockedChart::UnlockedChart(const JsonReader& node) {
    trackID = node.Long("TrackPk");
    mode = node.Int("mode");
}

}  // namespace Tonvale::Models
