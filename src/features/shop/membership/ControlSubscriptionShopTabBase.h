#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CRichText;

enum class SubscriptionTabType : int32_t { BasicMembership = 0, VovireMembership = 1, VovireBenefits = 2 };

// A tab panel of a membership screen with sub-tabs.
class ControlSubscriptionShopTabBase : public engine::Component {
public:
    void OpenTab();
    void CloseTab();
    virtual engine::Task<void> InitTab();

    UI::SubscriptionTabType SubscriptionTabType = UI::SubscriptionTabType::BasicMembership;
    engine::Ref<engine::GameObject> RectMain;
};

// The cosmic benefits tab: the number of accumulated months, which its template fills.
class ControlSubsctiptionShopTabVovireBenefits : public ControlSubscriptionShopTabBase {
public:
    engine::Task<void> InitTab() override;
    void RefreshUI() {}

    engine::Ref<CRichText> TextAccumulatedMonths;
};

}  // namespace Tonvale::UI
