#pragma once
// A compiled shader program and the few GL objects the window keeps, released with their owner.

#include <epoxy/gl.h>

#include <string>

namespace wh::window {

class gl_program {
public:
    gl_program() = default;
    gl_program(const char* vertex_src, const char* fragment_src);
    ~gl_program();
    gl_program(gl_program&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    gl_program& operator=(gl_program&& o) noexcept;
    gl_program(const gl_program&) = delete;
    gl_program& operator=(const gl_program&) = delete;

    bool ok() const { return id_ != 0; }
    const std::string& error() const { return error_; }
    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void use() const { glUseProgram(id_); }

private:
    GLuint id_ = 0;
    std::string error_;
};

// The header every shader starts with: OpenGL ES 3 where the context is one, else desktop 3.3.
const char* shader_header();
void set_shader_header(bool es);

}  // namespace wh::window
