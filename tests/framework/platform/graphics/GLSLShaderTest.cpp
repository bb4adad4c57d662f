/*
 * Runs small shader programs through GLSLShader and judges them by a drawn pixel, by the errors
 * they print, or by the driver's validation. Sources reach a shader either as text with a length
 * or as files that the fixture writes into a temporary folder. Uniforms are set only while the
 * shader is active, since glUniform calls act on the program in use.
 */
#include "framework/platform/graphics/GLSLShader.h"

#include "tests/framework/platform/graphics/Canvas.h"
#include "tests/support/Files.h"
#include "tests/support/Output.h"
#include "tests/support/Owned.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>

namespace {

constexpr std::string_view VERTEX = "attribute float red; attribute float green; varying vec2 shade;"
                                    "void main() { shade = vec2(red, green); gl_Position = ftransform(); }";
constexpr std::string_view FRAGMENT = "uniform float blue; varying vec2 shade;"
                                      "void main() { gl_FragColor = vec4(shade, blue, 1.0); }";

class Shader : public Canvas {
protected:
    std::string fileWith(const char *name, std::string_view source) {
        putFile(folder.path(name), source);
        return folder.path(name);
    }

    TemporaryFolder folder;
};

TEST_F(Shader, DrawsWithItsAttributesAndUniformsOnlyWhileActive) {
    std::string vertexPath = fileWith("vertex", VERTEX);
    std::string fragmentPath = fileWith("fragment", FRAGMENT);
    // The length given to init ends just before the added words, so a shader that read on to the
    // terminator would fail to compile.
    std::string padded = std::string(VERTEX) + "beyond the length";
    GLSLShader inPlace[2];
    // Attributes come as pairs of name and location, ended by a null pointer. 7 and 6 are the
    // locations that glVertexAttrib1f fills below.
    ASSERT_TRUE(GLSLShader_init(&inPlace[0], padded.data(), VERTEX.size(), FRAGMENT.data(), FRAGMENT.size(), "red", 7U,
                                "green", 6U, nullptr));
    ASSERT_TRUE(GLSLShader_initWithFiles(&inPlace[1], vertexPath.c_str(), fragmentPath.c_str(), "red", 7U, "green", 6U,
                                         nullptr));
    for (GLSLShader *shader :
         {&inPlace[0], &inPlace[1],
          GLSLShader_create(VERTEX.data(), VERTEX.size(), FRAGMENT.data(), FRAGMENT.size(), "red", 7U, "green", 6U,
                            nullptr),
          GLSLShader_createWithFiles(vertexPath.c_str(), fragmentPath.c_str(), "red", 7U, "green", 6U, nullptr)}) {
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader->getUniformLocation(shader, "unused"), -1);
        shader->activate(shader);
        glVertexAttrib1f(7, 0.2f);
        glVertexAttrib1f(6, 0.4f);
        glUniform1f(shader->getUniformLocation(shader, "blue"), 0.6f);
        glRecti(0, 0, 1, 1);
        // The shader passes on 0.2, 0.4 and 0.6, and times 255 these are 51, 102 and 153.
        EXPECT_EQ(pixelAt(0, 0), (Pixel{51, 102, 153}));

        shader->deactivate(shader);
        glRecti(0, 0, 1, 1);
        EXPECT_EQ(pixelAt(0, 0), (Pixel{255, 255, 255}));

        // Kept aside because the shader must not be read once it is disposed. GL goes on counting
        // a deleted program as a program while it is in use, so the check below relies on the
        // deactivation above.
        GLuint program = shader->program;
        disposeObject(shader);
        EXPECT_FALSE(glIsProgram(program));
    }
}

TEST_F(Shader, FailsWithOneLineWhenASourceCannotBeReadCompiledOrLinked) {
    std::string vertex = fileWith("vertex", VERTEX);
    std::string fragment = fileWith("fragment", FRAGMENT);
    std::string missing = folder.path("missing");
    // Two undeclared names on separate lines give two errors. The rows below look for the second
    // one and still allow a single line break in all.
    std::string broken = fileWith("broken", "void main() {\n first = 1;\n second = 2;\n }");
    // Compiles by itself and fails only against VERTEX, whose shade is a vec2.
    std::string mismatched = fileWith("mismatched", "varying vec4 shade; void main() { gl_FragColor = shade; }");
    struct {
        std::string vertexPath, fragmentPath, start, detail;
    } cases[] = {{missing, missing, "Error: Couldn't read", missing},
                 {vertex, missing, "Error: Couldn't read", missing},
                 {broken, broken, "Error: Couldn't compile the vertex shader", "second"},
                 {vertex, broken, "Error: Couldn't compile the fragment shader", "second"},
                 {vertex, mismatched, "Error: Couldn't link", "shade'"}};
    for (const auto &row : cases) {
        std::string errors = errorsOf([&] {
            EXPECT_EQ(GLSLShader_createWithFiles(row.vertexPath.c_str(), row.fragmentPath.c_str(), nullptr), nullptr);
        });
        EXPECT_TRUE(errors.starts_with(row.start)) << errors;
        EXPECT_NE(errors.find(row.detail), std::string::npos) << errors;
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST_F(Shader, ValidationFailsWithTheDriversLog) {
    // Samplers of two kinds may not share a texture unit.
    constexpr std::string_view SAMPLING =
        "uniform sampler2D sheet; uniform samplerCube sky;"
        "void main() { gl_FragColor = texture2D(sheet, vec2(0.0)) + textureCube(sky, vec3(1.0)); }";
    auto shader = owned(GLSLShader_create(VERTEX.data(), VERTEX.size(), SAMPLING.data(), SAMPLING.size(), nullptr));
    // Validation judges the program against the GL state of the moment, so moving one sampler
    // changes the verdict without a new link: units 1 and 2 pass, 1 and 1 fail.
    auto validationErrors = [&](GLint skyUnit, bool valid) {
        glUniform1i(shader->getUniformLocation(shader.get(), "sky"), skyUnit);
        return errorsOf([&] { EXPECT_EQ(shader->validate(shader.get()), valid); });
    };
    shader->activate(shader.get());
    glUniform1i(shader->getUniformLocation(shader.get(), "sheet"), 1);
    EXPECT_EQ(validationErrors(2, true), "");
    EXPECT_TRUE(validationErrors(1, false).starts_with("Program validation log:\n"));
}

} // namespace
