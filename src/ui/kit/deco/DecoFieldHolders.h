#pragma once

#include "engine/core/Component.h"

// Components without behaviour of their own that templates carry.

class ControlLoginFailed : public engine::Component {};

class ControlMargin : public engine::Component {};

class ControlStages : public engine::Component {
public:
    void Setup() {}
};

class ControlBuyTrialTicket : public engine::Component {};

class UserSubscriptionRecord : public engine::Component {};
