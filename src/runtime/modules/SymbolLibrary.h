#pragma once
/// The symbols of one module by name: its pictures and what its symbol files put together from them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/modules/SymbolDefinitions.h"

namespace runtime {

class SymbolLibrary {
public:
    /// Adds `symbol`; when its name is taken the first one stays and this answers false.
    bool add(Symbol symbol);

    const Symbol* find(std::string_view name) const;
    template <class T> const T* findAs(std::string_view name) const
    {
        const Symbol* symbol = find(name);
        return symbol ? std::get_if<T>(symbol) : nullptr;
    }
    /// A picture symbol to change in place (its origin), or null.
    PictureSymbol* picture(std::string_view name);

    std::size_t size() const { return symbols_.size(); }
    std::vector<std::string> names() const;

    /// One problem for each placement that names no symbol and for each symbol that contains itself, directly or
    /// through others, which no builder could ever finish.
    std::vector<std::string> checkReferences() const;

private:
    std::map<std::string, Symbol, std::less<>> symbols_;
};

/// The name that every kind of symbol has.
const std::string& symbolName(const Symbol& symbol);
/// "picture", "sprite", "clip" or "button", for messages.
std::string_view symbolKind(const Symbol& symbol);

}  // namespace runtime
