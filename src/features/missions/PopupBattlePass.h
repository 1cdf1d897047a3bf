#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/missions/BattlePass.h"

class AnimationController;

namespace VodiVoza {
class WebResponse;
}

namespace Tonvale {
enum class SpendHoldings : uint16_t;
}

namespace engine {
class GameObject;
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

namespace Extend {
class UIExtendScrollViewIndex;
}

class CButton;
class CImage;
class CRichText;
class ControlBattlePassDecorationBase;
class ControlBattlePassRewardSlot;
class ControlPreventTouch;

class PopupBattlePass;
struct PopupBattlePassArgs : VodiVoza::IPopupArgs<PopupBattlePass> {
    explicit PopupBattlePassArgs(int64_t battlePassID) : BattlePassID(battlePassID) {}
    int64_t BattlePassID;
};

// The season screen of one battle pass: a row of level columns with a pinned featured column, the
// level and experience bar, the time left, and claims, the experience purchase and the pass missions.
// The back key leaves it open: only its back button closes it.
class PopupBattlePass : public Popup, public VodiVoza::IPopupSetupAsync<PopupBattlePass> {
public:
    static constexpr std::string_view TypeName = "PopupBattlePass";
    // The clips, entry i of AnimationUiList playing member i.
    enum class AnimationUiType : int32_t { CTR_BATTLEPASS_MAIN = 0, CTR_BATTLEPASS_BG = 1, CTR_BACKBUTTON = 2 };
    static constexpr const char* AnimationUiNames[] = {"CTR_BATTLEPASS_MAIN", "CTR_BATTLEPASS_BG", "CTR_BACKBUTTON"};

    std::string PopupTitle() const override { return "battlepass"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBattlePass>> popupArgs) override;
    // Nothing: the back key does not close this popup.
    void ClosePopup() override {}

    // Every column, then the popup.
    void RefreshAll();
    void RefreshAllSlotUI();
    void RefreshUI();

    // A column's claim action; only a claimable side sends anything.
    void OnClickReward(ControlBattlePassRewardSlot& column, bool isFree);
    engine::Task<void> ReceiveReward(int32_t index, bool isFree);
    engine::Task<void> ReceiveAll();
    engine::Task<void> BuyExp();
    // A failed claim or purchase told, what the server holds read again and the pass redrawn from it.
    engine::Task<void> TellFailure(const VodiVoza::WebResponse* response, SpendHoldings reread);
    engine::Task<void> OpenMissions();
    engine::Task<void> Back();

    // The experience the next level still needs from a position; 0 at the top or without thresholds.
    static int32_t NeededExp(const Models::BattlePass& pass, int32_t lastSlotIndex, int64_t lastExp);
    // The featured level index for the scroll index, from the ascending featured list; none for an empty list.
    static std::optional<int32_t> FeaturedIndex(const std::vector<int32_t>& featured, int32_t scrollIndex);

    std::vector<engine::Ref<::AnimationController>> AnimationUiList;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<CImage> ImageExpFill;
    engine::Ref<CRichText> TextLevel;
    engine::Ref<CRichText> TextExp;
    engine::Ref<CRichText> TextRemainTime;
    engine::Ref<CRichText> TextGetAll;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonGetAll;
    engine::Ref<CButton> ButtonBuyExp;
    engine::Ref<CButton> ButtonBattlePassMission;
    engine::Ref<engine::RectTransform> RectRoyalPassPregress;
    engine::Ref<Extend::UIExtendScrollViewIndex> ScrollViewRewardItem;
    engine::Ref<ControlBattlePassRewardSlot> RewardSlotTemplate;
    engine::Ref<ControlBattlePassRewardSlot> controlBattlePassCurrentTopItem;
    engine::Ref<ControlBattlePassDecorationBase> Decoration;
    // The width of one column.
    float ColumnWidth = 160.0f;

    std::optional<Models::BattlePass> currentBattlePass;
    std::vector<engine::Ref<ControlBattlePassRewardSlot>> ControlBattlePassRewardSlotList;
    bool initialize = false;
    int32_t currentTopRewardIndex = 0;
    int32_t currentLevel = 0;
    int32_t lastSlotIndex = 0;
    int64_t lastExp = 0;
    bool isMax = false;
    double currentBannerRemainingTime = 0.0;
    bool isRemainCountDownStart = false;
    std::string remainStringFormat;

protected:
    void Awake() override;
    void Update() override;

private:
    void InitBattlePass();
    void DrawRemainingTime(double seconds);
    engine::Task<void> PlayAll(float speed);
};

}  // namespace Tonvale::UI
