#include "play/options/PopupGlobalPlayOption2.h"

namespace Tonvale::UI {

void PopupGlobalPlayOption2::ClickGameStart() {}

engine::Task<void> PopupGlobalPlayOption2::GameStartAsync() { co_return; }

engine::Task<void> PopupGlobalPlayOption2::GameStart() { co_return; }

engine::Task<void> PopupGlobalPlayOption2::AprilFoolsPlay() { co_return; }

void PopupGlobalPlayOption2::SetTargetMap(int32_t) {}

void PopupGlobalPlayOption2::SetOtherTrackAndMap(int64_t) {}

bool PopupGlobalPlayOption2::IsCanRetry() const { return false; }

}  // namespace Tonvale::UI
