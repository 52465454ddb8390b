/// Feeds a picture file, as a web page, a promotion, an advert or a downloaded module may hand us one, through
/// the header reader that sizes it for a layout and through the decoder, and holds the two to each other.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "runtime/render/Image.h"
#include "runtime/render/PictureSize.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    runtime::prepareImageCodecs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<runtime::Size> named = runtime::pictureSizeOf(bytes);
    // What a layout learns from the first bytes alone must not change with the rest of the file.
    const std::optional<runtime::Size> namedByHead =
        runtime::pictureSizeOf(bytes.first(std::min(size, runtime::PICTURE_HEAD_BYTES)));
    if (named && namedByHead && *named != *namedByHead) {
        std::abort();
    }
    std::string error;
    const std::optional<runtime::Image> image = runtime::decodeImage(bytes, &error);
    if (!image) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    // Whatever decodes is within the limits and was sized by its header to the pixel.
    const runtime::Size decoded{static_cast<double>(image->width()), static_cast<double>(image->height())};
    if (!runtime::decodableSize(image->width(), image->height()) || named != decoded ||
        (namedByHead && *namedByHead != decoded)) {
        std::abort();
    }
    return 0;
}
