/*
 * Downloads a pack's icon with the user's token, or with none when nobody is signed in, and puts
 * it on the tile.
 */
#include "features/songs/widgets/ControlChallengePackItem.h"

#include <optional>
#include <utility>

#include "engine/ui/Image.h"
#include "net/downloads/ApiDownloadImages.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::UI {

engine::Task<void> ControlChallengePackItem::LoadCover(std::string filename) {
    engine::Ref<ControlChallengePackItem> self(*this);
    const auto user = Global::User();
    Api::ApiDownloadIcon download(std::move(filename), user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    // The tile may be gone after the await, so `self` is tested before the image field is read.
    if (!self || !download.IsSucceed() || !download.Texture || !RawImagePackIcon) co_return;
    RawImagePackIcon->texture = download.Texture;
}

}  // namespace Tonvale::UI
