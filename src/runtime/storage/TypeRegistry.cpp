/*
 * Keeps record descriptions by C++ type and uses them to turn records into JSON objects and back.
 * Encoding and decoding both fetch the description through described, which throws for an unknown
 * type, so a type must be added before it is used. The registry is passed on to the code that
 * handles the fields.
 */
#include "runtime/storage/TypeRegistry.h"

#include <fmt/format.h>

namespace runtime {

void TypeRegistry::insert(std::type_index type, std::unique_ptr<RecordTypeBase> description)
{
    if (byType_.contains(type)) {
        throw std::logic_error(fmt::format("record type {} is added twice", type.name()));
    }
    const std::string& name = description->name();
    // Plain records skip the name index, so any number of them can coexist. A taken name throws
    // before byType_ is changed.
    if (!name.empty() && !byName_.emplace(name, type).second) {
        throw std::logic_error(fmt::format("record type name \"{}\" is taken", name));
    }
    byType_.emplace(type, std::move(description));
}

const RecordTypeBase& TypeRegistry::described(std::type_index type) const
{
    const auto found = byType_.find(type);
    if (found == byType_.end()) {
        throw std::logic_error(fmt::format("record type {} was never added to the registry", type.name()));
    }
    return *found->second;
}

std::optional<std::string> TypeRegistry::typeNameIn(const nlohmann::json& json)
{
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto found = json.find(TYPE_KEY);
    if (found == json.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// The pointer must lead to an object of the C++ type given, because writeFields casts it back
// unchecked.
nlohmann::json encodeRecord(const TypeRegistry& types, std::type_index type, const void* record)
{
    const RecordTypeBase& description = types.described(type);
    nlohmann::json object = nlohmann::json::object();
    if (!description.name().empty()) {
        // No field can overwrite this entry, since RecordType::field refuses the type key as a
        // name.
        object[std::string(TYPE_KEY)] = description.name();
    }
    description.writeFields(record, object, types);
    return object;
}

// False means that the record as a whole was refused and left untouched; a single field that
// cannot be read still gives true.
bool decodeRecord(const TypeRegistry& types, std::type_index type, const nlohmann::json& json, void* record,
                  RecordReading& reading)
{
    const RecordTypeBase& description = types.described(type);
    if (!json.is_object()) {
        reading.note("expected a record");
        return false;
    }
    // A plain record reads whatever name it was written with; a named one only its own.
    const auto written = TypeRegistry::typeNameIn(json);
    // A missing or non-string type name is accepted even by a named type.
    if (!description.name().empty() && written && *written != description.name()) {
        reading.note(fmt::format("expected a {}, found a {}", description.name(), *written));
        return false;
    }
    description.readFields(json, record, types, reading);
    return true;
}

}  // namespace runtime
