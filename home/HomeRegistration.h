#pragma once

namespace Tansy {

// The home world's component types and the methods its templates' buttons call.
void RegisterHomeComponents();

}  // namespace Tansy
