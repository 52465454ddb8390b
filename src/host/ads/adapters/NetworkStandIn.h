#pragma once
/// The stand-in for any ad network's extension, made from a profile of that network: what its calls answer, the
/// status events some calls bring, and the calls that show an advert. Such a call puts a stand-in advert on the
/// stage; closing it sends the events with which the network's kit says its advert closed (a rewarded video
/// watched to its end or closed early), or, for a network
/// whose native side invokes the app instead, posts that invocation on the extension. Like every stand-in it
/// remembers its calls, and a test may script it further.

#include <string>
#include <utility>
#include <vector>

#include "host/ads/adapters/StandInAdvert.h"
#include "host/services/gameservices/ServiceParts.h"
#include "runtime/extensions/ExtensionStandIn.h"

namespace host {

/// A status event; "$0" in its code or level stands for the call's first argument.
struct StandInEvent {
    std::string code;
    std::string level;
};

struct StandInShow {
    std::string function;
    /// What the card says the network would show; "$0" as in the events.
    std::string kind;
    std::vector<StandInEvent> shown;
    /// Sent when the advert is closed after it ran to its end.
    std::vector<StandInEvent> closed;
    runtime::ExtensionValue answer = nullptr;
    /// For a rewarded video, what the kit sends when it is closed before its end; such a card offers "Watch to
    /// the end" besides "Close".
    std::vector<StandInEvent> skipped;
};

struct NetworkProfile {
    std::string id;
    std::string network;
    std::vector<std::pair<std::string, runtime::ExtensionValue>> answers;
    std::vector<std::pair<std::string, StandInEvent>> replies;
    std::vector<StandInShow> shows;
    /// Closing tells the app through an invocation whose argument is the first closing event's code.
    bool closesByInvocation = false;
    /// A question answered by whether a card is up, and a call that takes it down.
    std::string showingQuery;
    std::string hideCall;
};

class NetworkStandIn : public runtime::ExtensionStandIn {
public:
    NetworkStandIn(NetworkProfile profile, ServiceParts parts);

    /// The advert on the stage, if one is.
    StandInAdvert* advert() const { return advert_ && advert_->parent() ? advert_.get() : nullptr; }

private:
    runtime::ExtensionValue present(const StandInShow& show, const runtime::ExtensionArgs& args);
    void closed(const std::vector<StandInEvent>& events, const std::string& argument);
    void queue(const StandInEvent& event, const std::string& argument);

    NetworkProfile profile_;
    ServiceParts parts_;
    runtime::Ref<StandInAdvert> advert_;
};

}  // namespace host
