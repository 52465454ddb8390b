#pragma once
/// A picture file that ships in the package, read and decoded only when it is first drawn. A file that is
/// missing or is no picture shows nothing.

#include <string_view>

#include "runtime/display/Picture.h"
#include "runtime/storage/PackagedFiles.h"

namespace host {

/// Pictures larger than this are not read.
inline constexpr std::size_t MAX_PICTURE_BYTES = std::size_t{16} * 1024 * 1024;

/// `package` must outlive the picture.
runtime::Ref<runtime::Picture> packagedPicture(const runtime::PackagedFiles& package, std::string_view path,
                                               double density = runtime::Picture::ART_DENSITY);

}  // namespace host
