#pragma once
/// An action with a label: what the hub hands to buttons, pages and the test console.

#include <functional>
#include <string>

namespace host {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual std::string getLabel() const = 0;
    virtual void execute() = 0;
};

/// Any function as a command; the function carries its own arguments.
class InlineCommand : public ICommand {
public:
    InlineCommand(std::string label, std::function<void()> callback)
        : label_(std::move(label)), callback_(std::move(callback))
    {
    }
    std::string getLabel() const override { return label_; }
    void execute() override
    {
        if (callback_) {
            callback_();
        }
    }

private:
    std::string label_;
    std::function<void()> callback_;
};

}  // namespace host
