/*
 * Gives the reactive tests a common way to collect what a stream delivers and a clean starting
 * point, so that time or pending waits from one test cannot leak into the next.
 */
#pragma once
// What the reactive tests share: a recorder of a stream's deliveries and a fixture on a fresh frame clock.

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/reactive/Reactive.h"

namespace reactivetest {

using engine::Observable;
using engine::ReactiveFrame;
using engine::ReactiveProperty;
using engine::Subject;
using engine::Subscription;
using engine::Subscriptions;

// Everything a stream delivered, in order.
template <class T>
struct Recorder {
    std::vector<T> values;
    int completed = 0;
    std::vector<std::string> errors;

    // The callbacks keep a pointer to this recorder, so it must stay in place and outlive the
    // deliveries. Declare it before the subscription.
    engine::Observer<T> Observer() {
        return engine::Observer<T>([this](const T& value) { values.push_back(value); },
                                   [this](std::exception_ptr error) {
                                       // An exception_ptr can be read only by rethrowing it. Types
                                       // not derived from std::exception are not caught here.
                                       try {
                                           std::rethrow_exception(error);
                                       } catch (const std::exception& e) {
                                           errors.push_back(e.what());
                                       }
                                   },
                                   [this] { ++completed; });
    }
};

inline std::exception_ptr Failure(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }

class ReactiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::ReactiveFrame::Reset();
    }
    // Drops waits that a test left pending.
    void TearDown() override { engine::ReactiveFrame::Reset(); }
};

}  // namespace reactivetest
