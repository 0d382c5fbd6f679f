/*
 * Draws lists of items with OpenGL ES, sending meshes, atlas patches and instance data to the
 * graphics card as they change. Draw uploads all the instances, brings the atlas up to date, then
 * makes one instanced call for each run of neighbours that share a mesh and a material. Programs
 * are compiled when first asked for and kept by shader name. SetView fills the uniform buffer that
 * holds the view, and Target::Bind makes the framebuffers to draw into. Everything here needs a
 * current context, and the GL state that one function leaves behind is relied on by others.
 */
#include "engine/render/Gpu.h"

#include <algorithm>
#include <filesystem>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

namespace frelm::Gpu {
namespace {

constexpr GLint AtlasUnit = 0;
constexpr GLint ShadowUnit = 1;
// Attributes 0 to 3 come from the mesh, 4 to 7 from the instance.
constexpr GLuint FirstInstanceAttribute = 4;

// Sent to the buffer byte for byte; PointAtInstance describes the same fields to GL, so a change
// here needs one there.
struct Instance {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Color tint;
};

// One array of a mesh, of which only the new tail is sent.
struct Stream {
    template <class T>
    void Sync(GLenum target, const std::vector<T>& data, bool rewritten) {
        const std::size_t bytes = data.size() * sizeof(T);
        // Without a new revision the data must only have grown at its end, so an equal length
        // means that nothing is new.
        if (!rewritten && bytes == sent) return;
        if (buffer == 0) glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
        if (rewritten || bytes > capacity) {
            // A rewritten array gets just its size, a growing one twice that. If 1200 bytes are
            // full and 1500 are needed, 3000 are reserved and all 1500 sent, as new storage loses
            // the old content; after that only the tail is sent until 3000 is passed.
            capacity = rewritten ? bytes : 2 * bytes;
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
            sent = 0;
        }
        glBufferSubData(target, static_cast<GLintptr>(sent), static_cast<GLsizeiptr>(bytes - sent),
                        data.data() + sent / sizeof(T));
        sent = bytes;
    }

    GLuint buffer = 0;
    std::size_t capacity = 0;
    std::size_t sent = 0;
};

struct Shared {
    Shared() {
        glGenBuffers(1, &instances);
        glGenBuffers(1, &view);
        // The binding point keeps the buffer's name, so SetView can replace the content without
        // binding it here again.
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, view);
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        // Expects colours already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    GLuint instances = 0;
    GLuint view = 0;
};

// The context lasts as long as the process, and so does this.
const Shared& Context() {
    // Built on the first call, which must therefore come after the context is made.
    static const Shared shared;
    return shared;
}

// Only as high as the atlas is filled, since a software rasteriser keeps all of it in memory.
class AtlasTexture {
public:
    void Sync() {
        // Grow leaves the atlas bound to this unit, so making the unit active is enough for the
        // uploads below to reach it.
        glActiveTexture(GL_TEXTURE0 + AtlasUnit);
        // With the height back at 0, the next patch makes a new texture, and nothing of the old
        // one is copied.
        if (Atlas::TakeCleared()) {
            glDeleteTextures(1, &_texture);
            _texture = 0;
            _height = 0;
        }
        for (const auto& [x, y, bitmap] : Atlas::TakePatches()) {
            if (y + bitmap.height > _height) Grow(y + bitmap.height);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            bitmap.pixels.data());
        }
    }

private:
    void Grow(int needed) {
        constexpr int Step = 256;
        const GLuint old = _texture;
        // Rounds up to whole steps: 300 rows needed give (300 + 255) / 256 * 256 = 512.
        const int oldHeight = std::exchange(_height, (needed + Step - 1) / Step * Step);
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        // Storage made this way cannot be resized, so growing takes a new texture and a copy of
        // the old rows.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::Size, _height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        if (old != 0) CopyFrom(old, oldHeight);
        // GL ignores the name 0, so the first growth needs no check.
        glDeleteTextures(1, &old);
    }

    static void CopyFrom(GLuint texture, int height) {
        GLint before = 0;
        GLuint source = 0;
        // Draw may be in the middle of filling some target, so the read binding is put back
        // afterwards. The draw binding is never touched.
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &before);
        glGenFramebuffers(1, &source);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // Reads from the old texture through the framebuffer and writes to the new one, which Grow
        // has just bound.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Atlas::Size, height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(before));
        glDeleteFramebuffers(1, &source);
    }

    GLuint _texture = 0;
    int _height = 0;
};

class UploadedMesh {
public:
    UploadedMesh() { glGenVertexArrays(1, &_array); }
    // A copy would delete the same GL objects a second time.
    UploadedMesh(const UploadedMesh&) = delete;
    ~UploadedMesh() {
        for (const Stream& stream : _streams) glDeleteBuffers(1, &stream.buffer);
        glDeleteVertexArrays(1, &_array);
    }

    void Bind(const Mesh& mesh) {
        const bool fresh = !_revision;
        // An empty _revision differs from any number, so the first call counts as rewritten and
        // creates all five buffers, even for empty arrays.
        const bool rewritten = std::exchange(_revision, mesh.Revision()) != mesh.Revision();
        // Must come before the streams, because the vertex array records which element buffer is
        // bound.
        glBindVertexArray(_array);
        _streams[0].Sync(GL_ARRAY_BUFFER, mesh.Vertices(), rewritten);
        _streams[1].Sync(GL_ARRAY_BUFFER, mesh.Normals(), rewritten);
        _streams[2].Sync(GL_ARRAY_BUFFER, mesh.Uvs(), rewritten);
        _streams[3].Sync(GL_ARRAY_BUFFER, mesh.Colors(), rewritten);
        _streams[4].Sync(GL_ELEMENT_ARRAY_BUFFER, mesh.Triangles(), rewritten);
        // The vertex array remembers the pointers set below. Streams keep their buffer names when
        // they reallocate, so once is enough.
        if (!fresh) return;
        constexpr GLint Widths[] = {3, 3, 2, 4};
        for (GLuint i = 0; i < FirstInstanceAttribute; ++i) {
            glBindBuffer(GL_ARRAY_BUFFER, _streams[i].buffer);
            glVertexAttribPointer(i, Widths[i], GL_FLOAT, GL_FALSE, 0, nullptr);
            glEnableVertexAttribArray(i);
            glEnableVertexAttribArray(FirstInstanceAttribute + i);
            // Advances once per instance instead of once per vertex. The pointers of these
            // attributes are left to PointAtInstance, since they change with each draw.
            glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
        }
    }

private:
    GLuint _array = 0;
    std::array<Stream, 5> _streams;
    std::optional<std::uint32_t> _revision;
};

GLuint Compile(GLenum kind, const char* stage, const std::string& body, const std::string& name) {
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n#define SHADOWS {:d}\n{}", stage, IsHighQuality(), body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw DataError(fmt::format("shaders/{}.glsl: {}", name, std::string(log, std::ranges::find(log, '\n'))));
    }
    return shader;
}

class Program {
public:
    explicit Program(const std::string& name) : _id(glCreateProgram()) {
        const std::string body = Resources::Text("shaders/common.glsl") + Resources::Text("shaders/" + name + ".glsl");
        Attach(GL_VERTEX_SHADER, "VERTEX", body, name);
        Attach(GL_FRAGMENT_SHADER, "FRAGMENT", body, name);
        glLinkProgram(_id);
        GLint count = 0;
        glGetProgramiv(_id, GL_LINK_STATUS, &count);
        if (count == GL_FALSE) throw DataError(fmt::format("shaders/{}.glsl does not link", name));
        glUseProgram(_id);
        // Samplers keep their unit for the life of the program. A shader that lacks one yields
        // location -1, which GL ignores.
        glUniform1i(glGetUniformLocation(_id, "uAtlas"), AtlasUnit);
        glUniform1i(glGetUniformLocation(_id, "uShadowMap"), ShadowUnit);
        glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
        for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
            char uniform[64] = {};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(_id, i, sizeof uniform, nullptr, &size, &type, uniform);
            // A leading underscore marks a material property. Those of type float are looked up
            // among the material's floats, those of any other type among its colours.
            if (uniform[0] == '_')
                (type == GL_FLOAT ? _floats : _colors).emplace_back(uniform, glGetUniformLocation(_id, uniform));
        }
    }

    // A property that the material lacks is 0, or white.
    void Use(const Material& material) const {
        glUseProgram(_id);
        for (const auto& [name, location] : _floats) glUniform1f(location, Property(material.floats, name));
        for (const auto& [name, location] : _colors) {
            const Color color = Property(material.colors, name);
            glUniform4f(location, color.r, color.g, color.b, color.a);
        }
    }

    template <class T>
    static T Property(const std::map<std::string, T>& properties, const std::string& name) {
        const auto found = properties.find(name);
        return found == properties.end() ? T{} : found->second;
    }

private:
    void Attach(GLenum kind, const char* stage, const std::string& body, const std::string& name) const {
        const GLuint shader = Compile(kind, stage, body, name);
        glAttachShader(_id, shader);
        // Only marks the shader for deletion; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }

    GLuint _id;
    std::vector<std::pair<std::string, GLint>> _floats;
    std::vector<std::pair<std::string, GLint>> _colors;
};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

const Program& ProgramOf(const std::string& shader) {
    static std::map<std::string, Program> programs;
    // Constructs a Program only for a name not yet in the map. A map never moves its entries, so
    // the reference stays valid as others are added.
    return programs.try_emplace(shader, shader).first->second;
}

void Use(const Material& material) {
    ProgramOf(material.shader).Use(material);

    const bool blends = material.queue >= Material::Transparent;
    const GLboolean paints = material.stencilOnly ? GL_FALSE : GL_TRUE;
    Switch(GL_BLEND, blends);
    Switch(GL_CULL_FACE, !material.twoSided);
    // Blended materials are tested against the depth buffer but do not write to it, so they cannot
    // hide what is drawn later behind them. A stencil-only material writes neither depth nor
    // colour.
    glDepthMask(blends ? GL_FALSE : paints);
    glColorMask(paints, paints, paints, paints);

    constexpr int Replace = 2;
    const auto number = [&](const char* name) { return static_cast<int>(Program::Property(material.floats, name)); };
    const int comparison = number("_StencilComp");
    Switch(GL_STENCIL_TEST, comparison != 0);
    if (comparison == 0) return;
    // The GL comparisons are consecutive, so 1 gives GL_NEVER, 3 GL_EQUAL and 8 GL_ALWAYS. The
    // reference must fit in 8 bits: 255 stays 255, 256 wraps to 1 rather than 0, and 0 stays 0.
    glStencilFunc(static_cast<GLenum>(GL_NEVER + comparison - 1), (number("_Stencil") - 1) % 255 + 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, number("_StencilOp") == Replace ? GL_REPLACE : GL_KEEP);
}

// OpenGL ES 3.0 has no draw call that starts at a given instance, so the attributes are pointed at
// the first one instead. The mesh's vertex array must be bound, as it is what records these
// pointers.
void PointAtInstance(std::size_t first) {
    constexpr std::pair<GLint, std::size_t> Fields[] = {{3, offsetof(Instance, position)},
                                                        {4, offsetof(Instance, rotation)},
                                                        {3, offsetof(Instance, scale)},
                                                        {4, offsetof(Instance, tint)}};
    glBindBuffer(GL_ARRAY_BUFFER, Context().instances);
    for (GLuint attribute = FirstInstanceAttribute; const auto& [width, offset] : Fields) {
        glVertexAttribPointer(attribute++, width, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              std::bit_cast<const void*>(first * sizeof(Instance) + offset));
    }
}

}  // namespace

void CompileEveryShader() {
    // The part that comes before every shader goes first, alone, so that a fault in it is put down to it.
    const std::string common = Resources::Text("shaders/common.glsl");
    if (common.find_first_not_of(" \t\r\n") == std::string::npos) throw DataError("shaders/common.glsl: is empty");
    // An empty main makes the common part a whole shader that can compile by itself.
    for (const auto& [kind, stage] : {std::pair{GL_VERTEX_SHADER, "VERTEX"}, std::pair{GL_FRAGMENT_SHADER, "FRAGMENT"}})
        glDeleteShader(Compile(kind, stage, common + "void main() {}\n", "common"));
    for (const std::string& shader : Resources::List("shaders", ".glsl")) {
        if (const std::string name = std::filesystem::path(shader).stem(); name != "common") ProgramOf(name);
    }
}

bool IsHighQuality() {
    static const bool high = [] {
        // Any value other than "high" means low quality. Without the variable, the renderer's name
        // decides, and Mesa's software rasterisers count as low.
        if (const char* wish = std::getenv("FRELM_QUALITY")) return std::string_view(wish) == "high";
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return name.find("llvmpipe") == std::string_view::npos && name.find("softpipe") == std::string_view::npos;
    }();
    return high;
}

void SetView(const View& view) {
    glBindBuffer(GL_UNIFORM_BUFFER, Context().view);
    // Copied as raw bytes, so the layout of View must match the uniform block in the shaders.
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void Draw(std::span<const DrawItem> items) {
    std::vector<Instance> instances;
    for (const DrawItem& item : items) instances.push_back({item.position, item.rotation, item.scale, item.tint});
    // All instances go up at once and keep the items' indices, so a run starting at item first
    // also starts at instance first.
    glBindBuffer(GL_ARRAY_BUFFER, Context().instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
    static AtlasTexture atlas;
    atlas.Sync();

    // Only neighbours are joined, which keeps the caller's order: meshes A A B A with one material
    // make three draws, of 2, 1 and 1 instances. An empty mesh is passed over along with its whole
    // run.
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const DrawItem& item = items[first];
        while (end < items.size() && items[end].mesh == item.mesh && items[end].material == item.material) ++end;
        if (item.mesh->Triangles().empty()) continue;
        Use(*item.material);
        // The mesh holds its own uploaded copy, so the buffers are deleted when the last owner of
        // that copy lets go, which needs the context to be current.
        if (!item.mesh->uploaded) item.mesh->uploaded = std::make_shared<UploadedMesh>();
        static_cast<UploadedMesh*>(item.mesh->uploaded.get())->Bind(*item.mesh);
        PointAtInstance(first);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->Triangles().size()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(end - first));
    }
    // Clearing obeys these masks too, so a blended or stencil-only last item would otherwise keep
    // the next clear from working.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

unsigned Target::Bind(int width, int height) {
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        // A shadow map is one depth texture that shaders can read; the other kinds use two
        // renderbuffers, for colour and for depth with stencil.
        _kind == Kind::ShadowMap ? glGenTextures(1, _storage.data()) : glGenRenderbuffers(2, _storage.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Storage is made anew only when the size changes; otherwise binding is all there is to do.
    if (std::exchange(_size, {width, height}) == std::array{width, height}) return _framebuffer;

    if (_kind == Kind::ShadowMap) {
        glActiveTexture(GL_TEXTURE0 + ShadowUnit);
        // Stays bound to the shadow unit, where each program's uShadowMap looks for it.
        glBindTexture(GL_TEXTURE_2D, _storage[0]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        // The default filter expects mipmaps, and without them the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Makes a lookup return the result of a depth comparison instead of the stored depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _storage[0], 0);
        return _framebuffer;
    }
    constexpr std::pair<GLenum, GLenum> Attachments[] = {{GL_COLOR_ATTACHMENT0, GL_RGBA8},
                                                         {GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8}};
    for (std::size_t i = 0; const auto& [attachment, format] : Attachments) {
        glBindRenderbuffer(GL_RENDERBUFFER, _storage[i]);
        // A sample count of 0 gives ordinary storage, so one call serves both kinds.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _kind == Kind::Multisampled ? 4 : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _storage[i++]);
    }
    return _framebuffer;
}

}  // namespace frelm::Gpu
