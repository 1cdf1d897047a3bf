#pragma once

#include "engine/core/Component.h"

namespace Tonvale::Models {
class Item;
}

namespace Tonvale::UI {

// The component of a profile template ("profile_item.{key}"): it presents its catalogue item.
class ControlProfileItemBase : public engine::Component {
public:
    // Called once, after the template has been placed.
    virtual void InitItem(const Models::Item& item) = 0;
};

// An icon template: the picture is all of it.
class ControlProfileItemIcon : public ControlProfileItemBase {
public:
    void InitItem(const Models::Item&) override {}
};

// A border template: the picture is all of it.
class ControlProfileItemIconBorder : public ControlProfileItemBase {
public:
    void InitItem(const Models::Item&) override {}
};

}  // namespace Tonvale::UI
