/*
 * Takes its id from the interstitials' own counter and turns three status codes into callback
 * calls; other codes, and statuses that come while no callback is set, are dropped.
 */
#include "host/services/adhub/AdHubInterstitial.h"

namespace host {

AdHubInterstitial::AdHubInterstitial(SamsungAdHubExtension& extension, std::string inventory)
    : AdHubObject(extension, extension.ids().interstitials, "ahi", {std::move(inventory)})
{
}

void AdHubInterstitial::onStatus(const std::string& code, const std::vector<std::string>& fields)
{
    if (!callback_) {
        return;
    }
    if (code == "SAMSUNG_AH_INTERSTITIAL_RECEIVED") {
        callback_->onReceived(*this);
    } else if (code == "SAMSUNG_AH_INTERSTITIAL_FAILED") {
        // A level without a reason gives an empty string.
        callback_->onFailed(textField(fields, 0));
    } else if (code == "SAMSUNG_AH_INTERSTITIAL_CLOSED") {
        callback_->onClosed();
    }
}

}  // namespace host
