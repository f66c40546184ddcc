#pragma once
// The component types and button methods of the shop, ads, social login, daily rewards, notifications
// and the lives and reward popups.

namespace Tansy {
void RegisterServicesComponents();
}
