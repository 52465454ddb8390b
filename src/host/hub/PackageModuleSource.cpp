/*
 * Reads a module's bytes from the package or from app storage, opens them, and wraps the result
 * with functions that build its symbols. The address alone picks the folder: an absolute path
 * means a stored copy, anything else a packaged name. A failure at any checked step ends the load
 * with its error text, which goes to the failed callback.
 */
#include "host/hub/PackageModuleSource.h"

#include "runtime/modules/Symbols.h"
#include "runtime/storage/FileFolder.h"

namespace host {

PackageModuleSource::PackageModuleSource(std::filesystem::path package, std::filesystem::path appStorage,
                                         Delays& delays, std::shared_ptr<const runtime::FontLibrary> fonts,
                                         runtime::MessageSink messages)
    : package_(std::move(package)), appStorage_(std::move(appStorage)), delays_(delays), fonts_(std::move(fonts)),
      messages_(std::move(messages))
{
}

runtime::Result<ModuleContent> PackageModuleSource::open(const std::string& address) const
{
    // A stored copy comes as the path that file lookup answered, which must lie in app storage; any other
    // address names a packaged module.
    const std::filesystem::path asPath(address);
    runtime::Result<runtime::Bytes> bytes = runtime::Failure{"no module"};
    if (asPath.is_absolute()) {
        const auto relative = asPath.lexically_relative(appStorage_);
        // The comparison is on the path's text: with storage at /data/app, /data/other/x.ghm
        // becomes ../other/x.ghm and is refused, while /data/app/m/x.ghm is read as m/x.ghm. An
        // empty result means no relative path exists.
        if (relative.empty() || *relative.begin() == "..") {
            return runtime::Failure{"a module outside app storage: " + address};
        }
        bytes = runtime::FileFolder(appStorage_).read(relative.generic_string());
    } else {
        // Only a packaged name gets the extension added; a stored path already carries it.
        bytes = runtime::FileFolder(package_).read(address + std::string(MODULE_EXTENSION));
    }
    if (!bytes) {
        return runtime::Failure{bytes.error()};
    }
    auto opened = runtime::ModuleFile::fromBytes(std::move(bytes.value()), asPath.filename().string(), messages_);
    if (!opened) {
        return runtime::Failure{opened.error()};
    }
    auto file = std::make_shared<const runtime::ModuleFile>(std::move(opened.value()));
    auto symbols = runtime::Symbols::create(file, fonts_);
    ModuleContent content;
    content.address = address;
    content.size = {static_cast<double>(file->manifest().width), static_cast<double>(file->manifest().height)};
    content.frameRate = file->manifest().frameRate;
    content.entry = file->manifest().entry;
    content.file = file;
    const std::string root = file->manifest().root;
    // Without a root name makeRoot stays empty, so callers must test it before calling.
    if (!root.empty()) {
        content.makeRoot = [symbols, root] { return symbols->build(root); };
    }
    content.makeSymbol = [symbols](std::string_view name) { return symbols->build(name); };
    return content;
}

DelayHandle PackageModuleSource::load(const std::string& address, Loaded loaded, Failed failed)
{
    // The zero delay puts the reading and both callbacks after the return, so the caller holds the
    // handle before either callback runs.
    return delays_.after(0, [this, address, loaded = std::move(loaded), failed = std::move(failed)] {
        auto content = open(address);
        if (!content) {
            failed(content.error());
            return;
        }
        loaded(std::move(content.value()));
    });
}

}  // namespace host
