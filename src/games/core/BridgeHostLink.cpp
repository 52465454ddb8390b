/*
 * Forwards each command of the game to the bridge instance, asking `ready` anew every time and
 * dropping the command, without queuing it, when that gives null.
 */
#include "games/core/BridgeHostLink.h"

#include "bridge/BridgeWords.h"

namespace games {

std::string_view BridgeHostLink::wordOf(GameState state)
{
    switch (state) {
    case GameState::MAIN_MENU:
        return bridge::GameStates::MAIN_MENU;
    case GameState::LEVEL_SELECT:
        return bridge::GameStates::LEVEL_SELECT;
    case GameState::PLAYING:
        return bridge::GameStates::PLAYING;
    case GameState::LEVEL_END:
        return bridge::GameStates::LEVEL_END;
    // Leaves the switch so that the return below also serves a value outside the enumerators; with
    // no `default`, a compiler can warn about a state added without a word.
    case GameState::GAME_END:
        break;
    }
    return bridge::GameStates::GAME_END;
}

bridge::ZKGameAPI* BridgeHostLink::ready() const
{
    // The null test must come first, since `api_` is empty until `bind`. The pointer is borrowed;
    // `api_` keeps the ownership.
    return api_ && api_->isContainerReady() ? api_.get() : nullptr;
}

void BridgeHostLink::reportGameState(GameState state)
{
    if (auto* api = ready()) {
        api->reportGameState(wordOf(state));
    }
}

void BridgeHostLink::show3rdPartyAd()
{
    if (auto* api = ready()) {
        api->show3rdPartyAd();
    }
}

void BridgeHostLink::showMoreGames()
{
    if (auto* api = ready()) {
        api->showMoreGames();
    }
}

void BridgeHostLink::requestQuit()
{
    if (auto* api = ready()) {
        api->requestQuit();
    }
}

void BridgeHostLink::openAppPurchasePage(std::string_view packageId)
{
    if (auto* api = ready()) {
        api->openAppPurchasePage(packageId);
    }
}

void BridgeHostLink::log(std::string_view text)
{
    if (auto* api = ready()) {
        api->log(text);
    }
}

void BridgeHostLink::logProblem(std::string_view text)
{
    if (auto* api = ready()) {
        api->logProblem(text);
    }
}

}  // namespace games
