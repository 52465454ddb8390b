#pragma once
/// The faces that texts are drawn with, found by the names the games ask for. It knows only the font files of the
/// package's fonts/ folder, through a fontconfig configuration and a Pango font map of its own: the machine's own
/// fonts never show, and two apps in one process share nothing.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <pango/pango.h>

#include "runtime/text/FontTable.h"
#include "runtime/text/LibraryHandle.h"

namespace runtime {

using PangoContextHandle = LibraryHandle<PangoContext, g_object_unref>;
using FontDescriptionHandle = LibraryHandle<PangoFontDescription, pango_font_description_free>;

class FontLibrary {
public:
    using Report = std::function<void(std::string_view)>;

    /// Registers every font file in `folder`. Each missing file of the face table, and later each font name asked
    /// for that the table lacks, is reported once through `report` (by default to the current error scope).
    explicit FontLibrary(std::filesystem::path folder, Report report = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face drawn for `name`: its table entry, or the fallback face when the table lacks the name or the
    /// entry's file is missing. An empty name is the fallback, quietly.
    const ShippedFace& face(std::string_view name) const;
    /// Whether `name` is in the table and its own file is present.
    bool hasFace(std::string_view name) const;
    /// The face drawn for names the table lacks.
    const ShippedFace& fallback() const { return fallback_; }

    /// How many font files were registered.
    int fileCount() const { return fileCount_; }
    const std::filesystem::path& folder() const { return folder_; }

    /// The largest size a text is laid out at. The font engine refuses sizes of 65536 pixels and more, and the
    /// drawing library then loses what it had made for the font; no text larger than the largest raster can be
    /// drawn whole in any case.
    static constexpr double LARGEST_SIZE = 4096;

    /// The Pango font description of a face asked for by name, at `size` units, made bold or italic on request.
    FontDescriptionHandle describe(std::string_view name, double size, bool bold, bool italic) const;
    /// A new Pango context on these faces, set up so that a layout scales without changing: unhinted metrics and
    /// unrounded glyph positions, grey antialiasing.
    PangoContextHandle createContext() const;

private:
    void registerFiles();
    void checkTable();
    void waitForBackgroundMatches() const;

    std::filesystem::path folder_;
    Report report_;
    LibraryHandle<PangoFontMap, g_object_unref> fontMap_;
    int fileCount_ = 0;
    ShippedFace fallback_ = FALLBACK_FACE;
    struct TableFace {
        ShippedFace face;  // the fallback when its own file is missing
        bool own = false;
    };
    std::map<std::string, TableFace, std::less<>> faces_;  // by normalised name
    mutable std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace runtime
