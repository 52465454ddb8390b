#pragma once
/// What the text tests share: the package's fonts, and a library over a folder holding only some of them.

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/storage/TestFiles.h"
#include "runtime/text/FontLibrary.h"

namespace runtime::testing {

inline std::filesystem::path packageFonts()
{
    return packageFolder() / "fonts";
}

/// The fonts of the package, opened once for the whole test program; problems fail the test that hits them.
inline std::shared_ptr<const FontLibrary> shippedFonts()
{
    static const auto fonts = std::make_shared<FontLibrary>(
        packageFonts(), [](std::string_view text) { ADD_FAILURE() << "font library reported: " << text; });
    return fonts;
}

/// A fresh folder holding copies of some of the package's font files, removed with the fixture.
class PartialFontFolder {
public:
    explicit PartialFontFolder(std::initializer_list<std::string_view> files)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-fonts-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        for (const auto file : files) {
            std::filesystem::copy_file(packageFonts() / file, folder_ / file);
        }
    }
    ~PartialFontFolder() { std::filesystem::remove_all(folder_); }
    PartialFontFolder(const PartialFontFolder&) = delete;
    PartialFontFolder& operator=(const PartialFontFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }

    /// A library over this folder that keeps what it reports.
    std::shared_ptr<FontLibrary> open()
    {
        return std::make_shared<FontLibrary>(folder_, [this](std::string_view text) { reports.emplace_back(text); });
    }

    std::vector<std::string> reports;

private:
    std::filesystem::path folder_;
};

}  // namespace runtime::testing
