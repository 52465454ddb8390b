#pragma once
/// Reads one symbol file (`<symbols>` with `picture`, `sprite`, `clip` and `button` elements, as the content
/// guide describes) into a module's library. The file is checked as it is read: an unknown element or
/// attribute, a value that is no number, a `place` without a symbol, a name that is taken, each is one problem;
/// what can be kept of the rest is kept.

#include <functional>
#include <string>

#include <pugixml.hpp>

#include "runtime/modules/CheckedAttributes.h"
#include "runtime/modules/SymbolLibrary.h"

namespace runtime {

/// Reads the symbols below `root` into `library`, whose pictures are already in it; each problem goes to
/// `problem`.
void readSymbolFile(const pugi::xml_node& root, SymbolLibrary& library, const SymbolProblem& problem);

}  // namespace runtime
