/*
 * Publishes the single ShopController as the shop service on waking, unless one is already
 * registered, and withdraws it on destruction only if this copy registered it.
 */
#include "services/shop/ShopServiceLink.h"

#include "foundation/scenes/ServiceLinks.h"
#include "services/shop/ShopController.h"

namespace Tansy {


void ShopServiceLink::Awake() {
    if (Services::ServiceLinks::Shop()) return;
    Services::ServiceLinks::SetShop(&ShopController::Instance());
    registered_ = true;
}

void ShopServiceLink::OnDestroy() {
    if (registered_) Services::ServiceLinks::SetShop(nullptr);
}

}  // namespace Tansy
