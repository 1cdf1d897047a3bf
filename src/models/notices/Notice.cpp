/*
 * Reads a notice from JSON after the base constructor has taken the shared fields, adding both
 * titles, the kind and the body. TargetID keeps its 0.
 */
#include "models/notices/Notice.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Notice::Notice(const JsonReader& node) : NoticeBannerBase(node) {
    Title = node.MessageText("title");
    Title_EN = node.MessageText("title_en");
    State = node.EnumLowBits<StateType>("state");
    NoticeShowType = node.Enum<Models::NoticeShowType>("category");
    Content = node.DescriptionTextOrEmpty("textContent");
}

}  // namespace Tonvale::Models
