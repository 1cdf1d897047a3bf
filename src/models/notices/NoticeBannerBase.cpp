/*
 * Reads the fields that notices and event banners share. It runs before the bodies of the derived
 * constructors, so a value they assign to the same field replaces the one read here.
 */
#include "models/notices/NoticeBannerBase.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

NoticeBannerBase::NoticeBannerBase(const JsonReader& node) {
    State = node.EnumLowBits<StateType>("state");
    NoticeBannerType = node.Enum<Models::NoticeBannerType>("type");
    NoticeBannerActionType = node.Enum<Models::NoticeBannerActionType>("actionType");
    ActionTargetID = node.Long("targetID", 0);
    FileName = node.TextOrEmpty("fileName");
    HyperLink = node.TextOrEmpty("hyperlink");
}

}  // namespace Tonvale::Models
