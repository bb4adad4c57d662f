#pragma once

#include "framework/core/object/TorvoObject.h"

#include <GL/glew.h>
#include <cstdarg>
#include <cstddef>

// A linked program of one vertex and one fragment shader. Main thread only, with the OpenGL context current.
struct GLSLShader : TorvoObject {
    GLuint program;

    GLint (*getUniformLocation)(GLSLShader *self, const char *name);
    void (*activate)(GLSLShader *self);
    void (*deactivate)(GLSLShader *self);
    bool (*validate)(GLSLShader *self);
};

// Every constructor ends with pairs of an attribute's name and the GLuint location to bind it to, and then nullptr.
// When a source cannot be read, compiled or linked, they print one line to standard error and give null or false.
GLSLShader *GLSLShader_create(const char *vertexSource, size_t vertexLength, const char *fragmentSource,
                              size_t fragmentLength, ...);
GLSLShader *GLSLShader_vcreate(const char *vertexSource, size_t vertexLength, const char *fragmentSource,
                               size_t fragmentLength, va_list attributes);
bool GLSLShader_init(GLSLShader *self, const char *vertexSource, size_t vertexLength, const char *fragmentSource,
                     size_t fragmentLength, ...);
bool GLSLShader_vinit(GLSLShader *self, const char *vertexSource, size_t vertexLength, const char *fragmentSource,
                      size_t fragmentLength, va_list attributes);

GLSLShader *GLSLShader_createWithFiles(const char *vertexPath, const char *fragmentPath, ...);
GLSLShader *GLSLShader_vcreateWithFiles(const char *vertexPath, const char *fragmentPath, va_list attributes);
bool GLSLShader_initWithFiles(GLSLShader *self, const char *vertexPath, const char *fragmentPath, ...);
bool GLSLShader_vinitWithFiles(GLSLShader *self, const char *vertexPath, const char *fragmentPath, va_list attributes);

void GLSLShader_dispose(TorvoObject *object);

// -1 for a name that the program does not use.
GLint GLSLShader_getUniformLocation(GLSLShader *self, const char *name);

void GLSLShader_activate(GLSLShader *self);
void GLSLShader_deactivate(GLSLShader *self);

// False when the driver has anything to say of the program in the current state, which then goes to standard error.
bool GLSLShader_validate(GLSLShader *self);
