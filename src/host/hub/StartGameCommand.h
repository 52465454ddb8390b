#pragma once
/// The picker's load button: loads a game (the splash first, unless it is switched off) and then takes the
/// picker off the stage, so the splash is already up when the picker goes.

#include <string>

#include "host/hub/ICommand.h"

namespace host {

class MultiAppController;

class StartGameCommand : public ICommand {
public:
    /// `address` is where the module loads from; `packagedName` the packaged module to fall back on.
    StartGameCommand(std::string address, std::string packagedName, MultiAppController& controller)
        : address_(std::move(address)), packagedName_(std::move(packagedName)), controller_(controller)
    {
    }

    std::string getLabel() const override { return "StartGameCommand: " + address_; }
    void execute() override;
    const std::string& address() const { return address_; }

private:
    std::string address_;
    std::string packagedName_;
    MultiAppController& controller_;
};

}  // namespace host
