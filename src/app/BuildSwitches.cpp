#include "app/BuildSwitches.h"

#include "frame/util/Util.h"

#ifndef TONVALE_TEST_SERVER_BUILD
#define TONVALE_TEST_SERVER_BUILD 0
#endif
#ifndef TONVALE_FESTIVAL_BUILD
#define TONVALE_FESTIVAL_BUILD 0
#endif
#ifndef TONVALE_STAGING_BUILD
#define TONVALE_STAGING_BUILD 0
#endif

#if TONVALE_TEST_SERVER_BUILD
#include "features/developer/DeveloperTemplates.h"
#endif
#if TONVALE_FESTIVAL_BUILD
#include "features/festival/FestivalTemplates.h"
#endif

namespace Tonvale {

BuildSwitches CompiledBuildSwitches() {
    return BuildSwitches{TONVALE_TEST_SERVER_BUILD != 0, TONVALE_FESTIVAL_BUILD != 0, TONVALE_STAGING_BUILD != 0};
}

void ApplyBuildSwitches([[maybe_unused]] engine::TemplateRegistry& registry) {
    const BuildSwitches switches = CompiledBuildSwitches();
    Util::isTestServer = switches.testServer;
    Util::isFestival = switches.festival;
    Util::isStagingOrQA = switches.stagingOrQA;
#if TONVALE_TEST_SERVER_BUILD
    UI::RegisterDeveloperTemplates(registry);
#endif
#if TONVALE_FESTIVAL_BUILD
    Festival::RegisterFestivalTemplates(registry);
#endif
}

}  // namespace Tonvale
