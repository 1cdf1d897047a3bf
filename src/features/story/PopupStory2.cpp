#include "features/story/PopupStory2.h"

#include <vector>

#include "engine/base/Strings.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"

namespace Tonvale::UI {

namespace {

std::string JoinStoryKey(const std::string& preposition, const std::string& pack, int32_t chapter) {
    return preposition + "." + pack + "." + std::to_string(chapter);
}

std::string StoryPackPiece(const std::shared_ptr<const Models::Pack>& pack) {
    if (!pack || !pack->PackItemKey) return {};
    const std::vector<std::string> pieces = engine::strings::Split(*pack->PackItemKey, '.');
    return pieces.size() > 1 ? pieces[1] : std::string();
}

// Closes the story a frame later, from outside the setup that runs on it.
engine::Task<void> CloseEndedStory(engine::Ref<PopupStory2> popup) {
    co_await engine::NextFrame();
    if (popup) popup->Close();
}

}  // namespace

PopupStory2Args::PopupStory2Args(std::string preposition, std::shared_ptr<const Models::Pack> pack, int32_t chapter,
                                 bool scenePreview, bool canSkip)
    : StoryKey(JoinStoryKey(preposition, StoryPackPiece(pack), chapter)), Preposition(std::move(preposition)),
      Pack(std::move(pack)), Chapter(chapter), ScenePreview(scenePreview), CanSkip(canSkip) {}

PopupStory2Args::PopupStory2Args(std::string preposition, std::string packKey, int32_t chapter, bool scenePreview, bool canSkip)
    : StoryKey(JoinStoryKey(preposition, engine::strings::ToLowerInvariant(packKey), chapter)),
      Preposition(std::move(preposition)), PackKey(std::move(packKey)), Chapter(chapter), ScenePreview(scenePreview),
      CanSkip(canSkip) {}

engine::Task<void> PopupStory2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupStory2>> popupArgs) {
    const auto* story = dynamic_cast<const PopupStory2Args*>(popupArgs.get());
    const std::string key = story ? story->StoryKey : std::string();
    co_await PopupStandIn<PopupStory2>::SetupAsync(std::move(popupArgs));
    const auto rows = static_cast<int32_t>(key.empty() ? 0 : L::GetKeyList(key).size());
    if (rows == 0) {
        Log::Trace("story {0} has no rows; closed", key);
        convEnd = true;
        VodiVoza::LoomTaskExtension::Run(CloseEndedStory(engine::Ref<PopupStory2>(this)), VodiVoza::LoomTaskLevel::LEVEL_0);
    } else {
        Log::Warning("story {0}: the story player is not built; its {1} rows are not played", key, rows);
    }
}

}  // namespace Tonvale::UI
