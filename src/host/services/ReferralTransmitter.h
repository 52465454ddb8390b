#pragma once
/// The install report to one destination: unless the local store ".ombratrans" says this destination has
/// accepted it before, it posts the package name, the device id, the referral tag and data and the platform as a
/// form, and remembers an accepting answer for good. Any other outcome only means that the next start tries
/// again.

#include <string>
#include <string_view>

#include "runtime/net/HttpClient.h"
#include "runtime/storage/NamedStores.h"

namespace host {

class ReferralExtension;

class ReferralTransmitter {
public:
    static constexpr std::string_view STORE_NAME = ".ombratrans";

    struct Destination {
        /// Also its key in the local store.
        std::string name;
        std::string endpoint;
        /// The answer that counts as acceptance; empty accepts any answer.
        std::string expectedResponse;
        /// When set, the report goes out only for installs whose referral tag is this.
        std::string tagFilter;
    };

    ReferralTransmitter(ReferralExtension& extension, runtime::HttpClient& http, runtime::NamedStores& stores,
                        Destination destination, std::string_view context);

    /// Makes one attempt.
    void run();
    bool pending() const { return request_.pending(); }

private:
    void answered(runtime::HttpResult& result);
    void setTransmitted();

    ReferralExtension& extension_;
    runtime::HttpClient& http_;
    runtime::NamedStores& stores_;
    Destination destination_;
    std::string context_;
    runtime::HttpHandle request_;
};

}  // namespace host
