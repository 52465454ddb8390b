#pragma once
/// Which shipped face stands in for each font name that the games' texts ask for. The games were drawn for
/// hand-lettered, old-style faces; these are the nearest in spirit among the fonts the package carries. The
/// files named here are copied into the package's fonts/ folder at build time (content/CMakeLists.txt).

#include <array>
#include <string_view>

namespace runtime {

/// One face of a shipped font file, as fontconfig knows it.
struct ShippedFace {
    std::string_view file;
    std::string_view family;
    int weight = 400;  // CSS scale, 100 to 900
    bool italic = false;
};

struct FaceMapping {
    std::string_view name;  // as the texts ask for it
    ShippedFace face;
};

namespace ShippedFaces {
inline constexpr ShippedFace VOLLKORN{"Vollkorn-Regular.ttf", "Vollkorn", 400, false};
inline constexpr ShippedFace VOLLKORN_MEDIUM_ITALIC{"Vollkorn-MediumItalic.ttf", "Vollkorn", 500, true};
inline constexpr ShippedFace VOLLKORN_SEMIBOLD{"Vollkorn-SemiBold.ttf", "Vollkorn", 600, false};
inline constexpr ShippedFace VOLLKORN_BLACK{"Vollkorn-Black.ttf", "Vollkorn", 900, false};
inline constexpr ShippedFace GENTIUM{"GenBasR.ttf", "Gentium Basic", 400, false};
inline constexpr ShippedFace GENTIUM_BOOK{"GenBkBasR.ttf", "Gentium Book Basic", 400, false};
inline constexpr ShippedFace GENTIUM_BOOK_ITALIC{"GenBkBasI.ttf", "Gentium Book Basic", 400, true};
inline constexpr ShippedFace GENTIUM_BOOK_BOLD{"GenBkBasB.ttf", "Gentium Book Basic", 700, false};
inline constexpr ShippedFace SERIF{"LiberationSerif-Regular.ttf", "Liberation Serif", 400, false};
inline constexpr ShippedFace SERIF_BOLD{"LiberationSerif-Bold.ttf", "Liberation Serif", 700, false};
inline constexpr ShippedFace SANS{"LiberationSans-Regular.ttf", "Liberation Sans", 400, false};
inline constexpr ShippedFace COMIC_BOLD{"ComicNeue-Bold.otf", "Comic Neue", 700, false};
inline constexpr ShippedFace BRUSH{"KaushanScript-Regular.otf", "Kaushan Script", 400, false};
}  // namespace ShippedFaces

/// Names are matched without letter case and without a leading underscore, so "_Belwec" and "BelweC" are one.
inline constexpr std::array FACE_TABLE{
    // Calligraphic labels and pop-up pages: an old-style italic with a little weight to carry button labels.
    FaceMapping{"Call421", ShippedFaces::VOLLKORN_MEDIUM_ITALIC},
    // The soft, wedge-serifed title face: Vollkorn has the same warmth; the condensed cut is the heavier one.
    FaceMapping{"BelweLtBt", ShippedFaces::VOLLKORN},
    FaceMapping{"BelweLt", ShippedFaces::VOLLKORN},
    FaceMapping{"BelweC", ShippedFaces::VOLLKORN_SEMIBOLD},
    // The book face of credits and timers: Gentium Book in its three cuts.
    FaceMapping{"AldineRm", ShippedFaces::GENTIUM_BOOK},
    FaceMapping{"AldineIt", ShippedFaces::GENTIUM_BOOK_ITALIC},
    FaceMapping{"AldineBt", ShippedFaces::GENTIUM_BOOK_BOLD},
    FaceMapping{"Gentium", ShippedFaces::GENTIUM},
    FaceMapping{"TimesBd", ShippedFaces::SERIF_BOLD},
    FaceMapping{"Komix", ShippedFaces::COMIC_BOLD},
    FaceMapping{"Brad", ShippedFaces::BRUSH},
    // Liberation Serif also covers Hebrew, which is what these names were asked for.
    FaceMapping{"AdobeHebrew", ShippedFaces::SERIF},
    FaceMapping{"AdobeHebrewBold", ShippedFaces::SERIF_BOLD},
    // Faces that menu layouts name.
    FaceMapping{"Arial", ShippedFaces::SANS},
    FaceMapping{"Cooper Black", ShippedFaces::VOLLKORN_BLACK},
};

/// Drawn for a name the table does not hold, and for any face whose file is missing: a book face that covers
/// Latin, Greek and Cyrillic.
inline constexpr ShippedFace FALLBACK_FACE = ShippedFaces::GENTIUM;

}  // namespace runtime
