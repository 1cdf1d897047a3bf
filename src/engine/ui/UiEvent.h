#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Logger.h"

namespace engine {

// A widget's event (a click, a new value): listeners are added and removed and all are called in
// the order they were added. A listener may add or remove listeners while it runs (the ones
// present when the call began are called), and one that throws is logged without stopping the rest.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // An id for RemoveListener.
    int32_t AddListener(Listener listener) {
        int32_t id = nextId++;
        listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int32_t id) {
        std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int32_t ListenerCount() const { return static_cast<int32_t>(listeners.size()); }

    void Invoke(const Args&... args) const {
        const std::vector<Entry> copy = listeners;
        for (const Entry& entry : copy) {
            if (!entry.listener) continue;
            try {
                entry.listener(args...);
            } catch (const std::exception& e) {
                Logger::Error(std::string("exception in a UI event listener: ") + e.what());
            } catch (...) {
                Logger::Error("exception in a UI event listener");
            }
        }
    }

private:
    struct Entry {
        int32_t id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int32_t nextId = 1;
};

}  // namespace engine
