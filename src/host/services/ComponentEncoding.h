#pragma once
/// Percent-encoding as the install report's receiver expects it: every byte but letters, digits and
/// "-_.!~*'()" becomes % and two upper-case hexadecimal digits. The report encodes its values so before the
/// form encoding encodes them again, so that they travel encoded twice and arrive encoded once.

#include <string>
#include <string_view>

namespace host {

std::string encodeComponent(std::string_view text);

}  // namespace host
