#include "models/gacha/Gacha.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "models/account/RecordQueries.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/UserGacha.h"
#include "models/json/JsonReader.h"
#include "net/User.h"

namespace Tonvale::Models {

Gacha::Gacha(const JsonReader& node) {
    ID = node.Int("pk");
    Key = node.Text("key");
    Order = node.Int("order");
    State = node.Enum<GachaState>("state");
    GachaType = node.Enum<Models::GachaType>("gachaType");
    DrawTicketKey = node.TextOrEmpty("drawTicketKey");
    DrawMoneyKey = node.Text("drawMoneyKey");
    DrawOnePrice = node.Int("drawOncePrice");
    DrawTenInOncePrice = node.Int("drawTenInOncePrice");
    StarBitItemKey = node.Text("starBitItemKey");
    IsTemporary = node.Bool("isTemporary");
    DefaultStarbitAmount = node.Int("defaultStarbitAmount");
    StardustItemKey = node.Text("stardustItemKey");
    StardustAmount = node.Int("defaultStardustAmount");
    if (IsTemporary) {
        OpenDate = node.Date("openDate");
        CloseDate = node.Date("closeDate");
    }
}

std::string Gacha::Name() const { return RecordQueries::Localized(engine::Format("gachatitle.{0}", Key)); }

bool Gacha::IsStepUpOver() const {
    if (GachaType != Models::GachaType::STEPUP) return false;
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    const UserGacha* counters =
        user ? FirstOf(user->UserGachas, [this](const UserGacha& userGacha) { return userGacha.GachaID == ID; }) : nullptr;
    const int64_t position = counters ? counters->StepUpCount : 0;
    const int64_t steps = user && user->GachaStepUps
                              ? std::count_if(user->GachaStepUps->begin(), user->GachaStepUps->end(),
                                              [this](const GachaStepUp& step) { return step.GachaID == ID; })
                              : 0;
    return position >= steps;
}

bool Gacha::IsReleased() const {
    if (State != GachaState::RELEASED) return false;
    if (IsTemporary) {
        const engine::DateTime now = engine::Clock::UtcNow();
        if (now < OpenDate || CloseDate < now) return false;
    }
    return !IsStepUpOver();
}

}  // namespace Tonvale::Models
