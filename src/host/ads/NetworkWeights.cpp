/*
 * Turns the service's reply into two pick lists, one for the package and one general, and draws
 * network names from them. Reading filters by the adapters registered at that time and marks the
 * lists usable only once both have been read without a fault. A draw tries the package list first;
 * the entry "default" there passes the choice on to the general list.
 */
#include "host/ads/NetworkWeights.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace host {

namespace {

/// A weight as the service writes it: a number, or a text holding one; anything else weighs nothing.
double weightOf(const nlohmann::json& entry)
{
    const auto found = entry.find("weight");
    if (found == entry.end()) {
        return 0;
    }
    if (found->is_number()) {
        return found->get<double>();
    }
    if (found->is_string()) {
        // Text must be a number from start to end, so "5" weighs 5 and "5%" weighs nothing. A
        // number too large for a double makes `stod` throw and weighs nothing as well.
        try {
            std::size_t used = 0;
            const auto text = found->get<std::string>();
            const double value = std::stod(text, &used);
            return used == text.size() ? value : 0;
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::optional<std::string> textMember(const nlohmann::json& object, std::string_view key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::string joined(const std::vector<std::string>& names)
{
    return fmt::format("{}", fmt::join(names, ","));
}

}  // namespace

std::size_t drawIndex(double draw, std::size_t count)
{
    // With three entries a draw of 0.5 gives 1.5 and so index 1, and 0.99 gives index 2. The upper
    // bound keeps a draw of 1.0 inside the list. A count of 0 gives 0, which is no valid index, so
    // callers test for an empty list first.
    const auto index = static_cast<std::size_t>(std::floor(draw * static_cast<double>(count)));
    return std::min(index, count == 0 ? 0 : count - 1);
}

std::vector<std::string> NetworkWeights::pickList(const nlohmann::json& entries, const Registered& registered)
{
    if (!entries.is_array()) {
        throw std::invalid_argument("the weights are no array");
    }
    std::vector<std::string> list;
    for (const auto& entry : entries) {
        if (!entry.is_object()) {
            throw std::invalid_argument("a weight entry is empty");
        }
        const auto name = textMember(entry, "network");
        // The cap bounds the list's length, and an infinite weight becomes 100. NaN passes through
        // `std::min` unchanged here, which is why the next test looks for it.
        const double weight = std::min(weightOf(entry), MOST_WEIGHT);
        if (!name || std::isnan(weight) || (*name != DEFAULT && !registered(*name))) {
            continue;
        }
        // Every whole number below the weight adds one entry, so 2.5 weighs as 3.
        for (int i = 0; i < weight; ++i) {
            // A network named in two entries gets the sum of both, as nothing merges them. Weights
            // of zero or below add nothing.
            list.push_back(*name);
        }
    }
    return list;
}

std::optional<std::string> NetworkWeights::read(const nlohmann::json& parsed, const Registered& registered,
                                                const Log& log)
{
    log("Ad Network jsonReady." + parsed.dump());
    if (!parsed.is_object()) {
        return "the reply is no JSON object";
    }
    // A reply without a text here unsets the mode, and an unset mode leads the manager to its
    // default adapter. The value is stored before the lists are read, so it stays even if they
    // turn out to be faulty.
    networkMode_ = textMember(parsed, "network");
    try {
        if (const auto found = parsed.find("packageNetworkWeights"); found != parsed.end()) {
            // The flag goes up before the list is parsed. If parsing throws, `ready_` is still
            // false and `select` does not look at the flag.
            usePackageWeights_ = true;
            privateWeights_ = pickList(*found, registered);
            log(fmt::format("Private Weights Count:{}", privateWeights_.size()));
            log("Private Network Selection:" + joined(privateWeights_));
        }
        if (const auto found = parsed.find("defaultNetworkWeights"); found != parsed.end()) {
            useDefaultWeights_ = true;
            defaultWeights_ = pickList(*found, registered);
            log(fmt::format("Default Weights Count:{}", defaultWeights_.size()));
            log("Default Network Selection:" + joined(defaultWeights_));
        }
    } catch (const std::invalid_argument& error) {
        return std::string(error.what());
    }
    log("Network mode is:" + networkMode_.value_or("null"));
    ready_ = true;
    return std::nullopt;
}

std::optional<std::string> NetworkWeights::select(const Draw& draw, const Log& log) const
{
    if (!ready_) {
        log("We haven't gotten our network weights yet. We default to Admob.");
        return networkMode_;
    }
    log("selectNetwork()");
    bool drewDefault = false;
    if (usePackageWeights_ && !privateWeights_.empty()) {
        log("looking in package specific list.");
        const auto index = drawIndex(draw(), privateWeights_.size());
        log(fmt::format("Picking: {} out of:{}", index, privateWeights_.size()));
        const auto& name = privateWeights_[index];
        if (name != DEFAULT) {
            log("selected:" + name);
            return name;
        }
        // A "default" drawn here is not final: the general list is asked next if the reply had
        // one, and otherwise "default" itself is the answer.
        drewDefault = true;
    }
    if (useDefaultWeights_) {
        log("looking in default list.");
        // The number is drawn before the list is tested for being empty, so this branch uses up
        // one random number either way.
        const double drawn = draw();
        if (defaultWeights_.empty()) {
            log("selected:null");
            return std::nullopt;
        }
        const auto& name = defaultWeights_[drawIndex(drawn, defaultWeights_.size())];
        log("selected:" + name);
        return name;
    }
    return drewDefault ? std::optional<std::string>(std::string(DEFAULT)) : networkMode_;
}

}  // namespace host
