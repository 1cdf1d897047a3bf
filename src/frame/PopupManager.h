#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Logger.h"
#include "engine/Task.h"
#include "frame/IndicatorFlags.h"

namespace VodiVoza {

// Marks an argument record as the arguments of popup class T.
template <class T>
struct IPopupArgs {
    virtual ~IPopupArgs() = default;
};

}  // namespace VodiVoza

namespace Tonvale::UI {

// The popup stack is not built yet: the manager keeps which popups were asked for and what they
// said, logs them, and answers every question with its default (an alert closes at once, a yes/no
// question is answered "no").
class PopupManager {
public:
    struct Request {
        std::string TypeName;
        std::string Content;
        bool Blinder = false;
        VodiVoza::UI::IndicatorFlags Flags = VodiVoza::UI::IndicatorFlags::NONE;
    };

    template <class T>
    static void ShowPopup(const VodiVoza::IPopupArgs<T>& popupParams, bool blinder, VodiVoza::UI::IndicatorFlags indicatorFlags) {
        Record(T::TypeName, T::ContentOf(popupParams), blinder, indicatorFlags);
    }
    // Opens the popup and waits until it has closed; its answer is then on the returned popup.
    template <class T>
    static engine::Task<std::shared_ptr<T>> ShowPopupAndWait(std::shared_ptr<const VodiVoza::IPopupArgs<T>> popupParams, bool blinder,
                                                             VodiVoza::UI::IndicatorFlags indicatorFlags) {
        Record(T::TypeName, T::ContentOf(*popupParams), blinder, indicatorFlags);
        co_return std::make_shared<T>();
    }
    template <class T>
    static bool IsPopupOpend() {
        for (const Request& request : Opened())
            if (request.TypeName == T::TypeName) return true;
        return false;
    }
    static int32_t Count() { return static_cast<int32_t>(Opened().size()); }
    static void CloseAllPopup() { Opened().clear(); }

    static const std::vector<Request>& Requests() { return Opened(); }
    static void Reset() { Opened().clear(); }

private:
    static std::vector<Request>& Opened() {
        static std::vector<Request> opened;
        return opened;
    }
    static void Record(std::string_view typeName, std::string content, bool blinder, VodiVoza::UI::IndicatorFlags flags) {
        engine::Logger::Trace("popup " + std::string(typeName) + ": " + content);
        Opened().push_back(Request{std::string(typeName), std::move(content), blinder, flags});
    }
};

class PopupAlert;
class PopupYesNo;

struct PopupAlertArgs : VodiVoza::IPopupArgs<PopupAlert> {
    explicit PopupAlertArgs(std::string content) : content(std::move(content)) {}
    std::string content;
};

struct PopupYesNoArgs : VodiVoza::IPopupArgs<PopupYesNo> {
    explicit PopupYesNoArgs(std::string content) : content(std::move(content)) {}
    std::string content;
};

// The one-button alert.
class PopupAlert {
public:
    static constexpr std::string_view TypeName = "PopupAlert";
    static std::string ContentOf(const VodiVoza::IPopupArgs<PopupAlert>& args) {
        return static_cast<const PopupAlertArgs&>(args).content;
    }
};

// The yes/no question; `Result` is true for yes.
class PopupYesNo {
public:
    static constexpr std::string_view TypeName = "PopupYesNo";
    static std::string ContentOf(const VodiVoza::IPopupArgs<PopupYesNo>& args) {
        return static_cast<const PopupYesNoArgs&>(args).content;
    }
    bool Result = false;
};

}  // namespace Tonvale::UI
