/*
 * Turns parsed JSON into platform groups, handling bad parts by their level. A missing top-level
 * list throws, a group without a usable key is skipped silently, and a faulty entry is logged and
 * dropped while the rest of its group is kept. The work goes down from groups to entries to single
 * texts, and the result is built in a local list that the caller gets whole.
 */
#include "games/promotion/AdVerroConfiguration.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "games/promotion/AdVerroUtils.h"

namespace games {
namespace {

/// A switch is on only when it is the number 0; any other value, or none, is off.
bool switchedOn(const nlohmann::json& node)
{
    // The type is tested before the value, so the text "0", false and 0.0 all count as off.
    const auto found = node.find("active");
    return found != node.end() && found->is_number_integer() && found->get<long long>() == 0;
}

std::optional<std::string> textOf(const nlohmann::json& node, std::string_view key)
{
    // A value of another type counts as absent, so the get below is reached only for strings.
    const auto found = node.find(key);
    if (found == node.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::optional<AdVerroData> entryOf(const nlohmann::json& entry, const std::string& platform,
                                   const std::function<void(std::string_view)>& log)
{
    if (!entry.is_object()) {
        log("promotion: an entry of " + platform + " is not an object");
        return std::nullopt;
    }
    const auto title = textOf(entry, "gameTitle");
    const auto type = textOf(entry, "gameType");
    const auto picture = textOf(entry, "gameGraphicName");
    const auto play = textOf(entry, "playButtonGraphicName");
    const auto url = textOf(entry, "gameUrl");
    if (!title || !type || !picture || !play || !url) {
        log("promotion: an entry of " + platform + " lacks one of its texts");
        return std::nullopt;
    }
    // These names are later appended to a folder path, so the check comes before an entry is built
    // from them.
    if (!AdVerroUtils::isPlainName(*picture) || !AdVerroUtils::isPlainName(*play)) {
        log("promotion: an entry of " + platform + " names a picture that is not a plain file name: " + *picture +
            ", " + *play);
        return std::nullopt;
    }
    return AdVerroData({.platform = platform,
                        .isActive = switchedOn(entry),
                        .gameTitle = *title,
                        .gameType = *type,
                        .gameGraphicName = *picture,
                        .playButtonGraphicName = *play,
                        .gameUrl = *url});
}

}  // namespace

std::vector<AdVerroGroup> parseAdVerroConfiguration(const nlohmann::json& configuration, const AdVerroRequest& request,
                                                    const std::function<void(std::string_view)>& log)
{
    const auto groups = configuration.is_object() ? configuration.find("adVerro") : configuration.end();
    if (!configuration.is_object() || groups == configuration.end() || !groups->is_array()) {
        throw std::runtime_error("the promotion configuration has no adVerro list");
    }
    std::vector<AdVerroGroup> taken;
    for (const auto& group : *groups) {
        const auto platform = group.is_object() ? textOf(group, "platform") : std::nullopt;
        if (!platform) {
            continue;
        }
        const bool wanted =
            std::find(request.platforms.begin(), request.platforms.end(), *platform) != request.platforms.end();
        // With A already loaded and both keys wanted, a list of A, B, B yields only the first B;
        // the second is dropped, not merged.
        const bool seen =
            request.loaded.contains(*platform) ||
            std::any_of(taken.begin(), taken.end(), [&](const auto& t) { return t.platform == *platform; });
        // Platform keys name picture folders, so only plain ones are taken.
        if (!wanted || seen || !AdVerroUtils::isPlainName(*platform)) {
            continue;
        }
        AdVerroGroup result{*platform, switchedOn(group), {}};
        const auto ads = group.find("ads");
        if (ads != group.end() && ads->is_array()) {
            for (const auto& entry : *ads) {
                // An entry without an appId gives no value, which never equals a string, so it is
                // kept. Testing this before entryOf also keeps the app's own entry out of the log
                // when it is incomplete.
                if (entry.is_object() && textOf(entry, "appId") == request.appId) {
                    continue;
                }
                if (auto data = entryOf(entry, *platform, log)) {
                    result.ads.push_back(std::move(*data));
                }
            }
        }
        // A group with no ads is taken too, so its platform counts as loaded.
        taken.push_back(std::move(result));
    }
    return taken;
}

}  // namespace games
