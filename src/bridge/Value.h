#pragma once
/// A loosely typed value that crosses the bridge between the host and a game: nothing, a Boolean, a number, a
/// text, a list, a callable, a picture or a record. Nothing is serialised: both sides run in one process, so a
/// callable is a plain function and a picture is shared.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace runtime {
class Image;
}

namespace bridge {

class Value;

using Args = std::vector<Value>;
using Callable = std::function<Value(const Args&)>;
using Picture = std::shared_ptr<const runtime::Image>;
using Record = std::map<std::string, Value, std::less<>>;

class Value {
public:
    enum class Kind { Null, Bool, Number, Text, List, Function, Bitmap, Fields };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : data_(flag) {}
    Value(int number) : data_(static_cast<double>(number)) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(Args list) : data_(std::move(list)) {}
    Value(Callable callable);
    Value(Picture picture);
    Value(Record record) : data_(std::move(record)) {}
    /// A text when there is one, else nothing: how a text operation hands an absent answer on.
    Value(const std::optional<std::string>& text);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    /// Each reading answers nothing when the value is of another kind.
    std::optional<bool> asBool() const;
    std::optional<double> asNumber() const;
    /// A number cut towards zero to a 32-bit integer, as a signature that says int takes it.
    std::optional<int> asInt() const;
    std::optional<std::string> asText() const;
    const Args* asList() const { return std::get_if<Args>(&data_); }
    const Callable* asCallable() const { return std::get_if<Callable>(&data_); }
    const Picture* asPicture() const { return std::get_if<Picture>(&data_); }
    const Record* asRecord() const { return std::get_if<Record>(&data_); }

    /// The value as the log shows it: texts as they are, numbers without a needless fraction.
    std::string toText() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, Args, Callable, Picture, Record> data_;
};

/// The argument at `index`, or nothing when the list is shorter: optional arguments keep their defaults.
const Value& argAt(const Args& args, std::size_t index);
std::string textArg(const Args& args, std::size_t index, std::string_view fallback = {});
double numberArg(const Args& args, std::size_t index, double fallback = 0);
bool boolArg(const Args& args, std::size_t index, bool fallback = false);

}  // namespace bridge
