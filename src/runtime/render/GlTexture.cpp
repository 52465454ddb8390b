/*
 * Uploads images into GL textures, makes textures that can be drawn into, and keeps a byte total
 * for them. A GlTexture holds one surface and, when destroyed, either gives it back to the free
 * list of GlResources or has it deleted; acquireTarget searches that list before making a new
 * target, and trimPool shrinks it. replaceTexture, destroyTexture and trimPool run the
 * beforeChange hook before they touch GL, so gathered draws still read the old pixels. The
 * allocation helpers leave their texture bound, and the uploads that follow rely on it.
 */
#include "runtime/render/GlTexture.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "runtime/render/PixelScan.h"

namespace runtime {
namespace {

void allocate(GLuint texture, int width, int height, const void* pixels)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GLuint newTexture(int width, int height, const void* pixels)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    allocate(texture, width, height, pixels);
    // Textures of any size may only clamp and not use mipmaps in GL ES 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The GL default for minifying reads mipmaps, and a texture with level 0 alone would then
    // count as incomplete and not sample its pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

bool allOpaque(const Image& image)
{
    return allOpaque(image, PixelRect{0, 0, image.width(), image.height()});
}

bool hasExtension(const char* name)
{
    const auto* listed = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (listed == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    // Only a whole word of the space-separated list counts: a name found inside a longer one fails
    // the test at its start or end, and the search goes on behind it.
    for (const char* at = std::strstr(listed, name); at != nullptr; at = std::strstr(at + length, name)) {
        const bool starts = at == listed || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

}  // namespace

GlSurface createRenderTarget(int width, int height)
{
    GlSurface surface{newTexture(width, height, nullptr), 0, width, height};
    glGenFramebuffers(1, &surface.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // GlSurface frees nothing by itself, so both names are deleted before the throw. This also
        // clears the surface, which is why the message uses the parameters.
        destroyRenderTarget(surface);
        throw std::runtime_error("GL refused a render target of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
    return surface;
}

void destroyRenderTarget(GlSurface& surface)
{
    glDeleteFramebuffers(1, &surface.framebuffer);
    glDeleteTextures(1, &surface.texture);
    surface = {};
}

GlResources::~GlResources()
{
    for (Pooled& pooled : free_) {
        destroyRenderTarget(pooled.surface);
    }
}

GlSurface GlResources::createTexture(const Image& image)
{
    const GlSurface surface{newTexture(image.width(), image.height(), image.pixels().data()), 0, image.width(),
                            image.height(), allOpaque(image)};
    bytes_ += surface.bytes();
    return surface;
}

GlSurface GlResources::createTexture(const Image& image, PixelRect area)
{
    const PixelRect whole{0, 0, image.width(), image.height()};
    if (area == whole) {
        return createTexture(image);
    }
    // Without the extension, or for a part that is not all inside, the part is copied out first.
    if (!unpacksParts() || area.empty() || area.intersected(whole) != area) {
        // The copy is transparent where the area leaves the image: 20 columns from x = 90 of an
        // image 100 wide give 10 of picture and 10 clear.
        return createTexture(image.copy(area));
    }
    // A mostly clear picture's visible part is most of a large image: reading it in place spares a copy of it.
    glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, image.width());
    // With the row length set, GL steps a whole image row between rows of the part. In an image
    // 1000 wide, a part at (20, 3) starts at pixel 3020 and its next row at 4020.
    const GlSurface surface{newTexture(area.width, area.height, &image.at(area.x, area.y)), 0, area.width, area.height,
                            allOpaque(image, area)};
    // The row length is context state: left set, it would make later uploads read their rows at
    // this image's stride.
    glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, 0);
    bytes_ += surface.bytes();
    return surface;
}

GlSurface GlResources::createTexture(const Image& image, int width, int height, const std::vector<ImagePart>& parts)
{
    const GlSurface surface{newTexture(width, height, nullptr), 0, width, height, false};
    const bool inPlace = unpacksParts();
    if (inPlace) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, image.width());
    }
    for (const ImagePart& part : parts) {
        const PixelRect& from = part.from;
        // An empty part has no first pixel for image.at to refer to.
        if (from.empty()) {
            continue;
        }
        if (inPlace) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, from.width, from.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            &image.at(from.x, from.y));
        } else {
            const Image copy = image.copy(from);
            glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, from.width, from.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            copy.pixels().data());
        }
    }
    if (inPlace) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, 0);
    }
    bytes_ += surface.bytes();
    return surface;
}

bool GlResources::unpacksParts()
{
    // The answer is looked up at the first upload that needs it, when a GL context must be
    // current, and kept from then on.
    if (!unpacksParts_) {
        unpacksParts_ = hasExtension("GL_EXT_unpack_subimage");
    }
    return *unpacksParts_;
}

void GlResources::replaceTexture(GlSurface& surface, const Image& image)
{
    // The hook runs before the bind below, since the drawing it sends may bind other textures.
    changing();
    surface.opaque = allOpaque(image);
    if (surface.width == image.width() && surface.height == image.height()) {
        glBindTexture(GL_TEXTURE_2D, surface.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels().data());
        return;
    }
    // The old size leaves the total before the fields change: going from 100x50 to 200x50 takes
    // off 20000 bytes and adds 40000. The texture name stays, so holders of the surface need no
    // new one.
    bytes_ -= surface.bytes();
    allocate(surface.texture, image.width(), image.height(), image.pixels().data());
    surface.width = image.width();
    surface.height = image.height();
    bytes_ += surface.bytes();
}

void GlResources::destroyTexture(GlSurface& surface)
{
    changing();
    bytes_ -= surface.bytes();
    glDeleteTextures(1, &surface.texture);
    surface = {};
}

GlSurface GlResources::settle(GlSurface target, bool pooled)
{
    // The software driver finishes all drawing so far before each draw that samples a texture once drawn into,
    // which costs a frame a wait of a millisecond or more for every such texture in it: what is drawn at frame
    // after frame serves better as a plain texture, which costs that once, here.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    const GlSurface plain{newTexture(target.width, target.height, nullptr), 0, target.width, target.height,
                          target.opaque};
    // Copies from the framebuffer bound above into the texture that newTexture left bound, so
    // nothing may bind another of either in between.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, target.width, target.height);
    bytes_ += plain.bytes();
    if (pooled) {
        releaseTarget(target);
    } else {
        destroyRenderTarget(target);
    }
    return plain;
}

void GlResources::countCopy(const GlSurface& copy)
{
    copyBytes_ += copy.bytes();
}

void GlResources::destroyCopy(GlSurface& copy)
{
    // A copy is counted in both totals. Its size is read here first because destroyTexture clears
    // the surface.
    copyBytes_ -= copy.bytes();
    destroyTexture(copy);
}

GlSurface GlResources::acquireTarget(int width, int height)
{
    const auto match = std::find_if(free_.begin(), free_.end(), [&](const Pooled& pooled) {
        return pooled.surface.width == width && pooled.surface.height == height;
    });
    // Targets stay in bytes_ while they are free, so reuse changes no count; only a newly made one
    // is added. A reused target is not bound here, so the caller has to bind it.
    if (match != free_.end()) {
        const GlSurface surface = match->surface;
        free_.erase(match);
        return surface;
    }
    const GlSurface surface = createRenderTarget(width, height);
    bytes_ += surface.bytes();
    return surface;
}

void GlResources::releaseTarget(GlSurface surface)
{
    free_.push_back({surface, true});
}

void GlResources::trimPool()
{
    std::vector<Pooled> kept;
    for (Pooled& pooled : free_) {
        // A target given back since the last trim survives this one with its mark cleared, and
        // goes at the next unless it is acquired and released in between. The hook runs inside
        // this loop, so it must not acquire or release targets.
        if (pooled.taken) {
            kept.push_back({pooled.surface, false});
        } else {
            changing();
            bytes_ -= pooled.surface.bytes();
            destroyRenderTarget(pooled.surface);
        }
    }
    free_ = std::move(kept);
}

std::size_t GlResources::pooledBytes() const
{
    std::size_t bytes = 0;
    for (const Pooled& pooled : free_) {
        bytes += pooled.surface.bytes();
    }
    return bytes;
}

GlTexture::GlTexture(GlSurface surface, bool pooled, std::shared_ptr<GlResources> resources)
    : surface_(surface), pooled_(pooled), resources_(std::move(resources))
{
}

GlTexture::~GlTexture()
{
    dropHalfSize();
    if (surface_.texture == 0) {
        return;
    }
    if (pooled_) {
        resources_->releaseTarget(surface_);
    } else {
        resources_->destroyTexture(surface_);
    }
}

void GlTexture::replace(const Image& image)
{
    // The copy shows the old pixels, and the count restarts so that the new ones must again be
    // drawn in a second frame before a copy is made.
    dropHalfSize();
    halfFrames_ = 0;
    resources_->replaceTexture(surface_, image);
}

const GlSurface* GlTexture::halfSize(Smoothing smoothing) const
{
    return half_.texture != 0 && halfSmoothing_ == smoothing ? &half_ : nullptr;
}

bool GlTexture::wantsHalfSize(std::uint64_t frame) const
{
    if (pooled_) {
        return false;
    }
    // Several draws in one frame count once: draws in frames 7, 7 and 8 give counts 1, 1 and 2, so
    // only the third returns true. The test for zero lets a first draw in frame 0 count, as
    // lastHalfFrame_ starts at 0 too.
    if (halfFrames_ == 0 || frame != lastHalfFrame_) {
        ++halfFrames_;
        lastHalfFrame_ = frame;
    }
    // The first frame that shows a picture has enough to do.
    constexpr int FRAMES_BEFORE_COPY = 1;
    return halfFrames_ > FRAMES_BEFORE_COPY;
}

void GlTexture::keepHalfSize(GlSurface copy, Smoothing smoothing) const
{
    // The old copy goes before its name is overwritten. The new one must have been through
    // countCopy, because dropping it later subtracts it from that total.
    dropHalfSize();
    half_ = copy;
    halfSmoothing_ = smoothing;
}

void GlTexture::dropHalfSize() const
{
    if (half_.texture != 0) {
        resources_->destroyCopy(half_);
    }
}

void bindSurface(const GlSurface& surface, Smoothing smoothing)
{
    // The driver skips a parameter that does not change, so setting it at every bind costs nothing.
    const GLint filter = smoothing == Smoothing::Linear ? GL_LINEAR : GL_NEAREST;
    // The filters belong to the texture and not to the unit, so they apply to the texture bound
    // here.
    glBindTexture(GL_TEXTURE_2D, surface.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace runtime
