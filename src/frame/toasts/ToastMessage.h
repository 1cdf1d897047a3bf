#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::UI {

// Which animation plays a toast.
enum class ToastMessageType : int32_t {
    NORMAL = 0,       // one line of text
    ARROW_TEXT = 1,   // a title with a text before and a text after an arrow
    ARROW_VALUE = 2,  // a title with a number before and one after an arrow, the after number counting
};

// One toast to show, directly or through the manager's queue.
class ToastMessage {
public:
    ToastMessage() = default;
    // NORMAL.
    ToastMessage(std::string title, float delay);
    // ARROW_TEXT.
    ToastMessage(std::string title, std::string before, std::string after, float delay);
    // ARROW_VALUE; `before` and `after` are formats with "{0}" for the numbers.
    ToastMessage(std::string title, std::string before, std::string after, float beforeValue, float afterValue,
                 std::string decimalPoint, float delay);

    ToastMessageType MessageType = ToastMessageType::NORMAL;
    // The line of a NORMAL toast; the title of the others.
    std::string Title;
    std::string BeforeText;
    int32_t BeforeInt = 0;
    float BeforeFloat = 0.0f;
    std::string AfterText;
    int32_t AfterInt = 0;
    float AfterFloat = 0.0f;
    // Number format of the counted values, as in "N2".
    std::string DecimalPoint;
    // Seconds a NORMAL toast stays fully shown; negative means 2.
    float Delay = 0.0f;
    // Play PlaySFX when the queue takes the message.
    bool PlaySFX_ON = false;
    std::string PlaySFX;
};

}  // namespace Tonvale::UI
