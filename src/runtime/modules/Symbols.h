#pragma once
/// Builds fresh display objects from a module's symbols: a picture symbol as a `Bitmap`, a sprite as a `Sprite`
/// with its placed children, rects (as `Shape`s) and texts (as `TextField`s), a clip as a `Clip` with its frames, a
/// button as a `StateButton`. Every build makes new objects (pictures are shared); each object knows the symbol it was
/// built from.
///
/// A symbol that is missing, or of another kind than asked for, builds nothing and is told once per name; a
/// placement of a missing symbol leaves only that child out.
///
/// Clips make their children as their frames come, so they refer back to these symbols; they do so weakly, and
/// the frames of a clip that outlives its module's symbols show nothing new.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/StateButton.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/PictureCache.h"
#include "runtime/text/FontLibrary.h"

namespace runtime {

class Symbols : public std::enable_shared_from_this<Symbols> {
public:
    /// Deeper nesting than this is taken for a loop, which the module's check has told of already.
    static constexpr int MAX_DEPTH = 32;

    /// Symbols of `module`, whose texts are set in `fonts`.
    static std::shared_ptr<Symbols> create(std::shared_ptr<const ModuleFile> module,
                                           std::shared_ptr<const FontLibrary> fonts,
                                           PictureDecoder decoder = decodeImage);

    /// Only `create` makes symbols, so that they are always shared and clips can refer to them weakly.
    class CreateKey {
        friend class Symbols;
        CreateKey() = default;
    };
    Symbols(CreateKey, std::shared_ptr<const ModuleFile> module, std::shared_ptr<const FontLibrary> fonts,
            PictureDecoder decoder);
    Symbols(const Symbols&) = delete;
    Symbols& operator=(const Symbols&) = delete;

    const ModuleFile& module() const { return *module_; }
    bool has(std::string_view name) const { return module_->symbols().find(name) != nullptr; }

    /// A new object of symbol `name`, whatever its kind; null when there is none.
    Ref<DisplayObject> build(std::string_view name);
    /// A picture symbol, shown from its top-left corner (see `origin`); smoothed, as art is scaled.
    Ref<Bitmap> bitmap(std::string_view name);
    Ref<Sprite> sprite(std::string_view name);
    Ref<Clip> clip(std::string_view name);
    Ref<StateButton> button(std::string_view name);

    /// The shared picture data of picture symbol `name`.
    Ref<Picture> picture(std::string_view name) { return pictures_.picture(name); }
    /// Where a symbol is put down from: a picture's origin in stage units, (0, 0) for every other kind.
    Point origin(std::string_view name);

    PictureCache& pictures() { return pictures_; }

private:
    Ref<DisplayObject> build(const Symbol& symbol, int depth);
    Ref<Bitmap> buildPicture(const PictureSymbol& symbol);
    Ref<Sprite> buildSprite(const std::string& name, const SymbolParts& parts, int depth);
    Ref<Clip> buildClip(const ClipSymbol& symbol, int depth);
    Ref<StateButton> buildButton(const ButtonSymbol& symbol, int depth);
    /// A part on its own: a placed symbol, a rect's shape or a text; null when it builds nothing.
    Ref<DisplayObject> buildPart(const SymbolPart& part, int depth);
    Ref<DisplayObject> buildPlaced(const Placement& placement, int depth);
    Ref<DisplayObject> buildText(const TextShape& text);

    /// The symbol `name` of kind `T`, or null with a message.
    template <class T> const T* symbolOfKind(std::string_view name, std::string_view kind);
    void tellOnce(const std::string& key, const std::string& message);

    std::shared_ptr<const ModuleFile> module_;
    std::shared_ptr<const FontLibrary> fonts_;
    PictureCache pictures_;
    std::set<std::string, std::less<>> told_;
};

}  // namespace runtime
