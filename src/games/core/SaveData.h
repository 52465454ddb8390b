#pragma once
/// Keeps a game's progress record in the local store named after the game, under "saveData". A save writes the
/// store to the disk at once and atomically; one that fails is logged, leaves the record in memory as it is, and
/// the next save writes it again. A stored record is checked on its way in (`RecordSchema`), and each mend is
/// logged. A store that cannot be read at all is set aside by the store itself, and the game starts afresh.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "games/core/GameInfo.h"
#include "games/core/RecordLayout.h"

namespace runtime {
class NamedStores;
}  // namespace runtime

namespace games {

class SaveData {
public:
    static constexpr std::string_view KEY = "saveData";

    /// The stores, the layout and the log are the game's and outlive this. A failed write goes to `problems`, or to
    /// the log when there is none.
    SaveData(runtime::NamedStores& stores, std::string_view gameName, const RecordLayout& layout,
             std::function<void(std::string_view)> log, std::function<void(std::string_view)> problems = {});

    /// The stored record, mended to the game's layout; nothing when the store holds none.
    std::optional<GameInfo> loadData();
    /// Stores the whole record and writes it to the disk; answers whether it got there.
    bool saveData(const GameInfo& record);
    /// Whether the game's store opens, which it always does: a store that is missing starts empty.
    bool exist() const { return true; }
    /// Removes the stored record.
    void destroySO();

    const std::string& gameName() const { return gameName_; }

private:
    runtime::NamedStores& stores_;
    std::string gameName_;
    const RecordLayout& layout_;
    std::function<void(std::string_view)> log_;
    std::function<void(std::string_view)> problems_;
};

}  // namespace games
