/*
 * Moves one progress record between memory and the game's named store: loading decodes and mends
 * it, saving encodes it and then flushes. The store is opened by name on every call, so no
 * reference to it is held in between. Mends are told to the log, while a failed flush goes to the
 * problems callback.
 */
#include "games/core/SaveData.h"

#include <fmt/format.h>

#include "games/core/RecordSchema.h"
#include "runtime/storage/NamedStores.h"

namespace games {

// The fallback copies the member log_, since the parameter has been moved from by then; this
// relies on log_ being declared before problems_.
SaveData::SaveData(runtime::NamedStores& stores, std::string_view gameName, const RecordLayout& layout,
                   std::function<void(std::string_view)> log, std::function<void(std::string_view)> problems)
    : stores_(stores), gameName_(gameName), layout_(layout), log_(std::move(log)),
      problems_(problems ? std::move(problems) : log_)
{
}

std::optional<GameInfo> SaveData::loadData()
{
    const nlohmann::json* stored = stores_.open(gameName_).find(KEY);
    if (!stored) {
        return std::nullopt;
    }
    std::vector<std::string> mends;
    GameInfo record = decodeGameInfo(*stored, layout_, mends);
    for (const std::string& mend : mends) {
        log_(fmt::format("The stored progress of {} was mended: {}", gameName_, mend));
    }
    return record;
}

bool SaveData::saveData(const GameInfo& record)
{
    runtime::NamedStore& store = stores_.open(gameName_);
    store.set(KEY, encodeGameInfo(record));
    const runtime::Status written = store.flush();
    if (!written) {
        problems_(fmt::format("The progress of {} could not be saved: {}", gameName_, written.error()));
    }
    return written.ok();
}

void SaveData::destroySO()
{
    runtime::NamedStore& store = stores_.open(gameName_);
    store.clear();
    const runtime::Status written = store.flush();
    if (!written) {
        problems_(fmt::format("The progress of {} could not be cleared: {}", gameName_, written.error()));
    }
}

}  // namespace games
