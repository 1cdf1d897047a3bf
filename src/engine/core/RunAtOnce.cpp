/*
 * Runs the jobs on one thread each, the last on the caller's, and keeps their exceptions until the
 * threads are joined.
 */
#include "engine/core/RunAtOnce.h"

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

void RunAtOnce(std::span<const std::function<void()>> jobs) {
    if (jobs.empty()) return;
    std::vector<std::exception_ptr> failures(jobs.size());
    const auto run = [&](std::size_t index) {
        try {
            jobs[index]();
        } catch (...) {
            // Each job writes only its own slot, so no lock is needed; an exception that left a
            // std::thread would end the program.
            failures[index] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(jobs.size() - 1);
    for (std::size_t index = 0; index + 1 < jobs.size(); ++index) {
        try {
            threads.emplace_back(run, index);
        } catch (const std::system_error&) {
            run(index);
        }
    }
    run(jobs.size() - 1);
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
