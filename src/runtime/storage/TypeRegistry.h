#pragma once
/// The record types that a store may hold, each under its registered type name, so that a record with nested
/// typed values round-trips through JSON and can be deep-copied. A game describes its progress record once:
///
///     types.add<SceneInfo>("SceneInfo").field("isEnable", &SceneInfo::isEnable).field("score", &SceneInfo::score);
///     types.add<GameInfo>("GameInfo").field("sceneInfo", &GameInfo::sceneInfo);
///
/// A record is written as a JSON object of its fields by name and, unless it was added without a name (a plain
/// record), its type name under "@type". Reading matches fields by name: a field that is absent, or holds a value
/// of the wrong kind, keeps its initial value, and fields that the type does not know are ignored. Only the
/// described fields are stored and copied; caches and computed values are not.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/storage/RecordCodec.h"
#include "runtime/storage/Result.h"

namespace runtime {

inline constexpr std::string_view TYPE_KEY = "@type";

/// A described record type, without its C++ type.
class RecordTypeBase {
public:
    explicit RecordTypeBase(std::string name) : name_(std::move(name)) {}
    virtual ~RecordTypeBase() = default;

    /// The registered type name; empty for a plain record.
    const std::string& name() const { return name_; }

    virtual void writeFields(const void* record, nlohmann::json& object, const TypeRegistry& types) const = 0;
    virtual void readFields(const nlohmann::json& object, void* record, const TypeRegistry& types,
                            RecordReading& reading) const = 0;

private:
    std::string name_;
};

template <class T> class RecordType : public RecordTypeBase {
public:
    using RecordTypeBase::RecordTypeBase;

    /// Stores `member` under `fieldName`.
    template <class V> RecordType& field(std::string fieldName, V T::*member)
    {
        if (fieldName.empty() || fieldName == TYPE_KEY) {
            throw std::logic_error("a record field needs a plain name");
        }
        for (const Field& existing : fields_) {
            if (existing.name == fieldName) {
                throw std::logic_error("record field \"" + fieldName + "\" is described twice");
            }
        }
        fields_.push_back(
            Field{std::move(fieldName),
                  [member](const T& record, const TypeRegistry& types) { return encodeValue(record.*member, types); },
                  [member](const nlohmann::json& json, T& record, const TypeRegistry& types, RecordReading& reading) {
                      // Read into a copy, so that a bad value deep inside leaves the field as it was.
                      V value = record.*member;
                      if (decodeValue(json, value, types, reading)) {
                          record.*member = std::move(value);
                      }
                  }});
        return *this;
    }

    void writeFields(const void* record, nlohmann::json& object, const TypeRegistry& types) const override
    {
        const T& typed = *static_cast<const T*>(record);
        for (const Field& field : fields_) {
            object[field.name] = field.write(typed, types);
        }
    }

    void readFields(const nlohmann::json& object, void* record, const TypeRegistry& types,
                    RecordReading& reading) const override
    {
        T& typed = *static_cast<T*>(record);
        for (const Field& field : fields_) {
            if (const auto found = object.find(field.name); found != object.end()) {
                RecordReading::Step step(reading, "." + field.name);
                field.read(*found, typed, types, reading);
            }
        }
    }

private:
    struct Field {
        std::string name;
        std::function<nlohmann::json(const T&, const TypeRegistry&)> write;
        std::function<void(const nlohmann::json&, T&, const TypeRegistry&, RecordReading&)> read;
    };

    std::vector<Field> fields_;
};

class TypeRegistry {
public:
    /// Describes `T` under `typeName`; an empty name makes a plain record, written without a type name. Each
    /// C++ type and each name is added once.
    template <class T> RecordType<T>& add(std::string typeName = {})
    {
        static_assert(std::is_default_constructible_v<T>, "a record is read into a fresh default value");
        auto type = std::make_unique<RecordType<T>>(std::move(typeName));
        auto& described = *type;
        insert(typeid(T), std::move(type));
        return described;
    }

    bool knows(std::string_view typeName) const { return byName_.contains(std::string(typeName)); }
    /// The type name that a written record carries, if it carries one.
    static std::optional<std::string> typeNameIn(const nlohmann::json& json);

    template <class T> nlohmann::json write(const T& record) const { return encodeRecord(*this, typeid(T), &record); }

    /// Reads a `T`, starting from its initial values. Fails when `json` is no record or names another type;
    /// problems with single fields go to `problems` and leave those fields at their initial values.
    template <class T> Result<T> read(const nlohmann::json& json, std::vector<std::string>* problems = nullptr) const
    {
        std::vector<std::string> found;
        RecordReading reading(&found);
        T record{};
        if (!decodeRecord(*this, typeid(T), json, &record, reading)) {
            return Failure{found.empty() ? "not a record" : found.front()};
        }
        if (problems) {
            problems->insert(problems->end(), found.begin(), found.end());
        }
        return record;
    }

    /// A deep copy of the stored part of `record`: nothing in it is shared with the original.
    template <class T> T copy(const T& record) const
    {
        auto copied = read<T>(write(record));
        return std::move(*copied);
    }

    /// The description of a C++ type; fails loudly for one that was never added, which is a programming error.
    const RecordTypeBase& described(std::type_index type) const;

private:
    void insert(std::type_index type, std::unique_ptr<RecordTypeBase> description);

    std::unordered_map<std::type_index, std::unique_ptr<RecordTypeBase>> byType_;
    std::unordered_map<std::string, std::type_index> byName_;
};

}  // namespace runtime
