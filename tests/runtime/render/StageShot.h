#pragma once
/// A stage drawn whole by the software compositor into a PNG file, for the tests that leave a picture of what
/// they showed.

#include <filesystem>
#include <fstream>

#include "runtime/display/Stage.h"
#include "runtime/render/Image.h"
#include "runtime/render/SoftwareCompositor.h"

namespace runtime::testing {

/// Draws `stage` into the PNG file `file`, its folder made if need be, and returns the pixels drawn.
inline Image shootStage(Stage& stage, const std::filesystem::path& file)
{
    SoftwareCompositor compositor;
    stage.renderWhole(compositor);
    Image image = compositor.readPixels();
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    const auto png = encodePng(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return image;
}

}  // namespace runtime::testing
