#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/shop/frame/ControlShopContentBase.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPreventTouch;
class ControlProfileItemBase;

// The MEMBERSHIP panel of the tabbed shop: which tiers the player holds and how long each still runs,
// counted down live, the membership songs in the track preview, the members' reward item and the terms.
class ControlShopContentMembership : public ControlShopContentBase {
public:
    Tonvale::ShopTabType ShopTabType() const override { return Tonvale::ShopTabType::MEMBERSHIP; }
    std::vector<std::string> AddMultiPurposeItemkeyList() const override { return {}; }
    // Both arguments are ignored.
    engine::Task<void> SetupAsync(std::string targetAction, int64_t targetID) override;
    void InitUI() override;

    // Re-reads the held tiers and their remaining time from the records and the UTC clock.
    void RefreshUI();
    // Lowers each held tier's countdown by the frame time; one reaching 0 re-reads the records.
    void SetRemainTime(double deltaTime);
    void OnClickTerms();
    // The terms page in that language: Korean for "ko", English for any other.
    static std::string TermsUrl(const std::string& language);
    void ShowPopupPreviewSubscriptionSong();
    void OnClickShowBasicSong() { ShowPopupPreviewSubscriptionSong(); }
    void OnClickShowBasicRatation() { ShowPopupPreviewSubscriptionSong(); }
    void OnClickVovireSong() { ShowPopupPreviewSubscriptionSong(); }
    void OnClickVovireRotation() { ShowPopupPreviewSubscriptionSong(); }
    engine::Task<void> LoadRewardItem();

    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<CButton> ButtonTerms;
    std::vector<engine::Ref<CButton>> ButtonShowBasicSongList;
    std::vector<engine::Ref<CButton>> ButtonShowBasicRotationList;
    std::vector<engine::Ref<CButton>> ButtonShowVovireSongList;
    std::vector<engine::Ref<CButton>> ButtonShowVovireRotationList;
    engine::Ref<engine::GameObject> RectReward;
    engine::Ref<ControlProfileItemBase> ControlProfileItemTitle;
    engine::Ref<engine::GameObject> RectBasicRemainTime;
    engine::Ref<CRichText> TextBasicRemainTime;
    engine::Ref<engine::GameObject> RectVovireRemain;
    engine::Ref<CRichText> TextVovireRemain;

    bool isBasicPurchased = false;
    bool isVovirePurchased = false;
    double basicRemainTime = 0;
    double vovireRemainTime = 0;
    std::string remainStringFormat;

protected:
    void Update() override;

private:
    bool CountDown(double& remain, double deltaTime, const engine::Ref<CRichText>& text);
    bool wired = false;
};

}  // namespace Tonvale::UI
