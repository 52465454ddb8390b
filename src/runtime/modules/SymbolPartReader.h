#pragma once
/// Reads the parts of a sprite, a clip frame or a button state: the `place`, `rect` and `text` elements below a
/// node, in drawing order.

#include <string>

#include <pugixml.hpp>

#include "runtime/modules/CheckedAttributes.h"
#include "runtime/modules/SymbolDefinitions.h"

namespace runtime {

/// The parts below `node`; `where` names the node in problems.
SymbolParts readSymbolParts(const pugi::xml_node& node, const std::string& where, const SymbolProblem& problem);

}  // namespace runtime
