#pragma once
/// The one context of the ad-hub extension in a run, shared by every banner view, video player and interstitial,
/// and the id counters of those three kinds. Without the extension (or before `init`) there is no context, and
/// every object made meanwhile does nothing.

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/extensions/ExtensionBridge.h"
#include "runtime/extensions/ExtensionContext.h"

namespace host {

/// Each kind's next id. An id is unsigned and stays below the largest signed 32-bit number, as the native side
/// reads it.
struct AdHubIds {
    static constexpr std::uint32_t LAST = 2147483647;

    std::uint32_t views = 0;
    std::uint32_t players = 0;
    std::uint32_t interstitials = 0;
};

class SamsungAdHubExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.derarovozi.extensions.samsung.adhub";

    /// `extensions` must outlive the binding.
    explicit SamsungAdHubExtension(runtime::ExtensionBridge& extensions) : extensions_(extensions) {}

    /// Finds the extension if there is no context yet; after `dispose` it finds it again.
    void init();
    void dispose() { context_.reset(); }

    /// The context when the extension was found, else none.
    const runtime::ExtensionContext* extensionContext() const;
    AdHubIds& ids() { return ids_; }

private:
    runtime::ExtensionBridge& extensions_;
    std::optional<runtime::ExtensionContext> context_;
    AdHubIds ids_;
};

}  // namespace host
