#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/missions/BattlePass.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CImage;
class CRichText;

// One moving part of a season's decoration.
class ControlBattlePassDecorationItemBase : public engine::Component {
public:
    virtual void InitBattlePassDecorationItem() = 0;
    virtual void OpenDecorationItem() = 0;
    virtual void CloseDecorationItem() = 0;
};

// A season's decoration: its parts and the season's period text.
class ControlBattlePassDecorationBase : public engine::Component {
public:
    virtual engine::Task<void> InitBattlePassDecoration(Models::BattlePass battlePass) = 0;
    virtual void OpenDecoration() = 0;
    virtual void CloseDecoration() = 0;

    std::vector<engine::Ref<ControlBattlePassDecorationItemBase>> ControlBattlePassDecorationItemList;
    engine::Ref<CRichText> TextPeriodTrick;
    engine::Ref<CRichText> TextPeriod;
    std::optional<Models::BattlePass> currentBattlePass;
};

// Stretches over its parent, starts its parts and shows the period; opens and closes its parts.
class ControlBattlePassDecoration : public ControlBattlePassDecorationBase {
public:
    engine::Task<void> InitBattlePassDecoration(Models::BattlePass battlePass) override;
    void OpenDecoration() override;
    void CloseDecoration() override;
};

// A decoration whose main panel slides in from the right when it opens and back out when it closes.
class ControlBattlePassDecorationIdol : public ControlBattlePassDecoration {
public:
    static constexpr float DefaultDistance = 1000.0f;
    static constexpr float MoveDuration = 0.5f;

    engine::Task<void> InitBattlePassDecoration(Models::BattlePass battlePass) override;
    void OpenDecoration() override;
    void CloseDecoration() override;

    engine::Ref<engine::RectTransform> RectMainUI;

protected:
    void Awake() override;
};

// Images that fade in when the decoration opens and out when it closes.
class ControlBattlePassDecorationImage : public ControlBattlePassDecorationItemBase {
public:
    static constexpr float FadeDuration = 0.5f;

    void InitBattlePassDecorationItem() override;
    void OpenDecorationItem() override;
    void CloseDecorationItem() override;

    std::vector<engine::Ref<CImage>> ImageList;
};

}  // namespace Tonvale::UI
