/*
 * Passes text or a picture to the share sheet extension that is looked up once at construction. A
 * picture takes a fixed path: count the event, check the picture, encode it as JPEG, write it to
 * disk, then give the sheet the file's path instead of the pixels. A failed check, encoding or
 * write throws, so the sheet is reached only once the file is in place.
 */
#include "host/services/push/SharingManager.h"

#include <stdexcept>

#include "runtime/render/Image.h"
#include "runtime/storage/FileIo.h"

namespace host {

SharingManager::SharingManager(runtime::ExtensionBridge& extensions, ITrackingManager& tracking,
                               std::string applicationId, std::filesystem::path documents, ServiceLog log)
    : sheet_(extensions.find(EXTENSION_ID)), tracking_(tracking), applicationId_(std::move(applicationId)),
      documents_(std::move(documents)), log_(std::move(log))
{
}

std::string SharingManager::pictureText(std::string_view message) const
{
    return std::string(message) + " Play for free - " + std::string(STORE_PAGE) + applicationId_ +
           std::string(REFERRER);
}

void SharingManager::shareText(std::string_view title, std::string_view message)
{
    sheet_.call("shareText", {std::string(title), std::string(message)});
}

void SharingManager::shareImage(const bridge::Picture& image, std::string_view title, std::string_view message)
{
    log_.debug("SharingManager: shareImage title: " + std::string(title));
    // Sent before the checks, so the event counts attempts to share, including those that throw
    // below.
    tracking_.trackCustomEvent("shareImage");
    if (!image || image->empty()) {
        throw std::runtime_error("there is no picture to share");
    }
    const auto bytes = runtime::encodeJpeg(*image, JPEG_QUALITY);
    if (bytes.empty()) {
        throw std::runtime_error("the picture could not be encoded");
    }
    // The error can be dropped here: if the folder is still missing, the write below fails and
    // throws with the cause.
    std::error_code ignored;
    std::filesystem::create_directories(documents_, ignored);
    const auto file = documents_ / PICTURE_FILE;
    const auto written = runtime::writeFileAtomically(file, bytes);
    if (!written) {
        throw std::runtime_error("the picture could not be written: " + written.error());
    }
    log_.debug("SharingManager: file save complete.  Getting ready to share.");
    sheet_.call("shareImage", {file.string(), std::string(title), pictureText(message)});
    log_.debug("Share Complete.");
}

}  // namespace host
