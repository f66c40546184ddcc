// The six colour symbols, shared by the marbles and the legend of the contact sheet.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

// Builds the path of a symbol ("ring", "star", "drop", "leaf", "heart", "diamond") of about `size` px
// centred on (cx, cy). An unknown name builds nothing.
void SymbolPath(cairo_t* cr, const std::string& name, double cx, double cy, double size);

}  // namespace art
