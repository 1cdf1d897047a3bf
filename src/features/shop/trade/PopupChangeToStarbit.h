#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/items/RewardItem.h"

namespace engine {
class ScrollRect;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlAddressableImageLoader;
class PopupChangeToStarbit;

struct PopupChangeToStarbitArgs : VodiVoza::IPopupArgs<PopupChangeToStarbit> {
    explicit PopupChangeToStarbitArgs(std::vector<Models::RewardItem> pieceRewardItemList) : PieceRewardItemList(std::move(pieceRewardItemList)) {}
    std::vector<Models::RewardItem> PieceRewardItemList;
};

// One piece reward beside the star bits it is changed into (as many as the pieces).
class ControlChangeToStarbitItem : public engine::Component {
public:
    // Writes both counts, loads the piece's picture, then calls actionFinish once.
    engine::Task<void> SetupAsync(Models::RewardItem rewardItem, std::function<void()> actionFinish);

    engine::Ref<ControlAddressableImageLoader> ControlAddressableImageLoaderPiece;
    engine::Ref<CRichText> TextPieceCount;
    engine::Ref<CRichText> TextStarbitCount;
};

// The pieces changed into star bits, row by row, with the total.
class PopupChangeToStarbit : public Popup, public VodiVoza::IPopupSetupAsync<PopupChangeToStarbit> {
public:
    static constexpr std::string_view TypeName = "PopupChangeToStarbit";

    std::string PopupTitle() const override { return "changestarbit"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupChangeToStarbit>> popupArgs) override;
    void RefreshUI();
    engine::Task<void> LoadChangeToStartBitAsync();

    static void RegisterTemplate(engine::TemplateRegistry& registry);

    engine::Ref<engine::ScrollRect> Scroll;
    engine::Ref<CRichText> TextTotal;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<ControlChangeToStarbitItem> ControlChangeToStarbitItemTemplate;
    std::vector<Models::RewardItem> pieceRewardItemList;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
