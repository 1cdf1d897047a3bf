/*
 * Stands in for a games service: it logs the attempts to use one and answers a sign-in before the
 * call returns.
 */
#include "platform/services/DesktopGamesService.h"

#include "engine/core/Logger.h"

namespace platform {

void DesktopGamesService::Initialize(const GamesServiceConfiguration&) { engine::Logger::Trace("games service: not available on this desktop"); }

void DesktopGamesService::SignIn(std::function<void(bool success)> done) {
    engine::Logger::Warning("games service: sign-in is not available on this desktop");
    if (done) done(false);
}

}  // namespace platform
