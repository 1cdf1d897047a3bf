#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// The developers' inspector: grants an item to the signed-in test account or deletes one, exports the
// catalogue's media for an offline installation and starts the content-key audit. The developer scene
// of the test-server build drives it; nothing of the game calls it.
class OrunaManager : public engine::Component {
public:
    engine::Task<void> AddItem(std::string itemKey, int32_t amount);
    engine::Task<void> UnReleaseUserItem(std::string itemKey);
    // The media export, under the loading overlay; a guest only gets an error line.
    engine::Task<void> SaveMetaData();
    // The content-key audit, the same way.
    engine::Task<void> CheckAddressable();
    bool IsReady() const;
    // Takes the busy flag of the item actions when it is free.
    bool CanCoroutineAndStart();
    bool IsShowOption() const { return showItemSetUI || showSaveMetaData || showCheckAddressbles; }

    bool IsStart = false;
    // Set while an item action runs.
    bool IsCoroutinStart = false;
    std::string itemKey;
    int32_t itemAmount = 0;
    bool showItemSetUI = false;
    bool showSaveMetaData = false;
    bool showCheckAddressbles = false;

private:
    // Under the overlay while a user who is not a guest is signed in.
    static engine::Task<void> RunSignedIn(engine::Task<void> work);
};

}  // namespace Tonvale::UI
