/*
 * Counts the tracks of the user's ad-play rotation, writes the number into the second message, and
 * only then awaits the inherited tutorial run.
 */
#include "features/lobby/tutorials/ControlAdPlayListTutorial.h"

#include <cstddef>
#include <memory>

#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

engine::Task<void> ControlAdPlayListTutorial::ShowTutorial() {
    // The Ref goes into the coroutine by value, so its frame keeps a handle of its own while it is
    // suspended.
    return ShowAdPlayListTutorialCore(engine::Ref<ControlAdPlayListTutorial>(this));
}

engine::Task<void> ControlAdPlayListTutorial::ShowAdPlayListTutorialCore(engine::Ref<ControlAdPlayListTutorial> self) {
    if (!self) co_return;
    // Stays 0 without a user or a rotation, and the message is still written. Lists of 3, 2, 4 and
    // 1 ids give 10; an id in two lists counts twice.
    std::size_t count = 0;
    std::shared_ptr<User> user = Global::User();
    if (user && user->AdPlayRotationSong) {
        const Models::AdPlayRotationSong& rotation = *user->AdPlayRotationSong;
        count = rotation.DefaultTrackIds.size() + rotation.NewTrackIds.size() + rotation.MiddleTrackIds.size() +
                rotation.FinalTrackIds.size();
    }
    if (self->TextSecondMessage) self->TextSecondMessage->SetText(L::Get("scene.adplaylist.toturial_step_2", static_cast<int32_t>(count)));
    auto shown = ShowTutorialCore(engine::Ref<ControlToastMessageTutorial>(self.Get()));
    co_await shown;
}

}  // namespace Tonvale::UI
