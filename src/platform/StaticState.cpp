#include "platform/StaticState.h"

#include "platform/net/HttpClient.h"
#include "platform/services/DeviceServices.h"

namespace platform {

void ResetStaticState() {
    HttpClient::Reset();
    DeviceServices::Reset();
}

}  // namespace platform
