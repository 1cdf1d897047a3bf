#include "models/notices/Notice.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Notice::Notice(const JsonReader& node) : NoticeBannerBase(node) {
    Title = node.Text("title");
    Title_EN = node.Text("title_en");
    State = node.EnumLowBits<StateType>("state");
    NoticeShowType = node.Enum<Models::NoticeShowType>("category");
    Content = node.TextOrEmpty("textContent");
}

}  // namespace Tonvale::Models
