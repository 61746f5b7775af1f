/*
 * Records uniform values and vertex attribute sources for a program and replays them when the
 * state is applied. Choosing a program fills two tables with copies of its declared uniforms and
 * attributes; the setters change only records already in those tables, and the apply methods push
 * the ones that were set. Callbacks run while applying and may change or release the state, so the
 * apply methods work on copies and hold references meanwhile. A process-wide map also keeps one
 * shared state per program.
 */
#include <new>

#include "GLProgram.h"
#include "KeepAlive.h"
#include "textures/Texture2D.h"

namespace cocos2d {

namespace {

// The state each program hands out through getOrCreateWithGLProgram,
// retained. Never destroyed, so it is still there for whatever runs at exit.
std::map<GLProgram*, GLProgramState*>& cachedStates() {
  static auto* states = new std::map<GLProgram*, GLProgramState*>();
  return *states;
}

}  // namespace

GLProgramState::~GLProgramState() {
  if (_program) _program->release();
}

GLProgramState* GLProgramState::create(GLProgram* program) {
  if (!program) return nullptr;
  auto* state = new (std::nothrow) GLProgramState();
  if (!state) return nullptr;
  // The result needs no check, since init fails only for a null program and that was ruled out
  // above.
  state->init(program);
  state->autorelease();
  return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
  if (!program) return nullptr;
  auto& states = cachedStates();
  auto it = states.find(program);
  // Callers asking for the same program share this object, so a value set through one is seen by
  // the others. Use create for independent values.
  if (it != states.end()) return it->second;
  GLProgramState* state = create(program);
  if (!state) return nullptr;
  // create returns an autoreleased state; without this reference the map would hold a dangling
  // pointer once the pool drains.
  state->retain();
  states.emplace(program, state);
  return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& glProgramName) {
  // An unknown key gives a null program, which the callee turns into a null state.
  return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(glProgramName));
}

void GLProgramState::clearCachedStates() {
  // The entries are moved to a local map first, so the loop does not depend on the shared one if a
  // release leads back into this cache. A moved-from map has unspecified contents, hence the clear
  // that follows.
  auto states = std::move(cachedStates());
  cachedStates().clear();
  for (auto& [program, state] : states) state->release();
}

bool GLProgramState::init(GLProgram* program) {
  // With null, the state is left without a program and init reports false.
  setGLProgram(program);
  return program != nullptr;
}

// The same program again keeps the values set for it.
void GLProgramState::setGLProgram(GLProgram* program) {
  if (program == _program) return;
  // The new program is retained before the old one is released, in case the old one held the last
  // reference to it.
  if (program) program->retain();
  if (_program) _program->release();
  _program = program;
  // Locations, attribute indices and texture units belong to the old program and mean nothing for
  // the new one, so these tables and the flags are reset together.
  _uniforms.clear();
  _attributes.clear();
  _textureUnits.clear();
  _vertexAttribsFlags = 0;
  if (!program) return;
  // Built-in uniforms are left out, so the setters here ignore their names; applyGLProgram
  // supplies the built-in matrices instead.
  for (const Uniform* uniform : program->getUserUniforms()) {
    // The record starts with Kind::None, which applyUniforms skips until a setter gives it a
    // value.
    _uniforms[uniform->location].uniform = *uniform;
  }
  for (const auto& [name, attrib] : program->getVertexAttribs()) _attributes[name].attrib = attrib;
}

void GLProgramState::apply(const Mat4& modelView) {
  // The steps below keep the state alive only for their own duration. This reference spans them,
  // since a callback in applyAttributes may release the state before applyUniforms runs.
  KeepAlive alive(this);
  applyGLProgram(modelView);
  applyAttributes();
  applyUniforms();
}

void GLProgramState::applyGLProgram(const Mat4& modelView) {
  if (!_program) return;
  _program->use();
  _program->setUniformsForBuiltins(modelView);
}

void GLProgramState::applyAttributes(bool applyAttribFlags) {
  // Its callbacks may release this state.
  KeepAlive alive(this);
  // Bit n stands for attribute index n: sources set for indices 0 and 2 give flags 1 + 4 = 5. With
  // false, the enabled set is left as it is.
  if (applyAttribFlags) GL::enableVertexAttribs(_vertexAttribsFlags);
  // A callback may replace or drop any value: each runs from a copy.
  std::vector<AttribValue> values;
  for (const auto& [name, value] : _attributes) {
    // Attributes that no setter has touched are not enabled and are passed over.
    if (value.enabled) values.push_back(value);
  }
  for (AttribValue& value : values) {
    // The callback receives the copy's record, so edits to it do not reach the state, and the
    // pointer must not be kept after the call.
    if (value.useCallback && value.callback) value.callback(&value.attrib);
  }
}

void GLProgramState::applyUniforms() {
  KeepAlive alive(this);
  // Copied for the same reason as the attributes: a callback that sets a uniform or changes the
  // program would otherwise disturb the map being walked.
  std::vector<UniformValue> values;
  for (const auto& [location, value] : _uniforms) {
    if (value.kind != UniformValue::Kind::None) values.push_back(value);
  }
  for (UniformValue& value : values) {
    // Read again for each value, because a callback may have set another program or none.
    GLProgram* program = _program;
    if (!program) return;
    const int location = value.uniform.location;
    // The indexing below relies on the setters storing as many floats as the kind needs: 1 to 4
    // for Float to Vec4, and 16 for Mat4.
    const std::vector<float>& f = value.floats;
    switch (value.kind) {
      case UniformValue::Kind::None:
        break;
      case UniformValue::Kind::Int:
        program->setUniformLocationWith1i(location, value.intValue);
        break;
      case UniformValue::Kind::Float:
        program->setUniformLocationWith1f(location, f[0]);
        break;
      case UniformValue::Kind::Vec2:
        program->setUniformLocationWith2f(location, f[0], f[1]);
        break;
      case UniformValue::Kind::Vec3:
        program->setUniformLocationWith3f(location, f[0], f[1], f[2]);
        break;
      case UniformValue::Kind::Vec4:
        program->setUniformLocationWith4f(location, f[0], f[1], f[2], f[3]);
        break;
      case UniformValue::Kind::Mat4:
        program->setUniformLocationWithMatrix4fv(location, f.data());
        break;
      case UniformValue::Kind::Texture:
        // The sampler uniform receives the unit number, not the texture id: texture 7 on unit 1
        // binds 7 to unit 1 and stores 1 in the uniform.
        GL::bindTexture2DN(value.textureUnit, value.textureId);
        program->setUniformLocationWith1i(location, static_cast<int>(value.textureUnit));
        break;
      case UniformValue::Kind::Callback:
        if (value.callback) {
          // The callback may make the state drop its program, so the program is held until the
          // call returns.
          KeepAlive held(program);
          value.callback(program, &value.uniform);
        }
        break;
    }
  }
}

void GLProgramState::setVertexAttribCallback(const std::string& name, const AttribCallback& callback) {
  auto it = _attributes.find(name);
  if (it == _attributes.end()) return;
  AttribValue& value = it->second;
  value.useCallback = true;
  value.callback = callback;
  value.enabled = true;
  // Sets the bit of this attribute's index: index 3 adds 1 << 3 = 8. Bits are only added here;
  // setGLProgram clears them.
  _vertexAttribsFlags |= 1u << value.attrib.index;
}

void GLProgramState::setVertexAttribPointer(const std::string& name, int size, unsigned int type,
                                            unsigned char normalized, int stride, void* pointer) {
  auto it = _attributes.find(name);
  if (it == _attributes.end()) return;
  AttribValue& value = it->second;
  // A callback and a pointer exclude each other; whichever was set last is used.
  value.useCallback = false;
  value.callback = nullptr;
  value.size = size;
  value.type = type;
  value.normalized = normalized != 0;
  value.stride = stride;
  value.offset = reinterpret_cast<intptr_t>(pointer);
  value.enabled = true;
  _vertexAttribsFlags |= 1u << value.attrib.index;
}

// The pointer leads into the map and is valid until setGLProgram clears it. Null means the
// location is not a declared uniform.
GLProgramState::UniformValue* GLProgramState::uniformAt(int location) {
  auto it = _uniforms.find(location);
  return it == _uniforms.end() ? nullptr : &it->second;
}

// The map is keyed by location, so a name needs a linear search. Code that sets a uniform often
// can use the location overloads.
GLProgramState::UniformValue* GLProgramState::uniformNamed(const std::string& name) {
  for (auto& [location, value] : _uniforms) {
    if (value.uniform.name == name) return &value;
  }
  return nullptr;
}

namespace {

using Kind = GLProgramState::UniformValue::Kind;

// A null record, from an unknown name or location, makes the setter do nothing. Clearing the
// callback also frees whatever it captured.
void setValue(GLProgramState::UniformValue* value, Kind kind, std::vector<float> floats) {
  if (!value) return;
  value->kind = kind;
  value->floats = std::move(floats);
  value->callback = nullptr;
}

// Older floats may stay in the record; kind decides which field is read.
void setInt(GLProgramState::UniformValue* value, int i) {
  if (!value) return;
  value->kind = Kind::Int;
  value->intValue = i;
  value->callback = nullptr;
}

void setCallback(GLProgramState::UniformValue* value, const GLProgramState::UniformCallback& callback) {
  if (!value) return;
  value->kind = Kind::Callback;
  value->callback = callback;
}

// Copies the 16 elements, so later changes to the caller's matrix do not affect the stored value.
std::vector<float> matrixOf(const Mat4& m) { return std::vector<float>(m.m, m.m + 16); }

}  // namespace

void GLProgramState::setUniformInt(const std::string& name, int v) { setInt(uniformNamed(name), v); }
void GLProgramState::setUniformInt(int location, int v) { setInt(uniformAt(location), v); }
void GLProgramState::setUniformFloat(const std::string& name, float v) {
  setValue(uniformNamed(name), Kind::Float, {v});
}
void GLProgramState::setUniformFloat(int location, float v) { setValue(uniformAt(location), Kind::Float, {v}); }
void GLProgramState::setUniformVec2(const std::string& name, const Vec2& v) {
  setValue(uniformNamed(name), Kind::Vec2, {v.x, v.y});
}
void GLProgramState::setUniformVec2(int location, const Vec2& v) {
  setValue(uniformAt(location), Kind::Vec2, {v.x, v.y});
}
void GLProgramState::setUniformVec3(const std::string& name, const Vec3& v) {
  setValue(uniformNamed(name), Kind::Vec3, {v.x, v.y, v.z});
}
void GLProgramState::setUniformVec3(int location, const Vec3& v) {
  setValue(uniformAt(location), Kind::Vec3, {v.x, v.y, v.z});
}
void GLProgramState::setUniformVec4(const std::string& name, const Vec4& v) {
  setValue(uniformNamed(name), Kind::Vec4, {v.x, v.y, v.z, v.w});
}
void GLProgramState::setUniformVec4(int location, const Vec4& v) {
  setValue(uniformAt(location), Kind::Vec4, {v.x, v.y, v.z, v.w});
}
void GLProgramState::setUniformMat4(const std::string& name, const Mat4& v) {
  setValue(uniformNamed(name), Kind::Mat4, matrixOf(v));
}
void GLProgramState::setUniformMat4(int location, const Mat4& v) {
  setValue(uniformAt(location), Kind::Mat4, matrixOf(v));
}
void GLProgramState::setUniformCallback(const std::string& name, const UniformCallback& callback) {
  setCallback(uniformNamed(name), callback);
}
void GLProgramState::setUniformCallback(int location, const UniformCallback& callback) {
  setCallback(uniformAt(location), callback);
}

// Each texture uniform keeps the unit it was first given.
void GLProgramState::setTexture(UniformValue* value, unsigned int textureId) {
  if (!value) return;
  auto unit = _textureUnits.find(value->uniform.name);
  if (unit == _textureUnits.end()) {
    // The unit is the table's size before the insertion: the first texture uniform gets 0, the
    // second 1. Setting another texture on the first later finds its entry and keeps 0.
    unit = _textureUnits.emplace(value->uniform.name, static_cast<unsigned int>(_textureUnits.size())).first;
  }
  value->kind = Kind::Texture;
  value->textureId = textureId;
  value->textureUnit = unit->second;
  value->callback = nullptr;
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
  // Only the texture's numeric name is stored, so the state does not retain the texture. A null
  // texture stores 0.
  setTexture(uniformNamed(name), texture ? texture->getName() : 0);
}
void GLProgramState::setUniformTexture(const std::string& name, unsigned int textureId) {
  setTexture(uniformNamed(name), textureId);
}
void GLProgramState::setUniformTexture(int location, Texture2D* texture) {
  setTexture(uniformAt(location), texture ? texture->getName() : 0);
}
void GLProgramState::setUniformTexture(int location, unsigned int textureId) {
  setTexture(uniformAt(location), textureId);
}

const GLProgramState::UniformValue* GLProgramState::getUniformValue(const std::string& name) const {
  // The cast only lets the const getter share the lookup, which changes nothing; the result is
  // const again.
  return const_cast<GLProgramState*>(this)->uniformNamed(name);
}

const GLProgramState::UniformValue* GLProgramState::getUniformValue(int location) const {
  return const_cast<GLProgramState*>(this)->uniformAt(location);
}

const GLProgramState::AttribValue* GLProgramState::getVertexAttribValue(const std::string& name) const {
  // A record is returned even when no source was set for the attribute; its enabled field tells
  // the difference.
  auto it = _attributes.find(name);
  return it == _attributes.end() ? nullptr : &it->second;
}

}  // namespace cocos2d
