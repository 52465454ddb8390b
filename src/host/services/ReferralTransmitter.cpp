#include "host/services/ReferralTransmitter.h"

#include "host/services/ComponentEncoding.h"
#include "host/services/ReferralExtension.h"

namespace host {

namespace {

constexpr std::string_view RAW_REFERRER = "raw_referrer";
constexpr std::string_view FIELD_PREFIX = "ref_";
constexpr int FIRST_ERROR_STATUS = 400;
/// The answer is one word; anything longer is not the service's.
constexpr std::size_t MAX_ANSWER_BYTES = 4096;

}  // namespace

ReferralTransmitter::ReferralTransmitter(ReferralExtension& extension, runtime::HttpClient& http,
                                         runtime::NamedStores& stores, Destination destination,
                                         std::string_view context)
    : extension_(extension), http_(http), stores_(stores), destination_(std::move(destination)), context_(context)
{
}

void ReferralTransmitter::run()
{
    extension_.log({"Running transmitter for", destination_.name});
    const auto* sent = stores_.open(STORE_NAME).find(destination_.name);
    if (sent && *sent == true) {
        extension_.log({"Already transmitted succesfully"});
        return;
    }
    const auto deviceId = extension_.getDeviceID().value_or("");
    const auto packageName = extension_.getPackageName().value_or("");
    const auto referral = extension_.getReferral().value_or(ReferralExtension::Referral{});
    auto tag = extension_.getReferralTag().value_or("");
    if (tag == "null") {
        tag.clear();
    }
    if (!destination_.tagFilter.empty() && tag != destination_.tagFilter) {
        extension_.log({"Referral tag mismatch:", tag, "vs", destination_.tagFilter, "for", destination_.name});
        return;
    }
    const auto raw = referral.find(std::string(RAW_REFERRER));
    const std::string data = raw != referral.end() ? raw->second.value_or("") : "";

    // These five are encoded here and again by the form, so that the receiver reads them still encoded once.
    runtime::QueryPairs fields = {
        {"package_name", encodeComponent(packageName)}, {"device_id", encodeComponent(deviceId)},
        {"referral_tag", encodeComponent(tag)},         {"referral_data", encodeComponent(data)},
        {"context", encodeComponent(context_)},
    };
    for (const auto& [key, value] : referral) {
        fields.emplace_back(std::string(FIELD_PREFIX) + key, value.value_or(""));
    }
    auto request = runtime::HttpRequest::postForm(destination_.endpoint, fields);
    request.maxBytes = MAX_ANSWER_BYTES;
    request_ = http_.send(std::move(request), [this](runtime::HttpResult& result) { answered(result); });
}

void ReferralTransmitter::answered(runtime::HttpResult& result)
{
    // A failed request is tried again at the next start; so is an error status, which is no answer.
    if (!result.ok() || result.response.status >= FIRST_ERROR_STATUS) {
        return;
    }
    const auto& body = result.response.body;
    if (destination_.expectedResponse.empty() || body == destination_.expectedResponse) {
        extension_.log({"Succesful storage for", destination_.name});
        setTransmitted();
    } else {
        extension_.log({"Bad return from server for", destination_.name});
    }
}

void ReferralTransmitter::setTransmitted()
{
    auto& store = stores_.open(STORE_NAME);
    store.set(destination_.name, true);
    // A store that cannot be written only means one more report at the next start.
    (void)store.flush();
}

}  // namespace host
