/*
 * Passes analytics calls to the bridge by name and turns the replies of its two questions into
 * plain types, with a defined answer when the reply has another type.
 */
#include "bridge/InsightsAPI.h"

#include "bridge/BridgeClass.h"
#include "bridge/BridgeWords.h"

namespace bridge {

void InsightsAPI::init(std::string_view first, std::string_view second)
{
    bridge_.apiCall(Entries::INSIGHTS_INIT, {first, second});
}

void InsightsAPI::loadAB(std::string_view test)
{
    bridge_.apiCall(Entries::INSIGHTS_LOAD_AB, {test});
}

void InsightsAPI::recordEvent(std::string_view event)
{
    bridge_.apiCall(Entries::INSIGHTS_EVENT, {event});
}

bool InsightsAPI::isABLoaded(std::string_view test)
{
    return bridge_.apiCall(Entries::INSIGHTS_IS_AB_LOADED, {test}).asBool().value_or(false);
}

std::optional<std::string> InsightsAPI::getABVariable(std::string_view test, std::string_view variable,
                                                      std::string_view fallback)
{
    // The fallback is only sent along as the third argument; a reply that is not text gives an
    // empty optional, not the fallback.
    return bridge_.apiCall(Entries::INSIGHTS_GET_AB_VARIABLE, {test, variable, fallback}).asText();
}

}  // namespace bridge
