/*
 * Reads named fields of a JSON object into the caller's variables and records in mends_ what had
 * to be altered or refused. Each field method looks its value up and passes the dotted path along,
 * so that a mend names the exact place. An absent field, or a source that is not an object, leaves
 * the output untouched and adds no mend.
 */
#include "games/core/StoredFields.h"

#include <algorithm>
#include <cmath>

namespace games {

const nlohmann::json* StoredFields::find(std::string_view name) const
{
    if (!object_.is_object()) {
        return nullptr;
    }
    const auto found = object_.find(name);
    return found == object_.end() ? nullptr : &*found;
}

std::string StoredFields::pathOf(std::string_view name) const
{
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void StoredFields::mend(const std::string& where, std::string_view what)
{
    mends_.push_back(fmt::format("{}: {}", where, what));
}

void StoredFields::flag(std::string_view name, bool& out)
{
    if (const nlohmann::json* value = find(name)) {
        readFlag(*value, pathOf(name), out);
    }
}

void StoredFields::text(std::string_view name, std::string& out)
{
    if (const nlohmann::json* value = find(name)) {
        if (value->is_string()) {
            out = value->get<std::string>();
        } else {
            mend(pathOf(name), "not a text, left as it was");
        }
    }
}

void StoredFields::numbers(std::string_view name, std::vector<std::uint32_t>& out, std::int64_t highest,
                           std::optional<std::size_t> length)
{
    const nlohmann::json* value = find(name);
    if (!value) {
        return;
    }
    const std::string where = pathOf(name);
    if (!value->is_array()) {
        mend(where, "not a list, left as it was");
        return;
    }
    std::vector<std::uint32_t> read;
    for (std::size_t index = 0; index < value->size(); ++index) {
        // Begins at 0 for each entry, so a refused one becomes 0 and the rest keep their places:
        // with highest 5, a list of 1, a text and 3 reads as 1, 0, 3.
        std::int64_t entry = 0;
        readNumber((*value)[index], fmt::format("{}[{}]", where, index), 0, highest, entry);
        read.push_back(static_cast<std::uint32_t>(entry));
    }
    // Fitted after the reading, so entries about to be cut off are still checked and can add
    // mends.
    if (length) {
        fitLength(read, *length, std::uint32_t{0}, where);
    }
    out = std::move(read);
}

void StoredFields::readFlag(const nlohmann::json& value, const std::string& where, bool& out)
{
    if (value.is_boolean()) {
        out = value.get<bool>();
        return;
    }
    std::int64_t number = 0;
    // A number serves as a flag once cut and clamped: -2 is clamped to 0 and 0.5 is cut to 0, so
    // both read as false.
    if (value.is_number() && readNumber(value, where, 0, FLAG_HIGHEST, number)) {
        out = number != 0;
        return;
    }
    mend(where, "not a flag, left as it was");
}

bool StoredFields::readNumber(const nlohmann::json& value, const std::string& where, std::int64_t lowest,
                              std::int64_t highest, std::int64_t& out)
{
    if (!value.is_number()) {
        mend(where, "not a number, its initial value kept");
        return false;
    }
    double whole = 0;
    // Asked before is_number_integer, which is true for unsigned values as well.
    if (value.is_number_unsigned()) {
        // Limited to one past UINT_HIGHEST, so an oversized value still lies above any range
        // ending at or below UINT_HIGHEST, and the clamp reports it.
        whole = static_cast<double>(std::min<std::uint64_t>(value.get<std::uint64_t>(), UINT_HIGHEST + 1));
    } else if (value.is_number_integer()) {
        whole = static_cast<double>(std::max<std::int64_t>(value.get<std::int64_t>(), INT_LOWEST - 1));
    } else {
        const double stored = value.get<double>();
        whole = std::trunc(stored);
        // NaN compares false with both bounds, so it would pass through the clamp, and converting
        // it to an integer is undefined.
        if (std::isnan(whole)) {
            mend(where, "not a number, its initial value kept");
            return false;
        }
        if (whole != stored) {
            mend(where, fmt::format("{} cut to a whole number", value.dump()));
        }
    }
    const double clamped = std::clamp(whole, static_cast<double>(lowest), static_cast<double>(highest));
    // For a range of 0 to 3, a stored 7.9 is first cut to 7 and then clamped to 3, which adds two
    // mends and still counts as read.
    if (clamped != whole) {
        mend(where, fmt::format("{} clamped to {}", value.dump(), static_cast<std::int64_t>(clamped)));
    }
    out = static_cast<std::int64_t>(clamped);
    return true;
}

}  // namespace games
