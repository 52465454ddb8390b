/// Feeds a module file, which may arrive by download, through its opening and then through every read the
/// module's code can make of it: each file, each document, each sound.

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/modules/ModuleFile.h"

namespace {

/// Small limits, so that a crafted size claim is refused quickly rather than allocated.
runtime::ModuleLimits limits()
{
    runtime::ModuleLimits small;
    small.maxFileBytes = std::size_t{4} * 1024 * 1024;
    small.zip.maxEntries = 512;
    small.zip.maxEntryBytes = std::size_t{4} * 1024 * 1024;
    small.zip.maxTotalBytes = std::size_t{16} * 1024 * 1024;
    small.maxDocumentBytes = std::size_t{1} * 1024 * 1024;
    return small;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto module = runtime::ModuleFile::fromBytes(
        runtime::Bytes(data, data + size), "fuzzed", [](std::string_view) {}, limits());
    if (!module) {
        return 0;
    }
    for (const std::string& path : module->files()) {
        (void)module->read(path);
        if (path.ends_with(".xml")) {
            (void)module->readXml(path);
        } else if (path.ends_with(".json")) {
            (void)module->readJson(path);
        }
    }
    for (const auto& [name, file] : module->sounds()) {
        (void)module->readSound(name);
    }
    (void)module->symbols();
    return 0;
}
