/*
 * Builds a form post that changes one profile decoration: the type picks the field name and the
 * key becomes its value, so one request carries one decoration.
 */
#include "net/profile/ApiUserProfileSet.h"

#include "models/items/ProfileItemType.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

// The form field that carries a decoration of this type; empty for a type that has none.
std::string_view ProfileItemField(Models::ProfileItemType profileItemType) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a new type. Until it has a case, it ends at the empty name below.
    switch (profileItemType) {
        case Models::ProfileItemType::PROFILE_ICON: return "iconKey";
        case Models::ProfileItemType::PROFILE_TITLE: return "titleKey";
        case Models::ProfileItemType::PROFILE_BORDER: return "iconBorderKey";
        case Models::ProfileItemType::PROFILE_BACKGROUND: return "backgroundKey";
        case Models::ProfileItemType::PROFILE_CHARACTER: return "characterKey";
    }
    return {};
}

}  // namespace

ApiUserProfileSet::ApiUserProfileSet(Models::ProfileItemType profileItemType, const std::string& key, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    const std::string_view field = ProfileItemField(profileItemType);
    // For example, PROFILE_BORDER with key "k" sends iconBorderKey=k, while a type with an empty
    // name drops the key and sends the error text instead.
    if (field.empty())
        AddFieldText("error", "not type added to api user profile update");
    else
        AddFieldText(field, key);
}

}  // namespace Tonvale::Api
