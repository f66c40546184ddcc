#pragma once

namespace Tansy {

// Registers the cookbook's component types and the methods its templates' buttons call.
void RegisterCookbookComponents();

}  // namespace Tansy
