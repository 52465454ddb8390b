#pragma once
/// A module file (.ghm): a zip archive of data that the app shows and plays, never code. Opening one reads its
/// manifest, finds its pictures and sounds and reads its symbol files; layouts and tables stay in the archive
/// until the module's code reads them by path.
///
/// A module that is missing, damaged or without a readable manifest does not open, and the failure says why.
/// Lesser faults (a symbol file that does not parse, a place naming no symbol, a name used twice) cost only the
/// part concerned: the module opens and each fault is told, once, as a message that names the module and the
/// file or symbol.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/modules/ModuleManifest.h"
#include "runtime/modules/SymbolLibrary.h"
#include "runtime/modules/XmlDocument.h"
#include "runtime/modules/ZipArchive.h"
#include "runtime/storage/MessageSink.h"
#include "runtime/storage/Result.h"

namespace runtime {

struct ModuleLimits {
    std::size_t maxFileBytes = std::size_t{512} * 1024 * 1024;
    ZipLimits zip;
    /// The largest XML or JSON document that is parsed.
    std::size_t maxDocumentBytes = XmlDocument::DEFAULT_MAX_BYTES;
};

class ModuleFile {
public:
    static constexpr std::string_view MANIFEST = "manifest.xml";

    /// Opens the module file at `path`, named after the file for messages.
    static Result<ModuleFile> open(const std::filesystem::path& path, MessageSink messages = {},
                                   ModuleLimits limits = {});
    /// Opens a module from its bytes (read by a queued reader, say), named `name` for messages.
    static Result<ModuleFile> fromBytes(Bytes bytes, std::string name, MessageSink messages = {},
                                        ModuleLimits limits = {});

    ModuleFile(ModuleFile&&) noexcept = default;
    ModuleFile& operator=(ModuleFile&&) = delete;

    const std::string& name() const { return name_; }
    const ModuleManifest& manifest() const { return manifest_; }
    /// Pictures, sprites, clips and buttons by name.
    const SymbolLibrary& symbols() const { return symbols_; }
    /// Sound names to their files.
    const std::map<std::string, std::string, std::less<>>& sounds() const { return sounds_; }

    /// Every file in the module, sorted.
    const std::vector<std::string>& files() const { return archive_.paths(); }
    bool contains(std::string_view path) const { return archive_.contains(path); }
    /// Safe to call from several threads at once, as are `readHead`, `contains` and `files`.
    Result<Bytes> read(std::string_view path) const;
    /// The first `bytes` bytes of the file at `path` (all of a shorter one), unchecked.
    Result<Bytes> readHead(std::string_view path, std::size_t bytes) const;
    Result<XmlDocument> readXml(std::string_view path) const;
    Result<nlohmann::json> readJson(std::string_view path) const;
    Result<Bytes> readSound(std::string_view name) const;

    /// Tells `message` to the module's owner, as a message of this module.
    void tell(std::string_view message) const;
    /// Where the module's messages go, for messages already written in full.
    const MessageSink& messages() const { return messages_; }

private:
    ModuleFile(std::string name, ZipArchive archive, MessageSink messages, ModuleLimits limits);

    /// The document at `path`, or why not, in words that do not name the module yet.
    Result<XmlDocument> parseDocument(std::string_view path) const;
    Status readManifest();
    void findMedia();
    void readSymbolFiles();

    std::string name_;
    ZipArchive archive_;
    MessageSink messages_;
    ModuleLimits limits_;
    ModuleManifest manifest_;
    SymbolLibrary symbols_;
    std::map<std::string, std::string, std::less<>> sounds_;
};

}  // namespace runtime
