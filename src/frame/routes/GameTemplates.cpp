#include "frame/routes/GameTemplates.h"

#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/items/ItemTooltipManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "features/album/AlbumTemplates.h"
#include "features/characters/CharactersTemplates.h"
#include "features/course/CourseTemplates.h"
#include "features/events/EventsTemplates.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "features/gacha/GachaTemplates.h"
#include "features/lab/LabTemplates.h"
#include "features/lobby/LobbyTemplates.h"
#include "features/missions/MissionsTemplates.h"
#include "features/missions/PerformerTemplates.h"
#include "features/settings/SettingsTemplates.h"
#include "features/shop/ShopTemplates.h"
#include "features/social/SocialTemplates.h"
#include "features/songs/SongsTemplates.h"
#include "play/options/PlayOptionTemplates.h"
#include "play/result/ResultTemplates.h"
#include "play/scene/PlaySceneTemplates.h"
#include "play/sync/SyncTemplates.h"
#include "play/field/view/PlaySkinTemplates.h"
#include "play/field/view/stickers/StickerPictureTemplates.h"
#include "features/story/StoryTemplates.h"
#include "frame/assets/AkBankLoader.h"
#include "frame/assets/PackIconManager.h"
#include "frame/data/PoolManager.h"
#include "frame/data/PrefabResourcePool.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/FontManager.h"
#include "frame/indicator/IndicatorTemplate.h"
#include "frame/indicator/ProfileItemTemplates.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/CameraInit.h"
#include "frame/scenes/ControlBackgroundLoading.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/services/MaxMediationManager.h"
#include "frame/services/MobileNotificationManager.h"
#include "frame/toasts/ToastTemplates.h"
#include "net/socket/SocketManager.h"
#include "platform/net/SocketIOClient.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/screen/ControlGamePlayLoading.h"

namespace Tonvale {

namespace {

constexpr int kSfxSourceCount = 4;
// The pack icon shown until the atlas has arrived.
constexpr const char* kDefaultPackIcon = "sprite/transparent";
// World units in front of the camera of the pulse root; the built-in play background stands as deep.
constexpr float kPortalDepth = 100.0f;

engine::GameObject& StretchedChild(const char* name, engine::GameObject& parent) {
    auto child = engine::GameObject::CreateUI(name, &parent);
    static_cast<engine::RectTransform&>(child->GetTransform()).Stretch();
    return *child;
}

engine::AudioSource& AudioChild(const std::string& name, engine::GameObject& parent, bool loop) {
    auto child = engine::GameObject::Create(name, &parent);
    auto& source = child->AddComponent<engine::AudioSource>();
    source.SetLoop(loop);
    return source;
}

// The pool manager with its three template pools, whose parked instances live under them.
void BuildPools(engine::GameObject& parent) {
    auto pools = engine::GameObject::Create("PoolManager", &parent);
    auto& manager = pools->AddComponent<VodiVoza::PoolManager>();
    auto pool = [&](const char* name) {
        return &engine::GameObject::Create(name, pools.Get())->AddComponent<VodiVoza::PrefabResourcePool>();
    };
    manager.PrefabResourcePool = pool("PrefabResourcePool");
    manager.BigSizePrefabResourcePool = pool("BigSizePrefabResourcePool");
    manager.StoryAssetPrefabResourcePool = pool("StoryAssetPrefabResourcePool");
}

// The objects that live for the whole run: camera, the play background roots, the main canvas with
// the top bar and the scene manager.
void BuildRoot(engine::GameObject& root) {
    root.name = "Root";

    auto camera = engine::GameObject::Create("UICamera", &root);
    auto& uiCamera = camera->AddComponent<engine::Camera>();
    camera->AddComponent<VodiVoza::UI::CameraInit>();

    auto backRoot = engine::GameObject::Create("BackRoot", &root);
    backRoot->tag = "BackRoot";
    VodiVoza::UI::SceneManager::ControlIngameBackground =
        engine::GameObject::Create("ControlIngameBackground", backRoot.Get())->AddComponent<UI::ControlIngameBackground>();
    auto portal = engine::GameObject::Create("PortalParent", &root);
    portal->tag = "PortalParent";
    // The play's pulse visuals stand in the world as deep in front of the camera as the play background.
    portal->GetTransform().SetLocalPosition({0.0f, 0.0f, kPortalDepth});

    // The text and font tables, there before the manager opens the first scene.
    auto localization = engine::GameObject::Create("Localization", &root);
    localization->AddComponent<ScriptManager>();
    localization->AddComponent<FontManager>();
    BuildPools(root);
    // The device services: ads through the mediation adapter, and the energy-full reminder.
    auto services = engine::GameObject::Create("Services", &root);
    auto& ads = services->AddComponent<AdManager>();
    auto& mediation = services->AddComponent<MaxMediationManager>();
    ads.AdBaseList = {&mediation};
    ads.RewardAdList = {&mediation};
    ads.InterstitialAdList = {&mediation};
    services->AddComponent<VodiVoza::UI::MobileNotificationManager>();
    // The friend rooms' one Socket.IO client, which each room connection takes over in turn.
    auto sockets = engine::GameObject::Create("SocketManager", &root);
    auto& socketManager = sockets->AddComponent<SocketManager>();
    // Attempts a second or two apart, so a short cut is back well within the seat's grace on the server.
    platform::SocketOptions socketOptions;
    socketOptions.reconnectionDelay = 1.0;
    socketOptions.reconnectionDelayMax = 2.0;
    socketManager.socket = &sockets->AddComponent<platform::SocketIOClient>(socketOptions);
    auto assets = engine::GameObject::Create("Assets", &root);
    assets->AddComponent<PackIconManager>().TextureDefaultPackIcon =
        engine::Content::LoadResource<engine::Texture>(kDefaultPackIcon);
    assets->AddComponent<AkBankLoader>();

    auto canvasObject = engine::GameObject::CreateUI("Canvas", &root);
    auto& canvas = canvasObject->AddComponent<engine::Canvas>();
    auto& scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {1280.0f, 720.0f};
    // The canvas takes the whole reference size on every screen and grows along the longer side: a phone
    // gets a wider canvas, a tablet a taller one, as the screen layout's converted size is worked out.
    scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;

    // The bar is created before the manager, whose creation already hands it flags.
    engine::GameObject& bar = StretchedChild("Indicator", *canvasObject);
    UI::BuildIndicatorBar(bar);

    engine::GameObject& managerObject = StretchedChild("SceneManager", *canvasObject);
    auto& manager = managerObject.AddComponent<VodiVoza::UI::SceneManager>();
    manager.UICam = &uiCamera;
    manager.UICan = &canvas;
    manager.Scaler = &scaler;
    manager.CheatManager = engine::TemplateRegistry::Main().Find(kCheatManagerTemplate);
    // Over the scenes and under the popups: the background and play loading screens.
    auto backLoading = engine::Build("ControlBackgroundLoading", UI::ControlBackgroundLoading::BuildTemplate, canvasObject.Get());
    manager.ControlBackLoading = backLoading->GetComponent<UI::ControlBackgroundLoading>();
    auto playLoading = engine::Build("ControlGamePlayLoading", UI::ControlGamePlayLoading::BuildTemplate, canvasObject.Get());
    manager.ControlGamePlayLoading = playLoading->GetComponent<UI::ControlGamePlayLoading>();
    // The bar over the scenes and their loading screens; the popups open over it: a popup's ground dims the
    // bar with the scene, and the tutorial spotlight lifts the parts of the bar it shows.
    bar.SetAsLastSibling();
    engine::Build("PopupManager", UI::PopupManager::BuildTemplate, canvasObject.Get());
    // A slot's floating tooltip over the popups it opens from.
    engine::Build("ItemTooltipManager", UI::BuildItemTooltipManager, canvasObject.Get());
    // Toasts and top banners over the popups.
    engine::Build("ToastMessageManager", UI::BuildToastMessageManager, canvasObject.Get());
    engine::Build("ToastTopMessageManager", UI::BuildToastTopMessageManager, canvasObject.Get());
    auto audio = engine::GameObject::Create("Audio", &root);
    manager.AudioSourceBGM = &AudioChild("AudioSourceBGM", *audio, true);
    manager.AudioSourcePreview = &AudioChild("AudioSourcePreview", *audio, true);
    manager.AudioSourceSfxLoop = &AudioChild("AudioSourceSfxLoop", *audio, true);
    for (int i = 0; i < kSfxSourceCount; ++i)
        manager.AudioSourceSfxs.emplace_back(&AudioChild("AudioSourceSfx" + std::to_string(i), *audio, false));

    // Over everything: the loading overlay and the touch bursts.
    auto loading = engine::Build("ControlLoading", UI::BuildControlLoading, canvasObject.Get());
    manager.ControlLoading = loading->GetComponent<UI::ControlLoading>();
    engine::Build("TouchManager", UI::BuildTouchManager, canvasObject.Get());
}

}  // namespace

void Routes::BuildEventPopup(engine::GameObject& host, UI::PopupManager& manager) {
    UI::ControlEventPopup::BuildTemplate(host);
    manager.EventPopup = host.GetComponent<UI::ControlEventPopup>();
}

void RegisterTemplates(engine::TemplateRegistry& registry) {
    registry.Register(kRootTemplate, BuildRoot);
    UI::RegisterTemplates(registry);
    UI::RegisterPopupTemplates(registry);
    UI::RegisterProfileItemTemplates(registry);
    Lobby::RegisterTemplates(registry);
    Settings::RegisterTemplates(registry);
    Songs::RegisterTemplates(registry);
    PlayScene::RegisterTemplates(registry);
    PlayResult::RegisterTemplates(registry);
    PlaySkin::RegisterTemplates(registry);
    PlaySkin::RegisterStickerTemplates(registry);
    PlayOptions::RegisterTemplates(registry);
    PlaySync::RegisterTemplates(registry);
    Story::RegisterTemplates(registry);
    Characters::RegisterTemplates(registry);
    Gacha::RegisterTemplates(registry);
    Shop::RegisterTemplates(registry);
    Missions::RegisterTemplates(registry);
    Events::RegisterTemplates(registry);
    Course::RegisterTemplates(registry);
    Album::RegisterTemplates(registry);
    Lab::RegisterTemplates(registry);
    Social::RegisterTemplates(registry);
    Missions::RegisterPerformerTemplates(registry);
}

}  // namespace Tonvale
