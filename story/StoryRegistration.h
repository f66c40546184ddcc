#pragma once

namespace Tansy {

// Registers the story's component types, the methods its templates' buttons call and its action classes.
void RegisterStoryComponents();

}  // namespace Tansy
