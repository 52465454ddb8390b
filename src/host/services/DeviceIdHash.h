#pragma once
/// The wrapper tools' hash of a device identity: the CRC-32 and the Adler-32 of its UTF-8 bytes, each as eight
/// upper-case hexadecimal digits, joined by "-". "abc" gives "352441C2-024D0127", the empty text
/// "00000000-00000001".

#include <string>
#include <string_view>

namespace host {

std::string deviceIdHash(std::string_view identity);

}  // namespace host
