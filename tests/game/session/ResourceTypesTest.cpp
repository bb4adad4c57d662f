/*
 * Loads a bitmap font through the session's resource manager and checks which resources come with
 * it, that its texture holds the decoded image, and that one release drops the whole chain. The
 * second test then damages one file of that chain at a time and compares the error output with the
 * expected text. Both read the manager's list through loadedTypes, which keeps the order of its
 * array, so an empty string means that nothing is left loaded.
 */
#include "framework/core/serialization/Serialization.h"
#include "framework/platform/graphics/GLBitmapFont.h"
#include "framework/platform/graphics/PNGImageIO.h"
#include "tests/game/session/SessionFixture.h"
#include "tests/support/opengl/OpenGLContext.h"

#include <algorithm>
#include <span>

namespace {

class ResourceTypesTest : public SessionFixture {
protected:
    GLBitmapFont *referenceFont() const {
        return static_cast<GLBitmapFont *>(
            ResourceManager_referenceResource(session->resourceManager, RESOURCE_TYPE_BITMAP_FONT, FONT_FILE));
    }

    std::string loadedTypes() const {
        std::string types;
        for (size_t index = 0; index < session->resourceManager->resourceCount; index++) {
            types += std::string(session->resourceManager->resources[index].typeName) + ' ';
        }
        return types;
    }

    // Why the font cannot be loaded while one of its files has these contents.
    std::string errorsWith(const char *file, const std::string &contents) const {
        // Kept to be put back at the end, so that the next call starts from a chain with nothing
        // else damaged.
        const std::string sound = contentsOf(file);
        putFile(file, contents);
        const std::string errors = errorsOf([&] { EXPECT_EQ(referenceFont(), nullptr); });
        // Parts of the chain that did load before the failure must have been let go again, or
        // their types would show here.
        EXPECT_EQ(loadedTypes(), "");
        putFile(file, sound);
        return errors;
    }

    OpenGLContext context;
};

} // namespace

TEST_F(ResourceTypesTest, AFontHoldsItsAtlasAndTextureButNotTheImage) {
    const GLBitmapFont *font = referenceFont();
    ASSERT_NE(font, nullptr);
    // What a resource depends on comes before it. No image is listed, so the texture doesn't keep
    // the one it was made from.
    EXPECT_EQ(loadedTypes(), "texture texture_atlas bitmap_font ");

    const GLTexture *texture = font->atlas->texture;
    const auto image = owned(PNGImageIO_loadPNGFile(texture->imageName, IMAGE_PIXEL_FORMAT_RGBA8, true));
    // Four bytes for each texel: a texture of 128 by 64 needs 32768. Rows of RGBA are multiples of
    // four bytes, so OpenGL's default pack alignment adds no padding.
    std::vector<unsigned char> texels(texture->pixelWidth * texture->pixelHeight * 4);
    glBindTexture(GL_TEXTURE_2D, texture->textureName);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_TRUE(std::ranges::equal(texels, std::span(image->pixels, image->bytesPerRow * image->height)));

    // Read before the release, after which the texture must not be touched.
    const GLuint textureName = texture->textureName;
    ResourceManager_releaseResource(session->resourceManager, RESOURCE_TYPE_BITMAP_FONT, FONT_FILE);
    EXPECT_EQ(loadedTypes(), "");
    EXPECT_FALSE(glIsTexture(textureName));
}

TEST_F(ResourceTypesTest, ABadFileAnywhereInTheChainIsNamedOnceAndLeavesNothingLoaded) {
    // errorsWith overwrites files in the current folder, so it has to work on these copies and not
    // on the repository's own.
    useOtherResources({"pixelfont.json", "pixelfont_atlas.json", "pixelfont_glyphs.json", "pixelfont_glyphs.png"});
    const std::pair<const char *, std::string> kinds[] = {{"pixelfont.json", "font metadata"},
                                                          {"pixelfont_atlas.json", "texture atlas"},
                                                          {"pixelfont_glyphs.json", "texture metadata"}};
    for (const auto &[file, kind] : kinds) {
        const std::string start = "Error: Couldn't load " + std::string(file) + " as a ";
        // A lone brace fails in the JSON parser, while "{}" parses and fails one step later for
        // want of a key, so the kind of file named differs. Comparing the whole text also proves
        // that no resource further up the chain adds a message.
        EXPECT_EQ(errorsWith(file, "{"), start + "json file (error 102)\n");
        EXPECT_EQ(errorsWith(file, "{}"),
                  start + kind + " file (error " + std::to_string(SERIALIZATION_ERROR_KEY_NOT_PRESENT) + ")\n");
    }

    const std::string pngError = "Error: Couldn't load pixelfont_glyphs.png as a png file\n";
    EXPECT_TRUE(errorsWith("pixelfont_glyphs.png", "").ends_with(pngError));

    // Too few bytes for the RGBA that the metadata promises.
    const auto image = owned(PNGImageIO_loadPNGFile("pixelfont_glyphs.png", IMAGE_PIXEL_FORMAT_RGB8, false));
    ASSERT_TRUE(PNGImageIO_writePNGFile(image.get(), "opaque.png", IMAGE_PIXEL_FORMAT_FROM_FILE, false));
    EXPECT_EQ(errorsWith("pixelfont_glyphs.png", contentsOf("opaque.png")), pngError);
}
