#pragma once
/// Stands in for a vendor's native extension where there is none: on the desktop when the descriptor switches it
/// on, and in tests, which program it. It accepts every call, answers null unless told otherwise, remembers what
/// it was asked, and can answer a call with status events that go out at the next poll.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/extensions/FunctionExtension.h"

namespace runtime {

class ExtensionStandIn : public FunctionExtension {
public:
    struct Call {
        std::string function;
        ExtensionArgs args;
    };

    using FunctionExtension::FunctionExtension;

    /// `function` answers `value` from now on.
    void answer(std::string name, ExtensionValue value);
    /// `function` fails with `message` from now on.
    void fail(std::string name, std::string message);
    /// Each call of `function` queues this status event (several may be added; they go out in order).
    void statusOnCall(std::string name, std::string code, std::string level);

    ExtensionValue invoke(std::string_view function, const ExtensionArgs& args) override;
    bool isStandIn() const override { return true; }

    const std::vector<Call>& calls() const { return calls_; }
    /// How often `function` was called.
    int callCount(std::string_view function) const;

private:
    struct Reply {
        std::string function;
        std::string code;
        std::string level;
    };

    std::vector<Call> calls_;
    std::vector<Reply> replies_;
};

}  // namespace runtime
