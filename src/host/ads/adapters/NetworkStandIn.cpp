/*
 * Plays an extension from its profile. The constructor turns the profile into callable functions:
 * fixed answers, calls that queue an event, and calls that go through `present` to put up a card.
 * The card's buttons lead to `closed`, which queues the closing events or posts an invocation.
 * Those functions and buttons refer into `profile_`, so its lists must not change after
 * construction.
 */
#include "host/ads/adapters/NetworkStandIn.h"

#include "host/services/Invocation.h"

namespace host {

namespace {

std::string filled(std::string text, const std::string& argument)
{
    constexpr std::string_view MARK = "$0";
    // The search resumes behind the inserted text, so an argument that itself contains "$0" is not
    // expanded again and the loop ends. "ad:$0" with "zone1" becomes "ad:zone1"; an empty argument
    // just removes the mark.
    for (auto at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at + argument.size())) {
        text.replace(at, MARK.size(), argument);
    }
    return text;
}

// Text is taken as it is, anything else as its JSON form, so 5 gives "5" and null gives "null";
// without arguments the result is empty.
std::string firstText(const runtime::ExtensionArgs& args)
{
    if (args.empty()) {
        return {};
    }
    return args.front().is_string() ? args.front().get<std::string>() : args.front().dump();
}

}  // namespace

// The base reads `profile.id` before the profile is moved into the member.
NetworkStandIn::NetworkStandIn(NetworkProfile profile, ServiceParts parts)
    : ExtensionStandIn(profile.id), profile_(std::move(profile)), parts_(std::move(parts))
{
    for (const auto& [function, value] : profile_.answers) {
        answer(function, value);
    }
    for (const auto& [function, event] : profile_.replies) {
        define(function, [this, reply = event](const runtime::ExtensionArgs& args) -> runtime::ExtensionValue {
            queue(reply, firstText(args));
            return nullptr;
        });
    }
    for (const auto& show : profile_.shows) {
        define(show.function, [this, &show](const runtime::ExtensionArgs& args) { return present(show, args); });
    }
    if (!profile_.showingQuery.empty()) {
        // Asks `advert()`, not `advert_`, which still holds the last card after it has left the
        // stage.
        define(profile_.showingQuery,
               [this](const runtime::ExtensionArgs&) -> runtime::ExtensionValue { return advert() != nullptr; });
    }
    if (!profile_.hideCall.empty()) {
        define(profile_.hideCall, [this](const runtime::ExtensionArgs&) -> runtime::ExtensionValue {
            if (advert_) {
                advert_->dismiss();
            }
            return nullptr;
        });
    }
}

runtime::ExtensionValue NetworkStandIn::present(const StandInShow& show, const runtime::ExtensionArgs& args)
{
    const auto argument = firstText(args);
    // One card at a time: the earlier one goes before its successor is made.
    if (advert_) {
        advert_->dismiss();
    }
    const auto weak = weak_from_this();
    const auto ending = [weak, this, argument](const std::vector<StandInEvent>& events) {
        return [weak, this, &events, argument] {
            if (!weak.expired()) {
                closed(events, argument);
            }
        };
    };
    // With `skipped` events there are two buttons: watching sends `closed`, closing early sends
    // `skipped`. Without them the single Close button sends `closed`.
    std::vector<StandInAdvert::Button> buttons;
    if (!show.skipped.empty()) {
        buttons.push_back(
            {std::string(StandInAdvert::WATCH), std::string(StandInAdvert::WATCH_LABEL), ending(show.closed)});
    }
    buttons.push_back(
        {std::string(StandInAdvert::CLOSE), "Close", ending(show.skipped.empty() ? show.closed : show.skipped)});
    advert_ = runtime::make<StandInAdvert>(parts_, profile_.network, filled(show.kind, argument), std::move(buttons));
    advert_->show();
    for (const auto& event : show.shown) {
        queue(event, argument);
    }
    return show.answer;
}

void NetworkStandIn::closed(const std::vector<StandInEvent>& events, const std::string& argument)
{
    if (profile_.closesByInvocation) {
        // Only the first event's code travels; its level and any further events are ignored, and
        // an empty list posts nothing.
        if (!events.empty()) {
            InvocationEvent invocation(std::string(INVOKED), {filled(events.front().code, argument)});
            post(invocation);
        }
        return;
    }
    for (const auto& event : events) {
        queue(event, argument);
    }
}

void NetworkStandIn::queue(const StandInEvent& event, const std::string& argument)
{
    // Marks are filled in at this point, so the profile keeps its templates for the next call.
    queueStatus(filled(event.code, argument), filled(event.level, argument));
}

}  // namespace host
