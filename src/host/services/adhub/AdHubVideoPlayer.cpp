/*
 * Takes its id from the players' own counter and maps each status code it knows to one callback
 * method. The advert and the content video report arrival and failure separately, while refusal
 * and closing carry no details. Unknown codes, and statuses without a callback, are dropped.
 */
#include "host/services/adhub/AdHubVideoPlayer.h"

namespace host {

AdHubVideoPlayer::AdHubVideoPlayer(SamsungAdHubExtension& extension, std::string inventory)
    : AdHubObject(extension, extension.ids().players, "ahvp", {std::move(inventory)})
{
}

void AdHubVideoPlayer::onStatus(const std::string& code, const std::vector<std::string>& fields)
{
    if (!callback_) {
        return;
    }
    if (code == "SAMSUNG_AH_VIDEO_AD_RECEIVED") {
        callback_->onAdVideoReceived(*this);
    } else if (code == "SAMSUNG_AH_VIDEO_AD_FAILED") {
        // The reason is the first field after the id, or empty when the level ends there.
        callback_->onAdVideoFailed(textField(fields, 0));
    } else if (code == "SAMSUNG_AH_VIDEO_AD_REFUSED_BY_USER") {
        callback_->onAdVideoRefusedByUser();
    } else if (code == "SAMSUNG_AH_VIDEO_CONTENT_RECEIVED") {
        callback_->onContentVideoReceived();
    } else if (code == "SAMSUNG_AH_VIDEO_CONTENT_FAILED") {
        callback_->onContentVideoFailed(textField(fields, 0));
    } else if (code == "SAMSUNG_AH_VIDEO_CLOSED") {
        callback_->onVideoClosed();
    }
}

}  // namespace host
