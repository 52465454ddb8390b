/*
 * Takes its id from the views' own counter and reports an advert's arrival, with its width and
 * height, or its failure to the callback.
 */
#include "host/services/adhub/AdHubView.h"

namespace host {

AdHubView::AdHubView(SamsungAdHubExtension& extension, std::string first, std::string second)
    : AdHubObject(extension, extension.ids().views, "ahv", {std::move(first), std::move(second)})
{
}

void AdHubView::dispose()
{
    // Must come before disconnect, after which callNative does nothing.
    callNative("ahvDispose");
    disconnect();
    callback_ = nullptr;
}

void AdHubView::onStatus(const std::string& code, const std::vector<std::string>& fields)
{
    if (!callback_) {
        return;
    }
    if (code == "SAMSUNG_AH_VIEW_RECEIVED") {
        callback_->onReceived(*this, integerField(fields, 0), integerField(fields, 1));
    } else if (code == "SAMSUNG_AH_VIEW_FAILED") {
        callback_->onFailed(textField(fields, 0));
    }
}

}  // namespace host
