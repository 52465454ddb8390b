#pragma once
/// Reads the fields of one stored object into a record against a fixed schema, noting every mend under the
/// field's path: a number is clamped into its field's range (its fraction cut), a list is fitted to its length,
/// and a value of the wrong kind leaves the field as it was. A field that is absent is no mend: older records
/// lack the fields added since.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace games {

class StoredFields {
public:
    static constexpr std::int64_t INT_LOWEST = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t INT_HIGHEST = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int64_t UINT_HIGHEST = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::int64_t FLAG_HIGHEST = 1;

    /// `mends` outlives the reader.
    StoredFields(const nlohmann::json& object, std::string path, std::vector<std::string>& mends)
        : object_(object), path_(std::move(path)), mends_(mends)
    {
    }

    /// The stored value of field `name`, or null.
    const nlohmann::json* find(std::string_view name) const;
    std::string pathOf(std::string_view name) const;
    void mend(const std::string& where, std::string_view what);

    void flag(std::string_view name, bool& out);
    template <class Integer> void number(std::string_view name, Integer& out, std::int64_t lowest, std::int64_t highest)
    {
        if (const nlohmann::json* value = find(name)) {
            std::int64_t read = 0;
            if (readNumber(*value, pathOf(name), lowest, highest, read)) {
                out = static_cast<Integer>(read);
            }
        }
    }
    void text(std::string_view name, std::string& out);
    /// A list of numbers up to `highest`; with `length`, padded with zeros or cut to it.
    void numbers(std::string_view name, std::vector<std::uint32_t>& out, std::int64_t highest,
                 std::optional<std::size_t> length);

    template <class T>
    void fitLength(std::vector<T>& list, std::size_t length, const T& filler, const std::string& where)
    {
        if (list.size() == length) {
            return;
        }
        mend(where, fmt::format("{} entries where there are {}, {}", list.size(), length,
                                list.size() < length ? "padded" : "cut"));
        list.resize(length, filler);
    }

private:
    void readFlag(const nlohmann::json& value, const std::string& where, bool& out);
    /// Clamps a stored number into [lowest, highest], cutting its fraction; false when it is no number at all.
    bool readNumber(const nlohmann::json& value, const std::string& where, std::int64_t lowest, std::int64_t highest,
                    std::int64_t& out);

    const nlohmann::json& object_;
    std::string path_;
    std::vector<std::string>& mends_;
};

}  // namespace games
