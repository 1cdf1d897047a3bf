/*
 * Each constructor fixes the message type, which later decides how ToastMessageManager's queue
 * plays it; fields not listed keep their defaults.
 */
#include "frame/toasts/ToastMessage.h"

#include <utility>

namespace Tonvale::UI {

ToastMessage::ToastMessage(std::string title, float delay)
    : MessageType(ToastMessageType::NORMAL), Title(std::move(title)), Delay(delay) {}

ToastMessage::ToastMessage(std::string title, std::string before, std::string after, float delay)
    : MessageType(ToastMessageType::ARROW_TEXT),
      Title(std::move(title)),
      BeforeText(std::move(before)),
      AfterText(std::move(after)),
      Delay(delay) {}

// Sets the float pair only. BeforeInt and AfterInt stay 0, so a message meant for ToastMessageInt
// needs them assigned afterwards.
ToastMessage::ToastMessage(std::string title, std::string before, std::string after, float beforeValue,
                           float afterValue, std::string decimalPoint, float delay)
    : MessageType(ToastMessageType::ARROW_VALUE),
      Title(std::move(title)),
      BeforeText(std::move(before)),
      BeforeFloat(beforeValue),
      AfterText(std::move(after)),
      AfterFloat(afterValue),
      DecimalPoint(std::move(decimalPoint)),
      Delay(delay) {}

}  // namespace Tonvale::UI
