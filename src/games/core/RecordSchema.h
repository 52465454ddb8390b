#pragma once
/// The stored form of the progress record, and the fixed schema that a stored record is checked against on its way
/// in. Fields are matched by name, so a record written before a field existed loads with that field at its initial
/// value. What does not fit the schema is mended and told: a list of the wrong length is padded with fresh entries
/// or cut to the length the game has, a number out of its field's range is clamped into it, and a value of the
/// wrong kind leaves its field at the initial value.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/core/GameInfo.h"
#include "games/core/RecordLayout.h"

namespace games {

nlohmann::json encodeGameInfo(const GameInfo& record);

/// Reads a stored record into one laid out by `layout`. Each mend is described in `mends`, naming the field.
GameInfo decodeGameInfo(const nlohmann::json& stored, const RecordLayout& layout, std::vector<std::string>& mends);

}  // namespace games
