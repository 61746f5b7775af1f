/*
 * Turns a fixed table of shader sources into linked programs and keeps programs under string keys.
 * The same table drives the key list, the first load and the in-place rebuild, so a new row
 * reaches all three. The map owns one reference to each program it holds, taken when the program
 * is added and given back when it is replaced or the cache is destroyed. Lookups hand out borrowed
 * pointers.
 */
#include <new>

#include "GLProgram.h"

namespace cocos2d {

namespace {

// One row of the table. The pointers refer to string literals, so a row owns nothing and can be
// copied freely.
struct DefaultProgram {
  const char* key;
  const char* vertex;
  const char* fragment;
};

// Sources in the engine's style: the built-in uniforms are not declared.
constexpr const char* kPositionTextureColorVert =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_fragmentColor = a_color;"
    " v_texCoord = a_texCoord; }\n";
constexpr const char* kPositionTextureColorFrag =
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord); }\n";
// The comparison includes equality: with CC_alpha_value at 0.5, a texel of alpha 0.5 is discarded
// and one of 0.51 is drawn.
constexpr const char* kAlphaTestFrag =
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform float CC_alpha_value;\n"
    "void main() { vec4 c = texture2D(CC_Texture0, v_texCoord);"
    " if (c.a <= CC_alpha_value) discard; gl_FragColor = c * v_fragmentColor; }\n";
constexpr const char* kPositionColorVert =
    "attribute vec4 a_position;\nattribute vec4 a_color;\nvarying vec4 v_fragmentColor;\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_fragmentColor = a_color; }\n";
constexpr const char* kPositionColorFrag =
    "varying vec4 v_fragmentColor;\nvoid main() { gl_FragColor = v_fragmentColor; }\n";
constexpr const char* kPositionTextureVert =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_texCoord = a_texCoord; }\n";
constexpr const char* kPositionTextureFrag =
    "varying vec2 v_texCoord;\nvoid main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord); }\n";
constexpr const char* kPositionTextureUColorFrag =
    "uniform vec4 u_color;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_color; }\n";
constexpr const char* kPositionUColorVert =
    "attribute vec4 a_position;\nuniform vec4 u_color;\nuniform float u_pointSize;\n"
    "varying vec4 v_fragmentColor;\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; gl_PointSize = u_pointSize;"
    " v_fragmentColor = u_color; }\n";
// The attribute here is a_texcoord with a small c, unlike a_texCoord in the other sources. Names
// are case-sensitive, so code that looks it up must use this spelling.
constexpr const char* kPositionLengthTextureColorVert =
    "attribute vec4 a_position;\nattribute vec2 a_texcoord;\nattribute vec4 a_color;\n"
    "varying vec4 v_color;\nvarying vec2 v_texcoord;\n"
    "void main() { v_color = vec4(a_color.rgb * a_color.a, a_color.a); v_texcoord = a_texcoord;"
    " gl_Position = CC_MVPMatrix * a_position; }\n";
// step gives 1 while length(v_texcoord) is at most 1 and 0 beyond it, which cuts a round dot out
// of the quad: length 0.5 keeps the colour, length 1.5 multiplies it by 0.
constexpr const char* kPositionLengthTextureColorFrag =
    "varying vec4 v_color;\nvarying vec2 v_texcoord;\n"
    "void main() { gl_FragColor = v_color * step(0.0, 1.0 - length(v_texcoord)); }\n";
constexpr const char* kLabelFrag =
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform vec4 u_textColor;\n"
    "uniform vec4 u_effectColor;\n"
    "void main() { gl_FragColor = v_fragmentColor * u_textColor *"
    " texture2D(CC_Texture0, v_texCoord).a; }\n";

// Row order is the order of defaultKeys and of loading. Rows may share sources, but each key still
// gets a program object of its own, so uniform values set on one do not show in another.
const DefaultProgram kDefaults[] = {
    {"ShaderPositionTextureColor", kPositionTextureColorVert, kPositionTextureColorFrag},
    {"ShaderPositionTextureColor_noMVP", kPositionTextureColorVert, kPositionTextureColorFrag},
    {"ShaderPositionTextureColorAlphaTest", kPositionTextureColorVert, kAlphaTestFrag},
    {"ShaderPositionTextureColorAlphaTest_NoMV", kPositionTextureColorVert, kAlphaTestFrag},
    {"ShaderPositionColor", kPositionColorVert, kPositionColorFrag},
    {"ShaderPositionColor_noMVP", kPositionColorVert, kPositionColorFrag},
    {"ShaderPositionTexture", kPositionTextureVert, kPositionTextureFrag},
    {"ShaderPositionTexture_uColor", kPositionTextureVert, kPositionTextureUColorFrag},
    {"ShaderPositionTextureA8Color", kPositionTextureColorVert, kPositionTextureColorFrag},
    {"ShaderPosition_uColor", kPositionUColorVert, kPositionColorFrag},
    {"ShaderPositionLengthTextureColor", kPositionLengthTextureColorVert, kPositionLengthTextureColorFrag},
    {"ShaderLabelDFNormal", kPositionTextureColorVert, kLabelFrag},
    {"ShaderLabelDFGlow", kPositionTextureColorVert, kLabelFrag},
    {"ShaderLabelNormal", kPositionTextureColorVert, kLabelFrag},
    {"ShaderLabelOutline", kPositionTextureColorVert, kLabelFrag},
};

// Compiles, links and sets the samplers, as the engine does for its defaults.
bool build(GLProgram* program, const DefaultProgram& d) {
  // The short circuit matters: link is tried only after both shaders compiled.
  if (!program->initWithByteArrays(d.vertex, d.fragment) || !program->link()) return false;
  // Needs the uniform locations that link assigns, so it cannot move above it.
  program->updateUniforms();
  return true;
}

}  // namespace

GLProgramCache::~GLProgramCache() {
  // Gives back the reference addGLProgram took; a program retained elsewhere lives on.
  for (auto& [key, program] : _programs) program->release();
}

GLProgramCache* GLProgramCache::makeSharedInstance() {
  auto* cache = new GLProgramCache();
  cache->loadDefaultGLPrograms();
  return cache;
}

const std::vector<std::string>& GLProgramCache::defaultKeys() {
  // Built once, on the first call, so the reference returned stays valid for later callers.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const DefaultProgram& d : kDefaults) k.push_back(d.key);
    return k;
  }();
  return keys;
}

void GLProgramCache::loadDefaultGLPrograms() {
  for (const DefaultProgram& d : kDefaults) {
    // A program already stored under a default key wins, which also makes a second call harmless.
    if (_programs.count(d.key)) continue;
    auto* program = new (std::nothrow) GLProgram();
    if (!program) return;
    // The reference count goes 1 from new, 2 after addGLProgram, then 1 after the release below,
    // leaving the cache as owner. When the build fails, that release destroys the program instead.
    if (build(program, d)) addGLProgram(program, d.key);
    program->release();
  }
}

void GLProgramCache::reloadDefaultGLPrograms() {
  for (const DefaultProgram& d : kDefaults) {
    // Keys missing from the map are not added here. Whatever program sits under a default key is
    // rebuilt from the table's sources, even one a caller put there.
    auto it = _programs.find(d.key);
    if (it != _programs.end()) build(it->second, d);
  }
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
  if (!program) return;
  // Retained before the old entry is released: when the same program is added again under its key,
  // releasing first could destroy it.
  program->retain();
  auto it = _programs.find(key);
  if (it != _programs.end()) {
    GLProgram* old = it->second;
    // The entry is switched before the release, so the map never points at a destroyed program.
    it->second = program;
    old->release();
  } else {
    _programs.emplace(key, program);
  }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
  auto it = _programs.find(key);
  return it == _programs.end() ? nullptr : it->second;
}

}  // namespace cocos2d
