#pragma once

namespace Tansy {

// The home world's component types (one line each, grouped by folder).
void RegisterHomeComponents();

}  // namespace Tansy
