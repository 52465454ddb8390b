/*
 * Builds the assembled texture in memory and passes it to `createTexture`, so a back end needs no
 * code of its own for it.
 */
#include "runtime/render/Compositor.h"

namespace runtime {

std::shared_ptr<Texture> Compositor::createAssembledTexture(const Image& image, int width, int height,
                                                            const std::vector<ImagePart>& parts)
{
    Image assembled(width, height);
    for (const ImagePart& part : parts) {
        assembled.paste(image.copy(part.from), part.x, part.y);
    }
    return createTexture(assembled);
}

}  // namespace runtime
