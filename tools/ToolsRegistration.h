#pragma once

namespace Tansy {

// The development tools' component types: the level editor's form and its helpers.
void RegisterToolsComponents();

}  // namespace Tansy
