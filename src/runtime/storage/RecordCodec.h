/*
 * Converts values between C++ and JSON by choosing a branch from the static type at compile time.
 * Containers, optionals and shared pointers recurse into their elements, and any class without a
 * branch of its own goes through `encodeRecord` or `decodeRecord`, which take its address and
 * `std::type_index`. While decoding, one `RecordReading` is passed down the recursion; it holds
 * the path to the current value, so that a problem noted deep inside names its place.
 */
#pragma once
/// How the fields of a typed record become JSON and back: booleans, numbers, enums and texts as themselves,
/// lists as arrays, text-keyed maps as objects, optional and shared values as null or the value, and records
/// through the type registry. Reading never throws on bad data: a value of the wrong kind is noted as a problem,
/// and the field that holds it keeps its initial value.

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace runtime {

// A declaration is enough, as the templates below only pass the registry on by reference.
class TypeRegistry;

/// Where a read is within the record, and the problems met so far.
class RecordReading {
public:
    // `problems` may be null, in which case notes are dropped. Otherwise the list is not owned and
    // must outlive the reading.
    explicit RecordReading(std::vector<std::string>* problems) : problems_(problems) {}

    // Puts the current path before the problem, as in "sceneInfo[3]: expected a number"; at the
    // top of the record, where the path is empty, the problem stands alone.
    void note(std::string_view problem);
    /// Appends a step ("sceneInfo", "[3]") to the path for the length of the scope.
    class Step {
    public:
        // Remembers the length of the path before appending, and the destructor cuts back to it:
        // "items" becomes "items[3]" and then "items" again. Steps must therefore end in the
        // reverse order of their start, which local variables do by themselves.
        Step(RecordReading& reading, std::string_view step);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        RecordReading& reading_;
        std::size_t length_;
    };

private:
    std::vector<std::string>* problems_;
    std::string path_;
};

// A `void*` carries no type, so `type` must name the class that `record` really points to.
nlohmann::json encodeRecord(const TypeRegistry& types, std::type_index type, const void* record);
bool decodeRecord(const TypeRegistry& types, std::type_index type, const nlohmann::json& json, void* record,
                  RecordReading& reading);

// Tells whether a type was made from a given template. The pack also takes in defaulted arguments,
// so `std::vector<int>` matches although its allocator is a second argument.
template <class T, template <class...> class Template> inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isInstanceOf<Template<Args...>, Template> = true;

template <class V> nlohmann::json encodeValue(const V& value, const TypeRegistry& types);
template <class V>
bool decodeValue(const nlohmann::json& json, V& out, const TypeRegistry& types, RecordReading& reading);

template <class V> nlohmann::json encodeValue(const V& value, const TypeRegistry& types)
{
    if constexpr (std::is_same_v<V, nlohmann::json> || std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<std::underlying_type_t<V>>(value);
    } else if constexpr (isInstanceOf<V, std::vector>) {
        nlohmann::json list = nlohmann::json::array();
        // Spelling out the element type matters for `std::vector<bool>`, whose iterators may yield
        // a proxy object instead of a `bool`.
        for (const typename V::value_type& element : value) {
            list.push_back(encodeValue<typename V::value_type>(element, types));
        }
        return list;
    } else if constexpr (isInstanceOf<V, std::map>) {
        static_assert(std::is_same_v<typename V::key_type, std::string>, "maps are keyed by text");
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, element] : value) {
            object[key] = encodeValue(element, types);
        }
        return object;
    } else if constexpr (isInstanceOf<V, std::optional> || isInstanceOf<V, std::shared_ptr>) {
        // An empty optional or pointer becomes null. Two pointers to one object are written as two
        // separate values, so the sharing is not recorded.
        return value ? encodeValue(*value, types) : nlohmann::json();
    } else {
        static_assert(std::is_class_v<V>, "a field must be a value, a list, a map or a registered record");
        return encodeRecord(types, typeid(V), &value);
    }
}

// Answers whether `json` fitted. Outside the record branch, `out` is assigned only after the whole
// value has decoded, so a failure leaves it as it was.
template <class V>
bool decodeValue(const nlohmann::json& json, V& out, const TypeRegistry& types, RecordReading& reading)
{
    if constexpr (std::is_same_v<V, nlohmann::json>) {
        out = json;
        return true;
    } else if constexpr (std::is_same_v<V, bool>) {
        // This branch has to come before the integral one, because `bool` is an integral type too
        // and would otherwise be read as a number.
        if (!json.is_boolean()) {
            reading.note("expected true or false");
            return false;
        }
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        // Reading at unsigned 64-bit width first lets a `std::uint64_t` field take values above
        // the `std::int64_t` maximum.
        if (json.is_number_unsigned() && std::in_range<V>(json.get<std::uint64_t>())) {
            out = static_cast<V>(json.get<std::uint64_t>());
            return true;
        }
        if (json.is_number_integer() && std::in_range<V>(json.get<std::int64_t>())) {
            out = static_cast<V>(json.get<std::int64_t>());
            return true;
        }
        if (json.is_number_float()) {
            // Other writers keep every number as a double; a whole one in range is as good as an integer.
            const double number = json.get<double>();
            // `digits` leaves out the sign bit, so `std::int32_t` gives 2^31: 2147483647.0 passes
            // and 2147483648.0 does not. A power of two is exact in a double, whereas the largest
            // 64-bit integer would round up and let an overflowing cast through.
            const double above = std::ldexp(1.0, std::numeric_limits<V>::digits);
            const double lowest = std::is_signed_v<V> ? -above : 0.0;
            // NaN fails the comparison with its own truncation, and the infinities fail the range,
            // so the cast only meets values that fit.
            if (std::trunc(number) == number && number >= lowest && number < above) {
                out = static_cast<V>(number);
                return true;
            }
        }
        reading.note("expected a whole number in range");
        return false;
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!json.is_number()) {
            reading.note("expected a number");
            return false;
        }
        // Integers are accepted as well: 3 in the JSON is read as 3.0.
        out = json.get<V>();
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!json.is_string()) {
            reading.note("expected a text");
            return false;
        }
        out = json.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> number{};
        if (!decodeValue(json, number, types, reading)) {
            return false;
        }
        // Only the underlying type limits the number. One that matches no named enumerator is
        // accepted, so code that switches on the enum can meet it.
        out = static_cast<V>(number);
        return true;
    } else if constexpr (isInstanceOf<V, std::vector>) {
        if (!json.is_array()) {
            reading.note("expected a list");
            return false;
        }
        // Elements gather in a local list, and the first bad one ends the read: if `[3]` fails,
        // `out` keeps its old content, not the three elements before it.
        V list;
        list.reserve(json.size());
        for (std::size_t index = 0; index < json.size(); ++index) {
            // Lives until the end of the iteration, so notes from the nested call carry the index.
            RecordReading::Step step(reading, "[" + std::to_string(index) + "]");
            typename V::value_type element{};
            if (!decodeValue(json[index], element, types, reading)) {
                return false;
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    } else if constexpr (isInstanceOf<V, std::map>) {
        if (!json.is_object()) {
            reading.note("expected a table");
            return false;
        }
        V map;
        for (const auto& [key, element] : json.items()) {
            RecordReading::Step step(reading, "." + key);
            typename V::mapped_type value{};
            if (!decodeValue(element, value, types, reading)) {
                return false;
            }
            map.emplace(key, std::move(value));
        }
        out = std::move(map);
        return true;
    } else if constexpr (isInstanceOf<V, std::optional>) {
        // Null is taken here before the element type is asked, so an optional of JSON reads null
        // as empty, not as a held null.
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename V::value_type value{};
        if (!decodeValue(json, value, types, reading)) {
            return false;
        }
        out = std::move(value);
        return true;
    } else if constexpr (isInstanceOf<V, std::shared_ptr>) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        // A fresh object for every value read, so that a copy made through JSON shares nothing with its source.
        auto value = std::make_shared<typename V::element_type>();
        if (!decodeValue(json, *value, types, reading)) {
            return false;
        }
        out = std::move(value);
        return true;
    } else {
        // The record is filled in place through its address, not through a local copy as in the
        // container branches.
        return decodeRecord(types, typeid(V), json, &out, reading);
    }
}

}  // namespace runtime
