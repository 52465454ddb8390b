#pragma once
/// The small rules the promotion's model and views share: which links open in the browser, which names may be
/// used as picture files, the grey of a disabled button, and reading the configuration.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/render/Filter.h"
#include "runtime/storage/FileFolder.h"
#include "runtime/storage/Result.h"

namespace games::AdVerroUtils {

/// Whether `link` is a web link: it starts with "http://", "https://" or "ftp://" and a host of at least two
/// dotted labels. Anything else (a store link, a bare package id) is for the store opener.
bool isWebLink(std::string_view link);
inline bool checkIfGameUrlIsExternalFunction(std::string_view link)
{
    return !isWebLink(link);
}

/// Whether `name` is a plain file or folder name that stays where it is put: letters, digits, dots, hyphens and
/// underscores, not starting with a dot. Names from the server are checked so, so that none leads elsewhere.
bool isPlainName(std::string_view name);

/// Greys a picture and leaves its alpha.
runtime::ColorMatrixFilter grayFilter();

/// The largest configuration read, from the package or the server.
inline constexpr std::size_t MAX_CONFIGURATION_BYTES = std::size_t{1} * 1024 * 1024;

/// The configuration's JSON in `text`, refused when it is larger than `MAX_CONFIGURATION_BYTES` or nested deeper
/// than a stored file may be; the failure says why.
runtime::Result<nlohmann::json> parseConfiguration(std::string_view text);

/// The JSON of the packaged file at `path`.
runtime::Result<nlohmann::json> loadJSON(const runtime::FileFolder& package, std::string_view path);

}  // namespace games::AdVerroUtils
