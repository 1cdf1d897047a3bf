#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "frame/scenes/StandIns.h"

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

class PopupPreviewSticker;
struct PopupPreviewStickerArgs : VodiVoza::IPopupArgs<PopupPreviewSticker> {
    explicit PopupPreviewStickerArgs(std::string stickerKey) : StickerKey(std::move(stickerKey)) {}
    std::string StickerKey;
};

// Stand-in until the sticker preview lands: the preview of one sticker, which opens and closes like any popup.
class PopupPreviewSticker : public PopupStandIn<PopupPreviewSticker> {
public:
    static constexpr std::string_view TypeName = "PopupPreviewSticker";
    std::string PopupTitle() const override { return "previewsticker"; }
    std::string_view StandInTitleKey() const override { return "popup.previewsticker.title"; }

    static void RegisterTemplate(engine::TemplateRegistry& registry);
};

}  // namespace Tonvale::UI
