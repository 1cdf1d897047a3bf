// The localisation patch, add and remove files from the content host, the texts they bring looked up and filled
// in, their keys read as story script rows, and the translate tags of server texts.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "features/story/player/ControlScriptItem2.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/localisation/LocalizationHelper.h"
#include "support/PatchFiles.h"

namespace fuzz::Localisation {

namespace {

using Tonvale::L;

// The scene object that holds the tables, made once for the run.
Tonvale::ScriptManager& Scripts() {
    static engine::TestHost host;
    static engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Localization");
    static Tonvale::ScriptManager& scripts = holder->AddComponent<Tonvale::ScriptManager>();
    return scripts;
}

}  // namespace

void Run(Input data) {
    Tonvale::ScriptManager& scripts = Scripts();
    scripts.ClearData();
    L::UpdateLocalziationEntry(data);
    L::Add(data);
    const engine::DateTime date(2024, 3, 1, 12, 30, 45);
    int looked = 0;
    for (const std::string& key : L::GetTotalKeyList()) {
        if (++looked > 64) break;
        (void)L::Get(key, -12345, 2.5, "text", date);
        (void)L::GetFromDefaultLanguage(key);
        (void)Tonvale::UI::ControlScriptItem2::TryBuild(key);
        (void)Tonvale::UI::ControlScriptItem2(key);
    }
    (void)L::GetNumberOfKeys("");
    Tonvale::LocalizationHelper::SetLocalizationVersion();
    (void)Tonvale::LocalizationHelper::TranslateString(Text(data));
    L::Remove(data);
}

std::vector<std::string> Seeds() {
    std::ifstream shipped(TONVALE_CONTENT_DIR "/localization/frame.csv", std::ios::binary);
    return {
        "key,en,jp\nearly,Ignored,x\nadd,,\nadded,{0:N0} and {1:F1} on {3:yyyy.MM.dd},y\nlocalization.addon.version,3,\n"
        "Remove,,\ngreet,,\n",
        "key,en\ngreet,\"Dear <translate>added</translate>, {2}\"\n",
        "key,en\nprologue.0.0.3.go.await.sleep.15,-\ns.0.0.1.stop.await.dialogue.x.zuzu.right.y.sad,Hi\n"
        "s.0.0.2.go.await.sfx_random.hit{0}.3,-\ns.0.0.x.go.await.glare.on.5,-\n",
        std::string(std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()),
    };
}

std::vector<std::string> Generated() { return {tests::LongPatchRow()}; }

}  // namespace fuzz::Localisation
