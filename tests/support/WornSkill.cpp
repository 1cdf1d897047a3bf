#include "support/WornSkill.h"

#include <memory>
#include <string>
#include <vector>

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/characters/Skill.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace tests {

namespace {

template <class T>
void Append(Tonvale::Collection<T>& list, T record) {
    auto copy = list ? std::make_shared<std::vector<T>>(*list) : std::make_shared<std::vector<T>>();
    copy->push_back(std::move(record));
    list = std::move(copy);
}

}  // namespace

void WearSkill(std::string_view conditionKey, const nlohmann::json& conditionObj, bool owned) {
    std::shared_ptr<Tonvale::User> user = Tonvale::Global::User();
    if (!user) {
        user = std::make_shared<Tonvale::User>();
        user->Token = "token";
        Tonvale::Global::SetUser(user);
    }
    constexpr int64_t skinPk = 9101, skillPk = 9102;
    Append(user->Items, Tonvale::Models::Item(ParsedJson(nodes::Item(
                            {{"pk", skinPk}, {"key", "character.skilled"}, {"category", 404}, {"rootCharacterKey", "rootcharacter.skilled"}}))));
    Append(user->Items, Tonvale::Models::Item(ParsedJson(nodes::Item({{"pk", skillPk}, {"key", "skill.skilled"}, {"category", 0}}))));
    if (owned) Append(user->UserItems, Tonvale::Models::UserItem(ParsedJson(nodes::Holding({{"pk", 9103}, {"ItemPk", skillPk}}))));
    Append(user->Skills, Tonvale::Models::Skill(ParsedJson(nlohmann::json{{"pk", 91},
                                                                          {"skillItemKey", "skill.skilled"},
                                                                          {"isPassive", 1},
                                                                          {"sourceItemKey", "rootcharacter.skilled"},
                                                                          {"conditionKey", std::string(conditionKey)},
                                                                          {"conditionObj", conditionObj}})));
    std::shared_ptr<Tonvale::Models::UserProfile> profile =
        user->Profile() ? user->Profile()->GetClone()
                        : std::make_shared<Tonvale::Models::UserProfile>(user->ID, "player", "icon.default", "title.default",
                                                                         "iconborder.default", "background.default", "");
    profile->CharacterSkinKey = "character.skilled";
    user->SetProfile(std::move(profile));
}

}  // namespace tests
