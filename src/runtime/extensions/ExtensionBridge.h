#pragma once
/// The app's way to its native extensions. The configuration lists the ids that exist in this build; an id it
/// does not list is missing, whatever a source could offer. Listed ids are looked up first among the extensions
/// provided by hand (stand-ins the descriptor switches on, ones a test scripts), then in each source in order
/// (the machine's own).
///
/// Status events are queued by the extensions and posted when `poll` runs, once a frame.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/extensions/ExtensionContext.h"
#include "runtime/extensions/NativeExtensions.h"

namespace runtime {

class ExtensionBridge {
public:
    /// `sources` must outlive the bridge.
    ExtensionBridge(std::vector<std::string> listed, std::vector<NativeExtensions*> sources);

    /// Provides an extension ahead of the sources; it is still missing unless its id is listed.
    void provide(const Ref<NativeExtension>& extension);

    /// The extension of that id, or a missing one.
    ExtensionContext find(std::string_view id);
    bool isListed(std::string_view id) const;

    /// Posts the status events queued by every extension found so far.
    void poll();

    /// Every call that reaches an extension is told to `observer` first (the headless machine records them).
    void setCallObserver(ExtensionCallObserver observer);

private:
    std::set<std::string, std::less<>> listed_;
    std::vector<NativeExtensions*> sources_;
    ExtensionSet provided_;
    std::vector<Weak<NativeExtension>> found_;
    std::shared_ptr<ExtensionCallObserver> observer_;
};

}  // namespace runtime
