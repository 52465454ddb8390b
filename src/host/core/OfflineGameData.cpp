/*
 * Answers logStat and subscribe with a deferred error record once init has run, and with
 * std::logic_error before that. The flag init stores decides whether the combined-game record is
 * kept at all.
 */
#include "host/core/OfflineGameData.h"

#include <stdexcept>

namespace host {

void OfflineGameData::init(std::string_view gameId, std::string_view, std::string_view, bool comboGame)
{
    gameId_ = gameId;
    combo_ = comboGame;
    ready_ = true;
}

void OfflineGameData::fail(bridge::Callable onError)
{
    // A caller that gave no error callback is not told of the failure.
    if (!onError || !defer_) {
        return;
    }
    // The callback is moved into the closure because it runs after this call has returned.
    defer_([onError = std::move(onError)] {
        bridge::Record error{{"error", std::string(OFFLINE)}};
        onError({bridge::Value(std::move(error))});
    });
}

void OfflineGameData::logStat(int, std::string_view, bridge::Callable, bridge::Callable onError)
{
    if (!ready_) {
        throw std::logic_error(std::string(NOT_INITIALIZED));
    }
    fail(std::move(onError));
}

void OfflineGameData::subscribe(std::string_view, std::string_view, bridge::Callable, bridge::Callable onError)
{
    if (!ready_) {
        throw std::logic_error(std::string(NOT_INITIALIZED));
    }
    fail(std::move(onError));
}

void OfflineGameData::comboGameLoaded(std::string_view gameId)
{
    if (!combo_) {
        return;
    }
    loadedGame_ = std::string(gameId);
}

void OfflineGameData::unloadComboGame()
{
    if (!combo_ || !loadedGame_) {
        return;
    }
    loadedGame_.reset();
}

}  // namespace host
