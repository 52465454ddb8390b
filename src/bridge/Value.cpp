/*
 * Implements the loosely typed value that crosses the bridge as argument and reply. The `as`
 * readers are strict and answer nothing for another type, while `toText` gives any value a
 * readable form. The argument helpers build on both, so an operation can read a short or mistyped
 * list without checking its length first.
 */
#include "bridge/Value.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace bridge {

Value::Value(Callable callable)
{
    // An empty callable leaves the value null, so a value of function kind can always be called.
    if (callable) {
        data_ = std::move(callable);
    }
}

Value::Value(Picture picture)
{
    if (picture) {
        data_ = std::move(picture);
    }
}

Value::Value(const std::optional<std::string>& text)
{
    // An absent text becomes null, which stays distinct from a text that is present but empty.
    if (text) {
        data_ = *text;
    }
}

std::optional<bool> Value::asBool() const
{
    if (const auto* flag = std::get_if<bool>(&data_)) {
        return *flag;
    }
    return std::nullopt;
}

std::optional<double> Value::asNumber() const
{
    if (const auto* number = std::get_if<double>(&data_)) {
        return *number;
    }
    return std::nullopt;
}

std::optional<int> Value::asInt() const
{
    const auto number = asNumber();
    // NaN must be turned away here, since it would pass both range comparisons below.
    if (!number || !std::isfinite(*number)) {
        return std::nullopt;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Checked before the cast, because converting an out-of-range double to int is undefined
    // behaviour.
    if (*number < lowest || *number > highest) {
        return std::nullopt;
    }
    // The fraction is dropped towards zero: 3.9 gives 3 and -3.9 gives -3.
    return static_cast<int>(std::trunc(*number));
}

std::optional<std::string> Value::asText() const
{
    if (const auto* text = std::get_if<std::string>(&data_)) {
        return *text;
    }
    return std::nullopt;
}

std::string Value::toText() const
{
    switch (kind()) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return std::get<bool>(data_) ? "true" : "false";
    case Kind::Number: {
        const double number = std::get<double>(data_);
        // Whole numbers below 1e15 in size print without a fraction or exponent, so 3.0 gives "3"
        // and 2.5 gives "2.5". The limit also keeps the cast well within `long long`.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15) {
            return fmt::format("{}", static_cast<long long>(number));
        }
        return fmt::format("{}", number);
    }
    case Kind::Text:
        return std::get<std::string>(data_);
    case Kind::List: {
        std::string joined;
        // Nested lists run together in the result: 1 followed by a list of 2 and 3 gives "1,2,3".
        for (const auto& item : std::get<Args>(data_)) {
            joined += joined.empty() ? "" : ",";
            joined += item.toText();
        }
        return joined;
    }
    case Kind::Function:
        return "[function]";
    case Kind::Bitmap:
        return "[picture]";
    case Kind::Fields:
        return "[record]";
    }
    return {};
}

bool Value::operator==(const Value& other) const
{
    if (kind() != other.kind()) {
        return false;
    }
    switch (kind()) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return std::get<bool>(data_) == std::get<bool>(other.data_);
    case Kind::Number:
        return std::get<double>(data_) == std::get<double>(other.data_);
    case Kind::Text:
        return std::get<std::string>(data_) == std::get<std::string>(other.data_);
    case Kind::List:
        // Items are compared by this same operator, so a copy of a list that holds a function is
        // not equal to the original.
        return std::get<Args>(data_) == std::get<Args>(other.data_);
    case Kind::Function:
        // Two functions are never known to be equal; only a value compares equal to itself.
        return this == &other;
    case Kind::Bitmap:
        return std::get<Picture>(data_) == std::get<Picture>(other.data_);
    case Kind::Fields:
        return std::get<Record>(data_) == std::get<Record>(other.data_);
    }
    return false;
}

const Value& argAt(const Args& args, std::size_t index)
{
    // A lasting null value lets an index past the end return a valid reference; otherwise the
    // reference lives only as long as `args`.
    static const Value nothing;
    return index < args.size() ? args[index] : nothing;
}

std::string textArg(const Args& args, std::size_t index, std::string_view fallback)
{
    const Value& value = argAt(args, index);
    if (auto text = value.asText()) {
        return *text;
    }
    // The fallback stands in only for a missing or null argument. An empty text is returned as it
    // is, and a number 3 becomes "3".
    return value.isNull() ? std::string(fallback) : value.toText();
}

double numberArg(const Args& args, std::size_t index, double fallback)
{
    // No conversion is tried: the text "12" gives the fallback, not 12.
    return argAt(args, index).asNumber().value_or(fallback);
}

bool boolArg(const Args& args, std::size_t index, bool fallback)
{
    return argAt(args, index).asBool().value_or(fallback);
}

}  // namespace bridge
