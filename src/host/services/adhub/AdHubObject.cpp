/*
 * Ties one object to its native counterpart by an id. The constructor takes the id and a copy of
 * the shared context, created makes the native object and then starts listening, and hear passes
 * on the statuses whose level begins with that id. After disconnect the context is gone, which
 * turns the later calls into no-ops.
 */
#include "host/services/adhub/AdHubObject.h"

#include <charconv>

namespace host {
namespace {

// Gives at least one field, even for an empty level, so hear can take front() unchecked;
// "7;320;50" gives "7", "320" and "50".
std::vector<std::string> split(const std::string& level)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto end = level.find(';', start);
        fields.push_back(level.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return fields;
        }
        start = end + 1;
    }
}

// The whole text must be a number: "12x" and an empty text give none.
std::optional<long long> integerOf(const std::string& text)
{
    long long value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

AdHubObject::AdHubObject(SamsungAdHubExtension& extension, std::uint32_t& counter, std::string_view creation,
                         std::vector<std::string> texts)
    : creation_(creation), texts_(std::move(texts))
{
    if (counter >= AdHubIds::LAST) {
        return;
    }
    id_ = counter++;
    if (const auto* shared = extension.extensionContext()) {
        context_ = *shared;
    }
}

AdHubObject::~AdHubObject()
{
    disconnect();
}

void AdHubObject::created()
{
    if (!context_) {
        return;
    }
    runtime::ExtensionArgs args;
    for (const auto& text : texts_) {
        args.emplace_back(text);
    }
    callNative(creation_, std::move(args));
    listening_ = context_->onStatus(this, [this](runtime::StatusEvent& event) { hear(event); });
}

void AdHubObject::callNative(std::string_view function, runtime::ExtensionArgs args) const
{
    if (!context_) {
        return;
    }
    args.insert(args.begin(), id_);
    context_->call(function, args);
}

// Stops the listener, which captures this, before dropping the context needed to do so. A repeated
// call, as from the destructor after a dispose, does nothing.
void AdHubObject::disconnect()
{
    if (context_ && listening_) {
        context_->offStatus(*listening_);
    }
    listening_.reset();
    context_.reset();
}

void AdHubObject::hear(runtime::StatusEvent& event)
{
    auto fields = split(event.level);
    const auto id = integerOf(fields.front());
    // Compared in 64 bits, so 4294967303 does not wrap round to match id 7. Kinds count separately
    // and may share an id; the codes tested in onStatus tell them apart.
    if (!id || *id != static_cast<long long>(id_)) {
        return;
    }
    fields.erase(fields.begin());
    onStatus(event.code, fields);
}

int integerField(const std::vector<std::string>& fields, std::size_t index)
{
    if (index >= fields.size()) {
        return 0;
    }
    const auto value = integerOf(fields[index]);
    return value ? static_cast<int>(*value) : 0;
}

std::string textField(const std::vector<std::string>& fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::string();
}

}  // namespace host
