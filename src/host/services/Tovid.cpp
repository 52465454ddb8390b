#include "host/services/Tovid.h"

namespace host {

std::optional<std::string> Tovid::text(std::string_view function) const
{
    const auto answer = context_.callOr(function, {}, std::string(MISSING), std::string());
    if (!answer.is_string()) {
        return std::nullopt;
    }
    return answer.get<std::string>();
}

void Tovid::logcat(const runtime::ExtensionArgs& values) const
{
    context_.callOr("log", values, nullptr, nullptr);
}

}  // namespace host
