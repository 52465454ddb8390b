#pragma once
/// The style sheet under every page: what a browser does before any author style (block elements, headings, lists,
/// links, tables). The HTML engine ships none, so this is ours; it is short because our pages are simple.

#include <string_view>

namespace runtime {

std::string_view defaultStyleSheet();

}  // namespace runtime
