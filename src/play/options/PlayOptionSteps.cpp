/*
 * Coroutines that load, download and animate for the option popups, with no state kept between
 * calls. LoadCharacter and PlayPreview test their Ref again after the wait, since the popup may
 * have ended meanwhile; SwitchLunaticLook and PlaySlide test the layout before they start its
 * animations. The preview and cover requests carry the current user's token, read when the request
 * is made.
 */
#include "play/options/PlayOptionSteps.h"

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "features/songs/popups/PopupDownloadAssets.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/data/CacheHelper.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI::PlayOptionSteps {

namespace {

std::optional<std::string> PlayOptionStepToken() {
    const std::shared_ptr<User> user = Global::User();
    return user ? std::optional<std::string>(user->Token) : std::nullopt;
}

}  // namespace

void ListenClick(engine::Component& owner, engine::Button* button, std::function<void()> action) {
    if (button) owner.AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
}

engine::Task<engine::Ref<ControlCharacterBase>> LoadCharacter(engine::Ref<engine::Component> owner, engine::Ref<engine::GameObject> anchor) {
    std::string key(DefaultCharacterKey);
    // The skin key counts only if the user's items contain it; with no user, no profile or no such
    // item the default key stays. The item's key is lowercased before the view is made from it.
    if (const auto user = Global::User(); user && user->Profile()) {
        const std::string& skin = user->Profile()->CharacterSkinKey;
        if (const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == skin; }))
            key = engine::strings::ToLowerInvariant(item->Key);
    }
    using Views = Story::CharacterViewHelper;
    engine::Ref<ControlCharacterBase> view = co_await Views::InstantiateCharacter(key);
    // Nobody is left to take the character, so its object is destroyed here instead of staying in
    // the scene without an owner.
    if (!owner) {
        if (engine::GameObject* object = Views::ObjectOf(view)) engine::Destroy(object);
        co_return engine::Ref<ControlCharacterBase>();
    }
    if (!Views::ObjectOf(view)) co_return view;
    engine::GameObject& object = *Views::ObjectOf(view);
    // The parent is set before the resets, because local scale and position are relative to it.
    // Without an anchor the resets still run.
    if (anchor) object.SetParent(anchor.Get(), false);
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    Views::Setup(view, key, 0, true);
    // The character is handed back invisible, so whoever receives it has to bring its colour in.
    Views::SetCharacterAndDecorationColor(view, Util::ColorTransparentWhite);
    co_return view;
}

engine::Task<void> PlayPreview(engine::Ref<engine::AudioSource> source, std::string fileName) {
    Api::ApiDownloadTrackMp3 request(std::move(fileName), PlayOptionStepToken());
    co_await request.Send();
    if (!source) co_return;
    if (request.IsSucceed()) {
        source->SetClip(request.Audio);
        source->SetLoop(true);
        // The source may have been partway through an earlier preview, so the position is set back
        // to the start.
        source->SetTime(0.0f);
        source->SetVolume(UserConfigs::GameSound.Value());
        source->Play();
    } else {
        // Clearing the clip keeps a failed download from leaving an earlier track's preview on the
        // source.
        source->SetClip(nullptr);
    }
}

engine::Task<void> SwitchLunaticLook(engine::Ref<ControlPopupGlobalPlayOption2UI> ui, bool on, std::vector<engine::Task<void>> others) {
    VodiVoza::UI::SceneManager::PlaySfx(on ? "sfx/sfx_lunatic_on" : "sfx/sfx_lunatic_off");
    // The layout's animations join the caller's list, so one wait covers them all and the task
    // lasts as long as the slowest. A missing backdrop or icon is left out; the sound plays even
    // without a layout.
    if (ui && ui->ControlPlayListBG) others.push_back(on ? ui->ControlPlayListBG->AnimationBGLunatic() : ui->ControlPlayListBG->AnimationBGDefault());
    if (ui && ui->ControlLunaticIcon) others.push_back(on ? ui->ControlLunaticIcon->AnimationLunaticOn() : ui->ControlLunaticIcon->AnimationLunaticOff());
    engine::WhenAll all(std::move(others));
    co_await all;
}

engine::Task<void> PlaySlide(engine::Ref<ControlPopupGlobalPlayOption2UI> ui, std::size_t index, std::string clip, float speed) {
    // BuildOptionLayout fills the list with the right side at 0 and the back button at 1, so with
    // that layout index 2 ends here at once.
    if (!ui || index >= ui->AnimationUiContorller.size() || !ui->AnimationUiContorller[index]) co_return;
    co_await ui->AnimationUiContorller[index]->ForcePlay(speed, std::move(clip), true, {});
}

engine::Task<bool> AudioReady(std::shared_ptr<const Models::Track> track, bool forceDownload) {
    std::string path;
    // A file already on the device skips the popup. `track` is read without a check, so it must
    // not be null.
    if (Helper::CacheHelper::GetPersistentPath(track->AudioFileName, false, path)) co_return true;
    auto download = PopupManager::ShowPopupAsync<PopupDownloadAssets>(PopupDownloadAssetsArgs(track, forceDownload), true,
                                                                      VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await download;
    co_return download.Popup() && download.Popup()->IsDownloadSuccess;
}

engine::Task<std::shared_ptr<engine::Texture>> DownloadCover(std::shared_ptr<const Models::Track> track) {
    auto cover = std::make_shared<Api::ApiDownloadImageV2>(track->CoverFileName, PlayOptionStepToken());
    co_await cover->Send();
    // Success is not tested, unlike in PlayPreview, so the caller has to cope with an empty
    // pointer.
    co_return cover->Texture;
}

}  // namespace Tonvale::UI::PlayOptionSteps
