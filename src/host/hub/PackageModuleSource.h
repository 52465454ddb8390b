#pragma once
/// Module files from the package, or from app storage for a downloaded copy: read whole and opened on a later
/// turn of the loop, with the module's symbols made in the package's fonts.

#include <filesystem>
#include <functional>
#include <memory>

#include "host/core/Delays.h"
#include "host/hub/ModuleSource.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/text/FontLibrary.h"

namespace host {

class PackageModuleSource : public ModuleSource {
public:
    PackageModuleSource(std::filesystem::path package, std::filesystem::path appStorage, Delays& delays,
                        std::shared_ptr<const runtime::FontLibrary> fonts, runtime::MessageSink messages = {});

    DelayHandle load(const std::string& address, Loaded loaded, Failed failed) override;

    /// Opens the module at `address` at once; what `load` does on its later turn.
    runtime::Result<ModuleContent> open(const std::string& address) const;

private:
    std::filesystem::path package_;
    std::filesystem::path appStorage_;
    Delays& delays_;
    std::shared_ptr<const runtime::FontLibrary> fonts_;
    runtime::MessageSink messages_;
};

}  // namespace host
