/*
 * Shows a track's pack icon at once and its cover after a download. Setup starts the load as a
 * separate task and waits on a counter that the load's callback raises, so its caller resumes when
 * the cover step is over, whether it succeeded or not.
 */
#include "features/shop/preview/ControlPreviewTrackCover.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Pack.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

engine::Task<void> ControlPreviewTrackCover::Setup(Models::Track track) {
    const auto user = Global::User();
    // Signed out or with an unknown pack, the pointer is null and the icon stays as it was.
    const Models::Pack* pack = user ? FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; }) : nullptr;
    if (pack && ControlPackIconLoader) ControlPackIconLoader->SetPackIconImage(*pack);
    // The count outlives this task: the load may end after the widget is gone.
    auto finished = std::make_shared<int>(0);
    // The raw pointer is valid through the wait because this coroutine's frame holds `finished`.
    const int* count = finished.get();
    VodiVoza::LoomTaskExtension::Run(LoadTrackCover(std::move(track), [finished] { ++*finished; }), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_await engine::WaitUntil([count] { return *count >= 1; });
}

engine::Task<void> ControlPreviewTrackCover::LoadTrackCover(Models::Track track, std::function<void()> actionFinish) {
    engine::Ref<ControlPreviewTrackCover> self = this;
    const auto user = Global::User();
    Api::ApiDownloadImageV2 download(track.CoverFileName, user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    if (self && ImageCover) {
        // A failed cover shows nothing, never the previous track's.
        std::shared_ptr<engine::Texture> picture = download.IsSucceed() ? download.Texture : nullptr;
        if (!picture)
            if (const auto transparent = Util::SpriteTransparent()) picture = transparent->GetTexture();
        ImageCover->texture = std::move(picture);
    }
    // Called even when the widget is gone or the download failed; otherwise the wait in Setup
    // would never end.
    if (actionFinish) actionFinish();
}

}  // namespace Tonvale::UI
