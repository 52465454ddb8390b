#pragma once
/// The limits and defaults that an `HttpClient` gives every request that does not set its own.

#include <cstddef>
#include <string>

namespace runtime {

struct HttpClientOptions {
    static constexpr std::size_t MEBIBYTE = std::size_t{1024} * 1024;

    std::size_t maxBytes = 16 * MEBIBYTE;
    /// The whole transfer, from connecting to the last byte.
    int timeoutMs = 30'000;
    int connectTimeoutMs = 10'000;
    int maxRedirects = 5;
    std::string userAgent = "Glimmerhall/0.1";
    /// A file of certificates to trust instead of the system's; empty uses the system's store. HTTPS is verified
    /// against one or the other, never skipped.
    std::string trustedCertificates;
};

}  // namespace runtime
