#pragma once
/// A module's manifest.xml: its authored size and frame rate, and what becomes its root object, either code
/// compiled into the app (`entry`) or one of its symbols (`root`).

#include <string>

#include <pugixml.hpp>

#include "runtime/storage/Result.h"

namespace runtime {

struct ModuleManifest {
    static constexpr double DEFAULT_FRAME_RATE = 60;

    int width = 0;
    int height = 0;
    double frameRate = DEFAULT_FRAME_RATE;
    /// The name of the compiled entry; empty when there is none.
    std::string entry;
    /// The symbol that is the module's root; empty when there is none.
    std::string root;

    /// Reads `<module width= height= frameRate= entry=|root=/>`. The size is required; a module may have an entry
    /// or a root or neither (a module of symbols only), never both.
    static Result<ModuleManifest> read(const pugi::xml_node& node);
};

}  // namespace runtime
