#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace Tonvale::Models {
class Product;
class ProductBundle;
}  // namespace Tonvale::Models

namespace Tonvale::Shop {

// The music shop's purchase of one product or bundle in its in-game currency: short of the price, the
// currency's not-enough prompt; else "scene.shop.message.buy" asked; on yes the request under the
// loading overlay; a refusal shows the server's message; a success the reward popups. True once bought.
engine::Task<bool> BuyMusicProductAsync(Models::Product product);
engine::Task<bool> BuyMusicProductBundleAsync(Models::ProductBundle bundle);

}  // namespace Tonvale::Shop
