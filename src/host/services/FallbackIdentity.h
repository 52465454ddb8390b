#pragma once
/// The identity the wrapper tools hash when the native side gives none: the hardware address of the first
/// active network interface without a parent; else the identity kept in ".uniqid" in app storage; else a new
/// random one of at least 128 characters, kept there for every later run. On the desktop no interface is
/// listed, so the identity is random, made once and kept.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/storage/AppStorage.h"
#include "runtime/time/Random.h"

namespace host {

struct NetworkInterface {
    bool active = false;
    bool hasParent = false;
    /// As the platform writes it; may be empty.
    std::string hardwareAddress;
};

/// The platform's interfaces in its own order, or nothing when it cannot list them.
using InterfaceLister = std::function<std::optional<std::vector<NetworkInterface>>()>;

class FallbackIdentity {
public:
    static constexpr std::string_view FILE_NAME = ".uniqid";
    static constexpr std::size_t SHORTEST_KEPT = 3;
    static constexpr std::size_t GENERATED_LENGTH = 128;

    FallbackIdentity(runtime::AppStorage& storage, runtime::Random& random, InterfaceLister interfaces = {});

    /// Throws `std::runtime_error` when ".uniqid" can be neither read nor written.
    std::string identity() const;

private:
    std::optional<std::string> fromInterfaces() const;
    std::optional<std::string> kept() const;
    std::string generate() const;

    runtime::AppStorage& storage_;
    runtime::Random& random_;
    InterfaceLister interfaces_;
};

}  // namespace host
