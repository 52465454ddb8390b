#include "runtime/text/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "runtime/events/Errors.h"

namespace runtime {

namespace {

constexpr int BOLD_WEIGHT = 700;

/// Texts name faces with or without a leading underscore, in varying case.
std::string normalised(std::string_view name)
{
    if (!name.empty() && name.front() == '_') {
        name.remove_prefix(1);
    }
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

bool isFontFile(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension == ".ttf" || extension == ".otf";
}

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path folder, Report report)
    : folder_(std::move(folder)), report_(std::move(report)),
      fontMap_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT))
{
    if (!report_) {
        report_ = [](std::string_view text) { ErrorScope::report(text); };
    }
    registerFiles();
    checkTable();
}

FontLibrary::~FontLibrary()
{
    waitForBackgroundMatches();
    // The font map keeps its configuration until it is given another: without this, the configuration and every
    // font scanned into it would outlive the library.
    pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(fontMap_.get()));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_.get()), nullptr);
}

void FontLibrary::waitForBackgroundMatches() const
{
    // Pango matches and sorts each new pattern on threads of its own, each holding a reference on the font map
    // until it has finished. Shutting the map down under a running one races on its pattern table, so the
    // library waits for them: they take milliseconds over the few shipped fonts.
    const auto* object = G_OBJECT(fontMap_.get());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (g_atomic_int_get(&object->ref_count) > 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void FontLibrary::registerFiles()
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (entry.is_regular_file(error) && isFontFile(entry.path())) {
            files.push_back(entry.path());
        }
    }
    // The same files in the same order give the same matches on every machine.
    std::sort(files.begin(), files.end());

    // An empty configuration loads no configuration files, so no machine font can ever be matched.
    FcConfig* config = FcConfigCreate();
    for (const auto& file : files) {
        const auto name = file.string();
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(name.c_str()))) {
            ++fileCount_;
        } else {
            report_(fmt::format("font file {} cannot be read", name));
        }
    }
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_.get()), config);
    FcConfigDestroy(config);
    if (fileCount_ == 0) {
        report_(fmt::format("no font files in {}: texts cannot be drawn", folder_.string()));
    }
}

void FontLibrary::checkTable()
{
    const auto present = [this](const ShippedFace& face) {
        std::error_code error;
        return std::filesystem::is_regular_file(folder_ / face.file, error);
    };
    if (!present(fallback_)) {
        for (const auto& mapping : FACE_TABLE) {
            if (present(mapping.face)) {
                fallback_ = mapping.face;
                break;
            }
        }
    }

    // One message per missing file, naming every font name that falls back because of it.
    std::map<std::string_view, std::vector<std::string_view>> missing;
    for (const auto& mapping : FACE_TABLE) {
        const bool own = present(mapping.face);
        faces_.emplace(normalised(mapping.name), TableFace{own ? mapping.face : fallback_, own});
        if (!own) {
            missing[mapping.face.file].push_back(mapping.name);
        }
    }
    for (const auto& [file, names] : missing) {
        report_(fmt::format("font file {} is missing from {}: {} drawn in {}", file, folder_.string(),
                            fmt::join(names, ", "), fallback_.family));
    }
}

const ShippedFace& FontLibrary::face(std::string_view name) const
{
    if (name.empty()) {
        return fallback_;
    }
    const auto found = faces_.find(normalised(name));
    if (found != faces_.end()) {
        return found->second.face;
    }
    if (reportedNames_.insert(std::string(name)).second) {
        report_(fmt::format("font \"{}\" is not embedded: drawn in {}", name, fallback_.family));
    }
    return fallback_;
}

bool FontLibrary::hasFace(std::string_view name) const
{
    const auto found = faces_.find(normalised(name));
    return found != faces_.end() && found->second.own;
}

FontDescriptionHandle FontLibrary::describe(std::string_view name, double size, bool bold, bool italic) const
{
    const ShippedFace& chosen = face(name);
    FontDescriptionHandle description(pango_font_description_new());
    const std::string family(chosen.family);
    pango_font_description_set_family(description.get(), family.c_str());
    const int weight = bold ? std::max(chosen.weight, BOLD_WEIGHT) : chosen.weight;
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
    pango_font_description_set_style(description.get(),
                                     chosen.italic || italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // A size that is not a number, like one of none, draws nothing.
    const double drawn = size > 0 ? std::min(size, LARGEST_SIZE) : 0.0;
    pango_font_description_set_absolute_size(description.get(), drawn * PANGO_SCALE);
    return description;
}

PangoContextHandle FontLibrary::createContext() const
{
    PangoContextHandle context(pango_font_map_create_context(fontMap_.get()));
    using FontOptions = LibraryHandle<cairo_font_options_t, cairo_font_options_destroy>;
    const FontOptions options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

}  // namespace runtime
