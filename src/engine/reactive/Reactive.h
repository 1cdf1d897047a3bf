#pragma once

// The engine's reactive streams in one include: Observable and its operators, Subject, ReactiveProperty.
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
