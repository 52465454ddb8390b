/// Feeds an application descriptor, which a user may edit by hand, through its reading and through every way the
/// host asks it for a setting.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/ALSettings.h"

namespace {

/// Keys that the host reads as numbers and as sub-settings, and a few that no descriptor sets.
constexpr std::string_view KEYS[] = {"ctx", "stg", "wid", "hei", "ovr", "dso", "rat", "qua", "", "missing"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    host::ALSettings settings = host::ALSettings::fromText(text, &error);
    for (const std::string_view key : KEYS) {
        (void)settings.number(key, 0);
        (void)settings.getSubSetting(key, key);
        if (const auto value = settings.getSetting(key)) {
            for (const std::string& entry : host::splitText(*value, ';')) {
                (void)host::nameAndValue(entry);
            }
        }
    }
    for (const std::string& id : settings.extensions()) {
        (void)settings.hasExtension(id);
        (void)settings.buildValue(id);
    }
    settings.set("ovr", text.substr(0, 64));
    (void)settings.getSubSetting("ovr", "");
    return 0;
}
