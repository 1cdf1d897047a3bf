#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale {

// The build options TONVALE_TEST_SERVER, TONVALE_FESTIVAL and TONVALE_STAGING as this program was built.
struct BuildSwitches {
    bool testServer = false;
    bool festival = false;
    bool stagingOrQA = false;
};
BuildSwitches CompiledBuildSwitches();

// Sets Util's switches from the build options and registers the templates of the tools they bring: the
// test-server tools and the exhibition kiosk. The store build (every option off) registers none.
void ApplyBuildSwitches(engine::TemplateRegistry& registry);

}  // namespace Tonvale
