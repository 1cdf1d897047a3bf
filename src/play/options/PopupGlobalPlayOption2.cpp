#include "play/options/PopupGlobalPlayOption2.h"

#include "frame/scenes/SceneParameters.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"

namespace Tonvale::UI {

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(int32_t fixRestrictionMode, std::shared_ptr<const Models::Track> track,
                                                       int32_t mode, Models::PlayType playType,
                                                       IGlobalPlayOption* globalPlayOption, Tonvale::SceneRoot sceneRoot,
                                                       std::optional<Models::RewardItem> price, AddParamBag addParam)
    : PopupGlobalPlayOption2Args(std::move(track), mode, playType, globalPlayOption, sceneRoot, std::move(price),
                                 std::move(addParam)) {
    FixRestrictionMode = fixRestrictionMode;
}

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::shared_ptr<const Models::Track> track, int32_t mode,
                                                       Models::PlayType playType, IGlobalPlayOption* globalPlayOption,
                                                       Tonvale::SceneRoot sceneRoot, std::optional<Models::RewardItem> price,
                                                       AddParamBag addParam)
    : Track(std::move(track)),
      mode(mode),
      PlayType(playType),
      GlobalPlayOption(globalPlayOption),
      PriceItem(std::move(price)),
      AddParam(std::move(addParam)),
      SceneRoot(sceneRoot) {}

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(engine::Ref<Tonvale::UI::ScenePlayList> scenePlayList,
                                                       std::shared_ptr<const Models::Track> track, int32_t mode,
                                                       Models::PlayType playType, IGlobalPlayOption* globalPlayOption,
                                                       Tonvale::SceneRoot sceneRoot, std::optional<Models::RewardItem> price,
                                                       AddParamBag addParam)
    : PopupGlobalPlayOption2Args(std::move(track), mode, playType, globalPlayOption, sceneRoot, std::move(price),
                                 std::move(addParam)) {
    ScenePlaylist = std::move(scenePlayList);
}

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::vector<std::string> sendList, int32_t mode,
                                                       Models::PlayType playType, IGlobalPlayOption* globalPlayOption,
                                                       Tonvale::SceneRoot sceneRoot, std::optional<Models::RewardItem> price,
                                                       AddParamBag addParam)
    : PopupGlobalPlayOption2Args(nullptr, mode, playType, globalPlayOption, sceneRoot, std::move(price), std::move(addParam)) {
    SendList = std::move(sendList);
    FixRestrictionMode = 5;
}

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::shared_ptr<const Models::DarkMoon> darkMoon, int32_t,
                                                       IGlobalPlayOption* globalPlayOption,
                                                       std::optional<Models::RewardItem> price)
    : PlayType(Models::PlayType::DARKMOON),
      GlobalPlayOption(globalPlayOption),
      PriceItem(std::move(price)),
      FixRestrictionMode(5),
      SceneRoot(Tonvale::SceneRoot::SCENE_DARK_MOON),
      DarkMoon(std::move(darkMoon)) {}

PopupGlobalPlayOption2Args::PopupGlobalPlayOption2Args(std::shared_ptr<const Models::DarkMoon> darkMoon, int64_t,
                                                       IGlobalPlayOption* globalPlayOption)
    : PlayType(Models::PlayType::DARKMOON),
      GlobalPlayOption(globalPlayOption),
      SceneRoot(Tonvale::SceneRoot::SCENE_DARK_MOON),
      DarkMoon(std::move(darkMoon)),
      IsDarkMoonRandomPlay(true) {}

std::string PopupGlobalPlayOption2::AnimationUIName(AnimationUIType type) {
    switch (type) {
        case AnimationUIType::SCENE_PLAYLIST_RIGHT: return "SCENE_PLAYLIST_RIGHT";
        case AnimationUIType::CTR_BACKBUTTON: return "CTR_BACKBUTTON";
        case AnimationUIType::END: break;
    }
    return "END";
}

void PopupGlobalPlayOption2::Awake() {}

engine::Task<void> PopupGlobalPlayOption2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupGlobalPlayOption2>>) {
    co_return;
}

void PopupGlobalPlayOption2::ClosePopup() { Popup::Close(); }

}  // namespace Tonvale::UI
