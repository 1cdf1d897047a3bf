#pragma once

#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace VodiVoza {
class WebRequest;
}

namespace Tonvale::Models {
class AstralRating;
}

namespace Tonvale::UI {

enum class PlayEndDelivery { SENT, DECLINED, REFUSED };

// Sends a play's end, and again for as long as no readable reply comes and the player asks to
// ("play.failtorecord"): without a reply, or with one that is no envelope (an error page, a cut body),
// the player first closes the network-error alert. Each send is one attempt; while it hangs the player is
// asked after each of the request's time-outs whether to keep waiting or to send again ("play.endwaiting"),
// so a server that does not answer is told within one time-out; the server answers a resend of an ended
// play with the reply it kept. A refusal by the server (an envelope with an error) is shown with its
// message when `alertRefusal` is set.
engine::Task<PlayEndDelivery> DeliverPlayEnd(std::shared_ptr<VodiVoza::WebRequest> request, bool alertRefusal = true);
engine::Task<void> AlertPlayEndRefused(std::string message);
// A changed astral rating that the profile shows: a toast from the old value to the new, and the new
// value in the profile.
void QueueAstralRatingOfPlayEnd(const Models::AstralRating& rating);

}  // namespace Tonvale::UI
