#pragma once
/// Module files made on the fly for the module tests: a zip archive of the given paths and contents.

#include <map>
#include <string>

#include "runtime/storage/FileIo.h"

namespace runtime {

using ModuleContent = std::map<std::string, std::string>;

/// The bytes of a zip archive holding `content`, compressed.
Bytes zipOf(const ModuleContent& content);

/// The bytes of a PNG file of `width` x `height` opaque white pixels, as text for `ModuleContent`.
std::string pngOf(int width, int height);

/// A manifest of a 1024x600 module with `extra` attributes.
std::string manifestXml(const std::string& extra = "entry=\"ashgrove\"");

}  // namespace runtime
