/*
 * Turns a mail's rewards into display texts. One method builds the list, packs before items, and
 * the other joins that same list into a single string, so both show the same wording.
 */
#include "features/lobby/mail/CommunityHelper.h"

#include "engine/base/Format.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "net/User.h"

namespace Tonvale::UI {

namespace {

std::string MailRewardItemName(const std::string& key) {
    const auto user = Global::User();
    // Without a user there is no catalogue to ask, so the name falls back to the key as well.
    const Models::Item* item = user ? user->ItemOfKey(key) : nullptr;
    return item ? item->Name() : key;
}

}  // namespace

std::vector<std::string> CommunityHelper::GetMailAllRewardStringList(const Models::Mail& mail) {
    std::vector<std::string> texts;
    for (const Models::RewardPack& pack : mail.RewardPacks())
        texts.push_back(engine::Format("{0} x{1}", L::Get("word.pack", pack.Key()), pack.Value));
    for (const Models::RewardItem& reward : mail.RewardItems())
        texts.push_back(engine::Format("{0} x{1}", MailRewardItemName(reward.Key()), reward.Value));
    return texts;
}

std::string CommunityHelper::GetMailRewardListString(const Models::Mail& mail) {
    std::string joined;
    // The separator also follows the last text: "A x1" and "B x2" give "A x1, B x2, ". A mail
    // without rewards gives an empty string.
    for (const std::string& text : GetMailAllRewardStringList(mail)) joined += text + ", ";
    return joined;
}

}  // namespace Tonvale::UI
