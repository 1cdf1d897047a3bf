#pragma once

#include <cstdint>
#include <string>

#include "models/notices/NoticeBannerBase.h"

namespace Tonvale::Models {

class JsonReader;

enum class NoticeShowType : int32_t { UPDATE = 0, NOTICE = 1 };

// A notice of the notice board.
class Notice : public NoticeBannerBase {
public:
    explicit Notice(const JsonReader& node);

    std::string Title;
    // The English title.
    std::string Title_EN;
    Models::NoticeShowType NoticeShowType = Models::NoticeShowType::UPDATE;
    // The body of a text notice.
    std::string Content;
    // Not sent by the server.
    int64_t TargetID = 0;
};

}  // namespace Tonvale::Models
