#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace VodiVoza {
class WebRequest;
}

namespace engine {
class Component;
class RawImage;
}  // namespace engine

namespace Tonvale::UI {


// What the dark-moon cards and items show alike.
namespace DarkMoonDisplay {

// "{0}%" of the rate in millionths with two decimals, the digits beyond them dropped: 987,659 shows "98.76%".
std::string BestRateText(int32_t rate);
// Thousands separators, and "0" for 0.
std::string BestScoreText(int64_t score);
// The chart's badge, not lunatic and without a rule set; nothing for a chart the catalogue lacks.
void SetDifficultyMark(engine::Component* mark, int64_t mapID);
// The message in an alert behind a blinder, leaving the top bar as it is; ends when it has closed.
engine::Task<void> AlertAsync(std::string message);
// Sends under the loading indicator; on a failure alerts the server's message and ends false once the alert
// has closed. The request must outlive the task.
engine::Task<bool> SendAsync(VodiVoza::WebRequest& request);
// Loads the cover of the chart's track into the shared cover cache and shows it in white; ends at once without one.
engine::Task<void> SetCoverAsync(engine::Ref<engine::RawImage> image, int64_t mapID);

}  // namespace DarkMoonDisplay

}  // namespace Tonvale::UI
