#include "host/services/PackagedPicture.h"

#include <string>

namespace host {

runtime::Ref<runtime::Picture> packagedPicture(const runtime::PackagedFiles& package, std::string_view path,
                                               double density)
{
    auto decode = [&package, path = std::string(path)] {
        const auto bytes = package.read(path, MAX_PICTURE_BYTES);
        if (!bytes) {
            return runtime::Image();
        }
        return runtime::decodeImage(*bytes).value_or(runtime::Image());
    };
    return std::make_shared<runtime::Picture>(std::move(decode), density);
}

}  // namespace host
