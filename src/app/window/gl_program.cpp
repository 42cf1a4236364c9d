/*
 * Compiles a vertex and a fragment shader behind a shared header and links them into a program. A
 * failure at any of these steps leaves the id 0 and GL's log as the error text. The header follows
 * one flag shared by all programs, so it must be set before they are built.
 */
#include "app/window/gl_program.h"

#include <vector>

namespace wh::window {
namespace {

bool es_context = true;

GLuint compile(GLenum kind, const char* src, std::string& error) {
    GLuint s = glCreateShader(kind);
    // The header comes first because GLSL wants #version ahead of other code.
    const char* parts[2] = {shader_header(), src};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // One zeroed char at least, so that an empty log still reads as a terminated string.
        std::vector<char> log(std::size_t(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

const char* shader_header() {
    return es_context ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DArray;\n"
                      : "#version 330 core\n";
}
void set_shader_header(bool es) { es_context = es; }

gl_program::gl_program(const char* vertex_src, const char* fragment_src) {
    GLuint v = compile(GL_VERTEX_SHADER, vertex_src, error_);
    if (!v) return;
    GLuint f = compile(GL_FRAGMENT_SHADER, fragment_src, error_);
    if (!f) {
        glDeleteShader(v);
        return;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    glLinkProgram(id_);
    // While attached, the shaders are only marked for deletion; GL frees them with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        error_ = log;
        glDeleteProgram(id_);
        id_ = 0;
    }
}

gl_program::~gl_program() {
    if (id_) glDeleteProgram(id_);
}

gl_program& gl_program::operator=(gl_program&& o) noexcept {
    if (this != &o) {
        if (id_) glDeleteProgram(id_);
        id_ = o.id_;
        error_ = std::move(o.error_);
        // The source gives up its id, so that one object alone deletes the program.
        o.id_ = 0;
    }
    return *this;
}

}  // namespace wh::window
