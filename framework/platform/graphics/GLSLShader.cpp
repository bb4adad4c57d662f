/*
 * Builds an OpenGL program from vertex and fragment source held in memory or in files, and gives
 * callers function pointers to use it. The constructors all lead to GLSLShader_vinit, which
 * compiles and attaches each stage, binds the attribute locations and links. The variadic forms
 * only wrap their arguments in a va_list, and the file forms read both sources first. A step that
 * fails prints its reason, stops the steps after it and makes the constructor fail.
 */
#include "framework/platform/graphics/GLSLShader.h"

#include "framework/core/utilities/FileIO.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Shaders and programs keep their logs alike, each behind its own pair of functions.
std::string logOf(GLuint object, PFNGLGETSHADERIVPROC getParameter, PFNGLGETSHADERINFOLOGPROC getLog) {
    // Works for either kind of object because the caller passes the matching pair of getters. An
    // object without a log gives an empty string.
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0) {
        return {};
    }
    // The length OpenGL reports counts the terminator, while the length getLog writes back does
    // not. A log of 10 characters reports 11, fills an 11-byte string, and is then cut to 10.
    std::string log(length, '\0');
    getLog(object, length, &length, log.data());
    log.resize(length);
    return log;
}

// Takes the log by value because it edits it: line breaks become spaces, so that a log of several
// lines still prints as one.
void reportFailure(const char *step, std::string log) {
    std::ranges::replace_if(
        log, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    // "bad\n" has become "bad " by now and is cut to "bad". For a log that is empty or all spaces
    // the search gives npos, and npos + 1 wraps to 0, which erases everything.
    log.erase(log.find_last_not_of(' ') + 1);
    fprintf(stderr, "Error: Couldn't %s: %s\n", step, log.c_str());
}

// Hands the shader over to the program whether or not it compiled. The explicit length means that
// the source needs no terminator.
bool attachStage(GLuint program, GLenum stage, const char *source, size_t length) {
    GLuint shader = glCreateShader(stage);
    auto sourceLength = static_cast<GLint>(length);
    glShaderSource(shader, 1, &source, &sourceLength);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        reportFailure(stage == GL_VERTEX_SHADER ? "compile the vertex shader" : "compile the fragment shader",
                      logOf(shader, glGetShaderiv, glGetShaderInfoLog));
    }
    // Attaching comes before deleting, since deletion only marks a shader while a program still
    // holds it. A shader that failed to compile is attached too, so deleting the program frees it
    // as well.
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lasts for as long as the program does
    return compiled != GL_FALSE;
}

// Takes name and location in turn until a null name: "a", 0, "b", 1, nullptr makes two bindings.
// The bindings come before glLinkProgram because a location only takes effect at the next link.
bool linkProgram(GLuint program, va_list attributes) {
    while (const char *name = va_arg(attributes, const char *)) {
        glBindAttribLocation(program, va_arg(attributes, GLuint), name);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        reportFailure("link the shader program", logOf(program, glGetProgramiv, glGetProgramInfoLog));
    }
    return linked != GL_FALSE;
}

// Passes the path in place of a log, so the printed line ends with the file that could not be
// read. The caller frees the buffer.
char *readSource(const char *path, size_t *outLength) {
    auto *source = static_cast<char *>(readFileSimple(path, outLength));
    if (source == nullptr) {
        reportFailure("read a shader's source", path);
    }
    return source;
}

} // namespace

GLSLShader *GLSLShader_create(const char *vertexSource, size_t vertexLength, const char *fragmentSource,
                              size_t fragmentLength, ...) {
    va_list attributes;
    va_start(attributes, fragmentLength);
    GLSLShader *self = GLSLShader_vcreate(vertexSource, vertexLength, fragmentSource, fragmentLength, attributes);
    va_end(attributes);
    return self;
}

GLSLShader *GLSLShader_vcreate(const char *vertexSource, size_t vertexLength, const char *fragmentSource,
                               size_t fragmentLength, va_list attributes) {
    return createObject(GLSLShader_vinit, vertexSource, vertexLength, fragmentSource, fragmentLength, attributes);
}

bool GLSLShader_init(GLSLShader *self, const char *vertexSource, size_t vertexLength, const char *fragmentSource,
                     size_t fragmentLength, ...) {
    va_list attributes;
    va_start(attributes, fragmentLength);
    bool built = GLSLShader_vinit(self, vertexSource, vertexLength, fragmentSource, fragmentLength, attributes);
    va_end(attributes);
    return built;
}

bool GLSLShader_vinit(GLSLShader *self, const char *vertexSource, size_t vertexLength, const char *fragmentSource,
                      size_t fragmentLength, va_list attributes) {
    TorvoObject_init(self);
    self->dispose = GLSLShader_dispose;
    self->getUniformLocation = GLSLShader_getUniformLocation;
    self->activate = GLSLShader_activate;
    self->deactivate = GLSLShader_deactivate;
    self->validate = GLSLShader_validate;

    self->program = glCreateProgram();
    // The && chain stops at the first failure, so one build prints at most one error and never
    // links a program with a stage that did not compile.
    bool built = attachStage(self->program, GL_VERTEX_SHADER, vertexSource, vertexLength) &&
                 attachStage(self->program, GL_FRAGMENT_SHADER, fragmentSource, fragmentLength) &&
                 linkProgram(self->program, attributes);
    if (!built) {
        // Also releases the shaders attached so far, which have no other owner.
        glDeleteProgram(self->program);
    }
    return built;
}

GLSLShader *GLSLShader_createWithFiles(const char *vertexPath, const char *fragmentPath, ...) {
    va_list attributes;
    va_start(attributes, fragmentPath);
    GLSLShader *self = GLSLShader_vcreateWithFiles(vertexPath, fragmentPath, attributes);
    va_end(attributes);
    return self;
}

GLSLShader *GLSLShader_vcreateWithFiles(const char *vertexPath, const char *fragmentPath, va_list attributes) {
    return createObject(GLSLShader_vinitWithFiles, vertexPath, fragmentPath, attributes);
}

bool GLSLShader_initWithFiles(GLSLShader *self, const char *vertexPath, const char *fragmentPath, ...) {
    va_list attributes;
    va_start(attributes, fragmentPath);
    bool built = GLSLShader_vinitWithFiles(self, vertexPath, fragmentPath, attributes);
    va_end(attributes);
    return built;
}

// GLSLShader_vinit copies nothing from the paths, and it is not reached when a read fails, which
// leaves self untouched.
bool GLSLShader_vinitWithFiles(GLSLShader *self, const char *vertexPath, const char *fragmentPath, va_list attributes) {
    size_t vertexLength = 0;
    size_t fragmentLength = 0;
    char *vertexSource = readSource(vertexPath, &vertexLength);
    // The second file is read only if the first was, so a failure is reported once. A null here
    // also keeps GLSLShader_vinit from running.
    char *fragmentSource = vertexSource != nullptr ? readSource(fragmentPath, &fragmentLength) : nullptr;
    bool built = fragmentSource != nullptr &&
                 GLSLShader_vinit(self, vertexSource, vertexLength, fragmentSource, fragmentLength, attributes);
    // glShaderSource made its own copy, so the buffers can go whether or not the build succeeded.
    // Freeing a null one does nothing.
    free(vertexSource);
    free(fragmentSource);
    return built;
}

void GLSLShader_dispose(TorvoObject *object) {
    auto *self = static_cast<GLSLShader *>(object);
    glDeleteProgram(self->program);
    TorvoObject_dispose(self);
}

GLint GLSLShader_getUniformLocation(GLSLShader *self, const char *name) {
    return glGetUniformLocation(self->program, name);
}

void GLSLShader_activate(GLSLShader *self) {
    glUseProgram(self->program);
}

// Clears whichever program is current, even if that is not the one given.
void GLSLShader_deactivate(GLSLShader *) {
    glUseProgram(0);
}

// The result rests on the log alone, not on the validation status, so a purely informative message
// also gives false. The log is printed with its line breaks kept.
bool GLSLShader_validate(GLSLShader *self) {
    glValidateProgram(self->program);
    std::string log = logOf(self->program, glGetProgramiv, glGetProgramInfoLog);
    if (!log.empty()) {
        fprintf(stderr, "Program validation log:\n%s\n", log.c_str());
    }
    return log.empty();
}
