#pragma once

// The engine's reactive streams in one include: Observable and its operators, Subject, ReactiveProperty.
#include "engine/Observable.h"
#include "engine/ReactiveProperty.h"
#include "engine/Subject.h"
#include "engine/Subscription.h"
