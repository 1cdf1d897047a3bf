/*
 * Checks that a list of jobs runs in parallel, with the last job on the calling thread, and that
 * the call returns only when all have ended. Jobs report through thread ids, counters and
 * exceptions, which the tests read after the call.
 */
#include "engine/core/RunAtOnce.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(RunAtOnce, EveryJobEndsBeforeItReturnsAndTheLastRunsOnTheCallingThread) {
    constexpr std::size_t jobs = 4;
    // One slot per job, so the threads never write to the same element. A slot still holding the
    // default id means its job had not ended.
    std::vector<std::thread::id> ranOn(jobs);
    std::vector<std::function<void()>> work;
    for (std::size_t i = 0; i < jobs; ++i) work.emplace_back([&ranOn, i] { ranOn[i] = std::this_thread::get_id(); });
    engine::RunAtOnce(work);
    EXPECT_EQ(ranOn.back(), std::this_thread::get_id());
    for (std::size_t i = 0; i + 1 < jobs; ++i) {
        EXPECT_NE(ranOn[i], std::thread::id()) << "job " << i << " had not ended";
        EXPECT_NE(ranOn[i], std::this_thread::get_id()) << "job " << i << " ran on the calling thread";
    }
}

TEST(RunAtOnce, TheJobsRunAtTheSameTime) {
    // Each job waits until all have started: run one after another, none would end.
    constexpr int jobs = 3;
    std::atomic<int> started = 0;
    // The last job waits here too, so the calling thread must have started the others before it
    // runs its own.
    const auto meet = [&] {
        started.fetch_add(1);
        while (started.load() < jobs) std::this_thread::yield();
    };
    const std::function<void()> work[] = {meet, meet, meet};
    engine::RunAtOnce(work);
    EXPECT_EQ(started.load(), jobs);
}

TEST(RunAtOnce, OfSeveralFailuresTheFirstInOrderIsRethrownAfterAllEnded) {
    struct Case {
        const char* name;
        std::vector<bool> throws;
        std::string rethrown;  // empty: none
    };
    const Case cases[] = {
        {"none fails", {false, false, false}, ""},
        {"a thread's job", {false, true, false}, "1"},
        {"the calling thread's job", {false, false, true}, "2"},
        {"the first and the last", {true, false, true}, "0"},
        {"one job alone", {true}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> ended = 0;
        std::vector<std::function<void()>> work;
        for (std::size_t i = 0; i < c.throws.size(); ++i)
            work.emplace_back([&ended, i, fail = bool(c.throws[i])] {
                // Counted before the throw, so failing jobs are included in the total.
                ended.fetch_add(1);
                if (fail) throw std::runtime_error(std::to_string(i));
            });
        std::string rethrown;
        try {
            engine::RunAtOnce(work);
        } catch (const std::runtime_error& error) {
            rethrown = error.what();
        }
        // With jobs 0 and 2 failing, "0" is expected: position in the list decides, not which
        // failed first in time.
        EXPECT_EQ(rethrown, c.rethrown);
        EXPECT_EQ(ended.load(), static_cast<int>(c.throws.size()));
    }
    // An empty list has no last job to run and simply returns.
    EXPECT_NO_THROW(engine::RunAtOnce({}));
}

}  // namespace
