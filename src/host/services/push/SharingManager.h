#pragma once
/// Shares a text, or a picture with the app's store link, through the system share sheet. The picture is
/// written as "image_for_share.jpg" in the player's documents folder first, replacing the last one; a failure
/// to encode or write it reaches the caller before anything reaches the share sheet.

#include <filesystem>
#include <string>

#include "host/core/IHostServices.h"
#include "host/services/ServiceLog.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class SharingManager : public ISharingManager {
public:
    static constexpr std::string_view EXTENSION_ID = "com.share.sheet";
    static constexpr std::string_view PICTURE_FILE = "image_for_share.jpg";
    static constexpr int JPEG_QUALITY = 70;
    /// The app's store page, whatever the distribution context: a shared link must open on any phone.
    static constexpr std::string_view STORE_PAGE = "https://play.google.com/store/apps/details?id=air.";
    static constexpr std::string_view REFERRER = "&referrer=utm_source%3DshareImage";

    SharingManager(runtime::ExtensionBridge& extensions, ITrackingManager& tracking, std::string applicationId,
                   std::filesystem::path documents, ServiceLog log);

    void shareImage(const bridge::Picture& image, std::string_view title, std::string_view message) override;
    void shareText(std::string_view title, std::string_view message) override;

    /// The text that goes with a shared picture.
    std::string pictureText(std::string_view message) const;

private:
    runtime::ExtensionContext sheet_;
    ITrackingManager& tracking_;
    std::string applicationId_;
    std::filesystem::path documents_;
    ServiceLog log_;
};

}  // namespace host
