/*
 * Keeps shader programs and a small GL state in memory: the sources are scanned for declarations
 * instead of being compiled. Init fills the lists of declared attributes and uniforms, link turns
 * them into attribute indices and uniform locations, and the setters store values by location for
 * uniformFloats and uniformInts to read back. The order is init, then bindAttribLocation where
 * wanted, then link, then updateUniforms, because init drops earlier bindings and link drops
 * stored values. The functions in GL share one state for the whole process, and use() records the
 * current program there.
 */
#include "GLProgram.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <new>
#include <set>

#include "FileUtils.h"

namespace cocos2d {

// ---- GL state ---------------------------------------------------------------------

namespace {

// 0 in program means that none is in use; nextProgramName starts at 1, so no initialised program
// has that name.
struct GLState {
  uint32_t attribFlags = 0;
  unsigned int program = 0;
  std::map<unsigned int, unsigned int> textures;  // unit -> texture name
};

// Built on first call, so code that runs during static initialisation can use it too.
GLState& glState() {
  static GLState state;
  return state;
}

}  // namespace

namespace GL {
// Replaces the whole set instead of adding to it: 0x1 followed by 0x2 leaves 0x2.
void enableVertexAttribs(uint32_t flags) { glState().attribFlags = flags; }
uint32_t enabledVertexAttribs() { return glState().attribFlags; }
void useProgram(unsigned int program) { glState().program = program; }
unsigned int currentProgram() { return glState().program; }
void bindTexture2DN(unsigned int unit, unsigned int textureId) {
  // A driver has a few dozen units; more are refused.
  if (unit < 32) glState().textures[unit] = textureId;
}
// Looks up with find rather than [], so asking about a unit nothing was bound to gives 0 and adds
// no entry.
unsigned int boundTexture2D(unsigned int unit) {
  auto it = glState().textures.find(unit);
  return it == glState().textures.end() ? 0 : it->second;
}
}  // namespace GL

// ---- declarations ---------------------------------------------------------------------

const char* const GLProgram::UNIFORM_NAME_P_MATRIX = "CC_PMatrix";
const char* const GLProgram::UNIFORM_NAME_MV_MATRIX = "CC_MVMatrix";
const char* const GLProgram::UNIFORM_NAME_MVP_MATRIX = "CC_MVPMatrix";
const char* const GLProgram::UNIFORM_NAME_NORMAL_MATRIX = "CC_NormalMatrix";
const char* const GLProgram::UNIFORM_NAME_TIME = "CC_Time";
const char* const GLProgram::UNIFORM_NAME_SIN_TIME = "CC_SinTime";
const char* const GLProgram::UNIFORM_NAME_COS_TIME = "CC_CosTime";
const char* const GLProgram::UNIFORM_NAME_RANDOM01 = "CC_Random01";
const char* const GLProgram::UNIFORM_NAME_SAMPLER0 = "CC_Texture0";
const char* const GLProgram::UNIFORM_NAME_SAMPLER1 = "CC_Texture1";
const char* const GLProgram::UNIFORM_NAME_SAMPLER2 = "CC_Texture2";
const char* const GLProgram::UNIFORM_NAME_SAMPLER3 = "CC_Texture3";

namespace {

constexpr unsigned int kFloat = 0x1406, kInt = 0x1404, kBool = 0x8B56;

// GLSL type names and their GL enums.
unsigned int glTypeOf(const std::string& type) {
  static const std::map<std::string, unsigned int> types = {
      {"float", kFloat},   {"vec2", 0x8B50},  {"vec3", 0x8B51},      {"vec4", 0x8B52},
      {"int", kInt},       {"ivec2", 0x8B53}, {"ivec3", 0x8B54},     {"ivec4", 0x8B55},
      {"bool", kBool},     {"bvec2", 0x8B57}, {"bvec3", 0x8B58},     {"bvec4", 0x8B59},
      {"mat2", 0x8B5A},    {"mat3", 0x8B5B},  {"mat4", 0x8B5C},      {"sampler2D", 0x8B5E},
      {"samplerCube", 0x8B60},
  };
  auto it = types.find(type);
  // 0 marks a type outside the table, such as a struct; link still gives such a uniform its
  // location.
  return it == types.end() ? 0 : it->second;
}

struct BuiltIn {
  const char* name;
  const char* type;
};
// The order matters: link hands out the built-in locations in this sequence, after the user's own.
// The names must match the UNIFORM_NAME constants, which updateUniforms and setUniformsForBuiltins
// use for their lookups.
const BuiltIn kBuiltIns[] = {
    {"CC_PMatrix", "mat4"},      {"CC_MVMatrix", "mat4"},      {"CC_MVPMatrix", "mat4"},
    {"CC_NormalMatrix", "mat3"}, {"CC_Time", "vec4"},          {"CC_SinTime", "vec4"},
    {"CC_CosTime", "vec4"},      {"CC_Random01", "vec4"},      {"CC_Texture0", "sampler2D"},
    {"CC_Texture1", "sampler2D"}, {"CC_Texture2", "sampler2D"}, {"CC_Texture3", "sampler2D"},
};

bool isBuiltIn(const std::string& name) {
  for (const BuiltIn& b : kBuiltIns) {
    if (name == b.name) return true;
  }
  return false;
}

// The source without comments and preprocessor lines.
std::string stripped(const std::string& src) {
  std::string out;
  out.reserve(src.size());
  // True while only white space has been seen on the current line, since "#" opens a preprocessor
  // line only there.
  bool lineStart = true;
  for (size_t i = 0; i < src.size(); ++i) {
    char c = src[i];
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      while (i < src.size() && src[i] != '\n') ++i;
      // The skip stops on the newline or at the end of the text. Going on with c as a newline
      // keeps the line break in the output and lets a "#" on the next line be recognised.
      c = '\n';
    } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      size_t end = src.find("*/", i + 2);
      // Lands on the closing "/", which the loop's ++i then steps over. An unclosed comment
      // swallows the rest of the source.
      i = end == std::string::npos ? src.size() : end + 1;
      out += ' ';
      continue;
    } else if (lineStart && c == '#') {
      while (i < src.size() && src[i] != '\n') ++i;
      c = '\n';
    }
    if (c == '\n') lineStart = true;
    else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
    out += c;
  }
  return out;
}

// Brackets belong to a word so that an array name keeps its size: "uniform vec4 a, b[3]" gives
// "uniform", "vec4", "a", ",", "b[3]".
std::vector<std::string> wordsOf(const std::string& statement) {
  std::vector<std::string> words;
  std::string word;
  for (char c : statement) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '[' || c == ']') {
      word += c;
    } else {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (c == ',') words.push_back(",");
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// A long, because std::clamp in scan needs all three arguments to have the same type.
constexpr long kMaxArraySize = 1024;
// link compares the running location with this before adding a uniform. One uniform adds at most
// kMaxArraySize, so the int stays far from overflow.
constexpr int kMaxUniformLocations = 1 << 20;

bool isQualifier(const std::string& w) {
  return w == "lowp" || w == "mediump" || w == "highp" || w == "const" || w == "invariant";
}

}  // namespace

namespace {

// Every `attribute` or `uniform` declaration of src, in order, once each: the
// keyword, optional precision, the type, then names (name[N] for arrays).
template <class Declaration>
void scan(const std::string& src, const std::string& keyword, std::vector<Declaration>* out) {
  std::string text = stripped(src);
  std::set<std::string> seen;
  // Names already in the list count as seen. A uniform declared in both shaders therefore gets one
  // entry, with the type and size of the vertex shader, which is scanned first.
  for (const Declaration& d : *out) seen.insert(d.name);
  size_t start = 0;
  while (start < text.size()) {
    // Braces end a statement as well, so a declaration that follows a function body starts a piece
    // of its own.
    size_t end = text.find_first_of(";{}", start);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> words = wordsOf(text.substr(start, end - start));
    start = end + 1;
    size_t i = 0;
    while (i < words.size() && isQualifier(words[i])) ++i;
    // Only a piece whose first word after the qualifiers is the keyword counts; function bodies
    // and varyings drop out here.
    if (i >= words.size() || words[i] != keyword) continue;
    ++i;
    while (i < words.size() && isQualifier(words[i])) ++i;
    if (i >= words.size()) continue;
    std::string type = words[i++];
    for (; i < words.size(); ++i) {
      if (words[i] == ",") continue;
      std::string name = words[i];
      int size = 1;
      size_t bracket = name.find('[');
      if (bracket != std::string::npos) {
        // A driver holds a few hundred uniform vectors; more is no program.
        long n = std::strtol(name.c_str() + bracket + 1, nullptr, 10);
        // Kept within 1 to 1024, so each uniform takes at least one location: name[0] counts as 1
        // and name[5000] as 1024.
        size = static_cast<int>(std::clamp(n, 1L, kMaxArraySize));
        name.resize(bracket);
      }
      if (!name.empty() && seen.insert(name).second) out->push_back({type, name, size});
    }
  }
}

unsigned int nextProgramName() {
  static unsigned int counter = 0;
  return ++counter;
}

// The two shader files' sources. The first that cannot be read is named in
// the log and the other is not read: one failed load, one line. What is not
// read stays "", which no program is made of.
void readShaderSources(const std::string& vertexFile, const std::string& fragmentFile, std::string* vertex,
                       std::string* fragment) {
  FileUtils* files = FileUtils::getInstance();
  if (files->readFileForLoader("GLProgram", vertexFile, vertex)) {
    files->readFileForLoader("GLProgram", fragmentFile, fragment);
  }
}

}  // namespace

// Returns an autoreleased program, already linked and with its samplers set, or null when either
// source is null or empty. Success also makes the new program the current one, since
// updateUniforms calls use().
GLProgram* GLProgram::createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray) {
  auto* program = new (std::nothrow) GLProgram();
  if (!program) return nullptr;
  if (program->initWithByteArrays(vShaderByteArray, fShaderByteArray) && program->link()) {
    program->updateUniforms();
    program->autorelease();
    return program;
  }
  // Gives up the reference that new created; the object was not handed to the autorelease pool on
  // this path.
  program->release();
  return nullptr;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vShaderFilename,
                                          const std::string& fShaderFilename) {
  std::string vertex, fragment;
  readShaderSources(vShaderFilename, fShaderFilename, &vertex, &fragment);
  // A source that could not be read is still "" here, which makes init fail and the result null.
  return createWithByteArrays(vertex.c_str(), fragment.c_str());
}

bool GLProgram::initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray) {
  // Must come first: scan appends to the lists, so declarations of an earlier init would otherwise
  // survive. It also drops attribute bindings, so bindAttribLocation has to be called after init.
  reset();
  _vertexSource = vShaderByteArray ? vShaderByteArray : "";
  _fragmentSource = fShaderByteArray ? fShaderByteArray : "";
  _program = nextProgramName();
  scan(_vertexSource, "attribute", &_declaredAttributes);
  scan(_vertexSource, "uniform", &_declaredUniforms);
  scan(_fragmentSource, "uniform", &_declaredUniforms);
  return !_vertexSource.empty() && !_fragmentSource.empty();
}

// Does not link; the caller can still bind attributes before calling link().
bool GLProgram::initWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename) {
  std::string vertex, fragment;
  readShaderSources(vShaderFilename, fShaderFilename, &vertex, &fragment);
  return initWithByteArrays(vertex.c_str(), fragment.c_str());
}

// Can be run again, for instance after bindAttribLocation. Stored uniform values are lost each
// time because locations may move, so updateUniforms has to follow to set the samplers again.
bool GLProgram::link() {
  _uniforms.clear();
  _attributes.clear();
  _floatValues.clear();
  _intValues.clear();
  _linked = _program != 0 && !_vertexSource.empty() && !_fragmentSource.empty();
  if (!_linked) return false;

  std::vector<bool> taken(kMaxVertexAttribs, false);
  // Bound attributes pick first, so that the second pass cannot take their index. With a, b, c
  // declared and b bound to 0, the result is b 0, a 1, c 2. If two are bound to one index, the
  // first declared gets it and the other is placed in the second pass. The index is within taken
  // because bindAttribLocation refuses larger ones.
  for (const Declaration& d : _declaredAttributes) {
    auto bound = _boundAttributes.find(d.name);
    if (bound != _boundAttributes.end() && !taken[bound->second]) {
      taken[bound->second] = true;
      _attributes[d.name] = {bound->second, d.size, glTypeOf(d.type), d.name};
    }
  }
  for (const Declaration& d : _declaredAttributes) {
    if (_attributes.count(d.name)) continue;
    for (unsigned int index = 0; index < kMaxVertexAttribs; ++index) {
      if (taken[index]) continue;
      taken[index] = true;
      _attributes[d.name] = {index, d.size, glTypeOf(d.type), d.name};
      break;
    }
  }

  int location = 0;
  for (const Declaration& d : _declaredUniforms) {
    // Built-ins are added below from the table, whether or not the source declares them.
    if (isBuiltIn(d.name)) continue;
    // More uniforms than any driver holds: the program does not link.
    if (location > kMaxUniformLocations) {
      _uniforms.clear();
      _attributes.clear();
      return _linked = false;
    }
    _uniforms[d.name] = {location, d.size, glTypeOf(d.type), d.name};
    // An array takes one location per element. For "vec4 a", "float b[3]", "vec2 c" that gives a
    // 0, b 1 to 3, c 4, and the twelve built-ins follow at 5 to 16.
    location += d.size;
  }
  for (const BuiltIn& b : kBuiltIns) {
    _uniforms[b.name] = {location++, 1, glTypeOf(b.type), b.name};
  }
  return true;
}

void GLProgram::use() {
  ++_useCount;
  GL::useProgram(_program);
}

// Leaves the use count and the shared GL state as they are.
void GLProgram::reset() {
  _vertexSource.clear();
  _fragmentSource.clear();
  _declaredAttributes.clear();
  _declaredUniforms.clear();
  _uniforms.clear();
  _attributes.clear();
  _floatValues.clear();
  _intValues.clear();
  _boundAttributes.clear();
  _program = 0;
  _linked = false;
}

// Ties each sampler to the texture unit of the same number, CC_Texture2 to unit 2. Needs a linked
// program: before that the locations are -1 and the values are dropped.
void GLProgram::updateUniforms() {
  use();
  const char* samplers[] = {UNIFORM_NAME_SAMPLER0, UNIFORM_NAME_SAMPLER1, UNIFORM_NAME_SAMPLER2,
                            UNIFORM_NAME_SAMPLER3};
  for (int unit = 0; unit < 4; ++unit) setUniformLocationWith1i(getUniformLocation(samplers[unit]), unit);
}

void GLProgram::setUniformsForBuiltins() { setUniformsForBuiltins(Mat4::IDENTITY); }

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
  // Our projection is the identity, so the model-view-projection matrix is
  // the model-view one.
  setUniformLocationWithMatrix4fv(getUniformLocation(UNIFORM_NAME_P_MATRIX), Mat4::IDENTITY.m);
  setUniformLocationWithMatrix4fv(getUniformLocation(UNIFORM_NAME_MV_MATRIX), modelView.m);
  setUniformLocationWithMatrix4fv(getUniformLocation(UNIFORM_NAME_MVP_MATRIX), modelView.m);
}

// Takes effect at the next link. An index out of range is ignored, and a later call for the same
// name replaces the earlier one.
void GLProgram::bindAttribLocation(const std::string& attributeName, unsigned int index) {
  if (index < kMaxVertexAttribs) _boundAttributes[attributeName] = index;
}

int GLProgram::getAttribLocation(const std::string& attributeName) const {
  auto it = _attributes.find(attributeName);
  return it == _attributes.end() ? -1 : static_cast<int>(it->second.index);
}

// For an array this is the location of element 0; element i is at that location plus i. -1 for an
// unknown name can go straight to the setters, which ignore it.
int GLProgram::getUniformLocation(const std::string& attributeName) const {
  auto it = _uniforms.find(attributeName);
  return it == _uniforms.end() ? -1 : it->second.location;
}

int GLProgram::getUniformLocationForName(const char* name) const {
  return name ? getUniformLocation(name) : -1;
}

// Points into _uniforms, so the pointer is valid only until the next link, init or reset.
Uniform* GLProgram::getUniform(const std::string& name) {
  auto it = _uniforms.find(name);
  return it == _uniforms.end() ? nullptr : &it->second;
}

VertexAttrib* GLProgram::getVertexAttrib(const std::string& name) {
  auto it = _attributes.find(name);
  return it == _attributes.end() ? nullptr : &it->second;
}

// The pointers have the same lifetime as those of getUniform. The order is that of _uniforms, so
// don't rely on it being the order of declaration.
std::vector<const Uniform*> GLProgram::getUserUniforms() const {
  std::vector<const Uniform*> user;
  for (const auto& [name, uniform] : _uniforms) {
    if (!isBuiltIn(name)) user.push_back(&uniform);
  }
  return user;
}

// Accepts the inside of an array too: with b[3] at 1, locations 1, 2 and 3 all belong to it.
bool GLProgram::hasUniformAt(int location) const {
  if (location < 0) return false;
  for (const auto& [name, uniform] : _uniforms) {
    if (location >= uniform.location && location < uniform.location + uniform.size) return true;
  }
  return false;
}

// Unlike glUniform calls, this writes to this program whether or not it is the current one. The
// int entry is erased so that a location holds one kind of value, the last one written.
void GLProgram::storeFloats(int location, std::vector<float> values) {
  if (!hasUniformAt(location)) return;
  _intValues.erase(location);
  _floatValues[location] = std::move(values);
}

void GLProgram::storeInts(int location, std::vector<int> values) {
  if (!hasUniformAt(location)) return;
  _floatValues.erase(location);
  _intValues[location] = std::move(values);
}

void GLProgram::setUniformLocationWith1i(int location, int i1) { storeInts(location, {i1}); }
void GLProgram::setUniformLocationWith2i(int location, int i1, int i2) { storeInts(location, {i1, i2}); }
void GLProgram::setUniformLocationWith3i(int location, int i1, int i2, int i3) {
  storeInts(location, {i1, i2, i3});
}
void GLProgram::setUniformLocationWith4i(int location, int i1, int i2, int i3, int i4) {
  storeInts(location, {i1, i2, i3, i4});
}
void GLProgram::setUniformLocationWith1f(int location, float f1) { storeFloats(location, {f1}); }
void GLProgram::setUniformLocationWith2f(int location, float f1, float f2) {
  storeFloats(location, {f1, f2});
}
void GLProgram::setUniformLocationWith3f(int location, float f1, float f2, float f3) {
  storeFloats(location, {f1, f2, f3});
}
void GLProgram::setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4) {
  storeFloats(location, {f1, f2, f3, f4});
}
// Copies 16 floats before the location is checked, so matrix must point to that many even when the
// location is -1.
void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrix) {
  storeFloats(location, std::vector<float>(matrix, matrix + 16));
}

// Null when nothing was stored at the location or when the last value stored there was of ints.
const std::vector<float>* GLProgram::uniformFloats(int location) const {
  auto it = _floatValues.find(location);
  return it == _floatValues.end() ? nullptr : &it->second;
}

const std::vector<int>* GLProgram::uniformInts(int location) const {
  auto it = _intValues.find(location);
  return it == _intValues.end() ? nullptr : &it->second;
}

}  // namespace cocos2d
