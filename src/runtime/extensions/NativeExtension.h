#pragma once
/// One native extension: called by name with a list of values, it answers at once with a value, and later with
/// status events posted on itself. Status events are queued and go out when the bridge polls, never inside the
/// call that caused them.

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/events/Object.h"
#include "runtime/extensions/ExtensionValue.h"
#include "runtime/extensions/StatusEvent.h"

namespace runtime {

class NativeExtension : public Object {
public:
    explicit NativeExtension(std::string id) : id_(std::move(id)) {}

    const std::string& id() const { return id_; }

    /// Runs `function`. Throws `ExtensionError` when the extension has no such function or the call fails.
    virtual ExtensionValue invoke(std::string_view function, const ExtensionArgs& args) = 0;

    /// A stand-in for a vendor's kit, which the app should show as such.
    virtual bool isStandIn() const { return false; }

    /// Queues a status event; safe from any thread.
    void queueStatus(std::string code, std::string level);
    /// Posts the queued status events, in order. Those queued meanwhile wait for the next time.
    void deliverStatus();

private:
    std::string id_;
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> queued_;
};

}  // namespace runtime
