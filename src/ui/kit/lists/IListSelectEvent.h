#pragma once

namespace Tonvale::UI {

// What a list item reports to its list.
template <class T>
class IListSelectEvent {
public:
    virtual ~IListSelectEvent() = default;
    virtual void InvokeSelected(const T& itemValue) = 0;
    virtual void InvokeDeSelected(const T& itemValue) = 0;
};

}  // namespace Tonvale::UI
