// The picker's player name, kept in its own store, and the device-id field that the hidden-mode phrase shows.

#include <cctype>

#include "host/core/BuildValues.h"
#include "host/hub/Host.h"
#include "host/hub/MultiAppController.h"
#include "runtime/input/FocusEvent.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

std::string lowered(std::string text)
{
    for (auto& each : text) {
        each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    }
    return text;
}

}  // namespace

void MultiAppController::setUpPlayerName(runtime::TextField& field)
{
    playerNameField_ = &field;
    auto stored = host().env.stores.read(NAME_STORE, NAME_KEY);
    if (!stored) {
        stored = std::string(DEFAULT_NAME);
        storePlayerName(*stored);
    }
    playerName_ = *stored;
    field.setText(std::string(WELCOME) + playerName_);
    field.offAll(this);
    field.listen(runtime::FocusEvents::FOCUS_IN, this, [this] { clearPlayerName(); });
    field.listen(runtime::FocusEvents::FOCUS_OUT, this, [this] { setPlayerName(); });
    field.listen(runtime::TextEvents::CHANGE, this, [this] { checkPlayerName(); });
}

void MultiAppController::clearPlayerName()
{
    if (playerNameField_) {
        playerNameField_->setText(playerName_);
        // The whole name is selected, so that what the player types takes its place instead of running on
        // after "Player".
        playerNameField_->setSelection(0, playerNameField_->length());
    }
}

void MultiAppController::setPlayerName()
{
    if (!playerNameField_) {
        return;
    }
    playerName_ = playerNameField_->text();
    if (playerName_.empty()) {
        playerName_ = DEFAULT_NAME;
    }
    storePlayerName(playerName_);
    playerNameField_->setText(std::string(WELCOME) + playerName_);
    updateDeviceIdField(playerName_);
}

void MultiAppController::storePlayerName(const std::string& name)
{
    if (const runtime::Status saved = host().env.stores.write(NAME_STORE, NAME_KEY, name); !saved) {
        host().env.platform.traceProblem("The player's name could not be saved: " + saved.error());
    }
}

void MultiAppController::checkPlayerName()
{
    if (playerNameField_) {
        updateDeviceIdField(playerNameField_->text());
    }
}

void MultiAppController::updateDeviceIdField(const std::string& text)
{
    if (!deviceIdField_) {
        return;
    }
    const auto phrase = host().settings.buildValue(BuildValues::HIDDEN_MODE_PHRASE);
    // Without a phrase in the descriptor the field stays hidden for good.
    deviceIdField_->setVisible(phrase && !phrase->empty() && lowered(text) == *phrase);
}

}  // namespace host
