// GL programs as stored state: programs, the shared program cache, the
// program states nodes draw with, the uniform and attribute records, and the
// few pieces of GL state the bindings set. There is no GL context: programs
// "compile" by reading their declarations, and applying a state stores what
// a driver would have received.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Ref.h"
#include "SharedInstance.h"
#include "math/Mat4.h"
#include "math/Vec3.h"
#include "math/Vec4.h"

namespace cocos2d {

class Texture2D;

// Plain records with no virtual functions: script never gets an object for them.
struct Uniform {
  int location = -1;
  int size = 0;
  unsigned int type = 0;
  std::string name;
};

struct VertexAttrib {
  unsigned int index = 0;
  int size = 0;
  unsigned int type = 0;
  std::string name;
};

// The GL state the engine caches, kept so that it can be read back.
namespace GL {
void enableVertexAttribs(uint32_t flags);
uint32_t enabledVertexAttribs();
void useProgram(unsigned int program);
unsigned int currentProgram();
void bindTexture2DN(unsigned int unit, unsigned int textureId);
// The texture last bound to unit; 0 when none.
unsigned int boundTexture2D(unsigned int unit);
}  // namespace GL

class GLProgram : public Ref {
 public:
  // Attribute locations beyond this are refused, as a driver refuses them.
  static constexpr unsigned int kMaxVertexAttribs = 16;

  // The engine's built-in uniforms: every linked program has them, after
  // the uniforms its sources declare.
  static const char* const UNIFORM_NAME_P_MATRIX;
  static const char* const UNIFORM_NAME_MV_MATRIX;
  static const char* const UNIFORM_NAME_MVP_MATRIX;
  static const char* const UNIFORM_NAME_NORMAL_MATRIX;
  static const char* const UNIFORM_NAME_TIME;
  static const char* const UNIFORM_NAME_SIN_TIME;
  static const char* const UNIFORM_NAME_COS_TIME;
  static const char* const UNIFORM_NAME_RANDOM01;
  static const char* const UNIFORM_NAME_SAMPLER0;
  static const char* const UNIFORM_NAME_SAMPLER1;
  static const char* const UNIFORM_NAME_SAMPLER2;
  static const char* const UNIFORM_NAME_SAMPLER3;

  GLProgram() = default;
  ~GLProgram() override = default;

  // init, link and updateUniforms; null when the sources do not link.
  static GLProgram* createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
  static GLProgram* createWithFilenames(const std::string& vShaderFilename,
                                        const std::string& fShaderFilename);

  // "Compiles" each shader given (null or empty: none). True when both compiled.
  bool initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
  // The sources read through FileUtils; a file that cannot be read is an
  // empty source, named in the log.
  bool initWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename);

  // Attributes bound before link keep their index; the others take the
  // lowest free index in declaration order. Uniforms are numbered in
  // declaration order (vertex shader first), then the built-ins.
  bool link();
  bool isLinked() const { return _linked; }
  void use();
  // Back to a program without shaders: no name, nothing declared, no values.
  void reset();
  // The texture samplers CC_Texture0..3 set to units 0..3.
  void updateUniforms();
  // The built-in matrices: the model-view one given, or the identity.
  void setUniformsForBuiltins();
  void setUniformsForBuiltins(const Mat4& modelView);
  void bindAttribLocation(const std::string& attributeName, unsigned int index);

  // -1 for a name the linked program does not have.
  int getAttribLocation(const std::string& attributeName) const;
  int getUniformLocation(const std::string& attributeName) const;
  int getUniformLocationForName(const char* name) const;
  // Null for a name the linked program does not have.
  Uniform* getUniform(const std::string& name);
  VertexAttrib* getVertexAttrib(const std::string& name);
  const std::map<std::string, Uniform>& getUniforms() const { return _uniforms; }
  const std::map<std::string, VertexAttrib>& getVertexAttribs() const { return _attributes; }
  // The uniforms the sources declare, without the built-ins.
  std::vector<const Uniform*> getUserUniforms() const;

  // Values are cached per location, as the engine does to skip unchanged
  // uploads; a location the linked program does not have is ignored.
  void setUniformLocationWith1i(int location, int i1);
  void setUniformLocationWith2i(int location, int i1, int i2);
  void setUniformLocationWith3i(int location, int i1, int i2, int i3);
  void setUniformLocationWith4i(int location, int i1, int i2, int i3, int i4);
  void setUniformLocationWith1f(int location, float f1);
  void setUniformLocationWith2f(int location, float f1, float f2);
  void setUniformLocationWith3f(int location, float f1, float f2, float f3);
  void setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4);
  void setUniformLocationWithMatrix4fv(int location, const float* matrix);
  // The values last set at location (floats, or ints); null when none.
  const std::vector<float>* uniformFloats(int location) const;
  const std::vector<int>* uniformInts(int location) const;

  // No compiler runs, so there is never anything to log.
  std::string getVertexShaderLog() const { return std::string(); }
  std::string getFragmentShaderLog() const { return std::string(); }

  // The program's GL name: from a counter at init, 0 before it and after reset.
  unsigned int getProgram() const { return _program; }
  const std::string& getVertexSource() const { return _vertexSource; }
  const std::string& getFragmentSource() const { return _fragmentSource; }
  unsigned int getUseCount() const { return _useCount; }

 private:
  struct Declaration {
    std::string type;
    std::string name;
    int size;
  };
  bool hasUniformAt(int location) const;
  void storeFloats(int location, std::vector<float> values);
  void storeInts(int location, std::vector<int> values);

  std::string _vertexSource;
  std::string _fragmentSource;
  std::vector<Declaration> _declaredAttributes;
  std::vector<Declaration> _declaredUniforms;
  std::map<std::string, unsigned int> _boundAttributes;
  std::map<std::string, Uniform> _uniforms;
  std::map<std::string, VertexAttrib> _attributes;
  std::map<int, std::vector<float>> _floatValues;
  std::map<int, std::vector<int>> _intValues;
  unsigned int _program = 0;
  unsigned int _useCount = 0;
  bool _linked = false;
};

// Script knows it as cc.ShaderCache. Besides the shared cache, script may
// make caches of its own; only the shared one starts with the defaults.
class GLProgramCache : public Ref, public SharedInstance<GLProgramCache> {
 public:
  GLProgramCache() = default;
  ~GLProgramCache() override;
  GLProgramCache(const GLProgramCache&) = delete;
  GLProgramCache& operator=(const GLProgramCache&) = delete;

  // The keys of the engine's default programs, in the order they are made.
  static const std::vector<std::string>& defaultKeys();

  // Adds every default program whose key is not taken.
  void loadDefaultGLPrograms();
  // Compiles and links the defaults again in place: scripts keep their objects.
  void reloadDefaultGLPrograms();
  // Retains program; one already under key is released.
  void addGLProgram(GLProgram* program, const std::string& key);
  GLProgram* getGLProgram(const std::string& key) const;
  size_t size() const { return _programs.size(); }

 private:
  friend class SharedInstance<GLProgramCache>;
  static GLProgramCache* makeSharedInstance();

  std::map<std::string, GLProgram*> _programs;
};

// A program together with the values of its uniforms and the sources of its
// vertex attributes, applied when a node draws.
class GLProgramState : public Ref {
 public:
  using UniformCallback = std::function<void(GLProgram*, Uniform*)>;
  using AttribCallback = std::function<void(VertexAttrib*)>;

  struct UniformValue {
    enum class Kind { None, Int, Float, Vec2, Vec3, Vec4, Mat4, Texture, Callback };
    Uniform uniform;  // a copy: the program may relink while the state lives
    Kind kind = Kind::None;
    std::vector<float> floats;
    int intValue = 0;
    unsigned int textureId = 0;
    unsigned int textureUnit = 0;
    UniformCallback callback;
  };

  struct AttribValue {
    VertexAttrib attrib;
    bool enabled = false;
    bool useCallback = false;
    int size = 0;
    unsigned int type = 0;
    bool normalized = false;
    int stride = 0;
    intptr_t offset = 0;  // an offset into the bound buffer, never read as an address
    AttribCallback callback;
  };

  GLProgramState() = default;
  ~GLProgramState() override;
  GLProgramState(const GLProgramState&) = delete;
  GLProgramState& operator=(const GLProgramState&) = delete;

  // A new state of program; null for a null program.
  static GLProgramState* create(GLProgram* program);
  // The one cached state of program (made on first use); null for null.
  static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
  // The cached state of the shared cache's program under key; null when none.
  static GLProgramState* getOrCreateWithGLProgramName(const std::string& glProgramName);
  // Forgets every cached state.
  static void clearCachedStates();

  bool init(GLProgram* program);
  // A new program: the values of the old one are dropped.
  void setGLProgram(GLProgram* program);
  GLProgram* getGLProgram() const { return _program; }

  // use, the built-ins, then the attributes and the uniforms.
  void apply(const Mat4& modelView);
  void applyGLProgram(const Mat4& modelView);
  // The attribute flags are enabled only when asked; the sources are applied always.
  void applyAttributes(bool applyAttribFlags = true);
  void applyUniforms();

  uint32_t getVertexAttribsFlags() const { return _vertexAttribsFlags; }
  ssize_t getVertexAttribCount() const { return static_cast<ssize_t>(_attributes.size()); }
  ssize_t getUniformCount() const { return static_cast<ssize_t>(_uniforms.size()); }

  // A name or location the program does not have is ignored.
  void setVertexAttribCallback(const std::string& name, const AttribCallback& callback);
  void setVertexAttribPointer(const std::string& name, int size, unsigned int type,
                              unsigned char normalized, int stride, void* pointer);

  void setUniformInt(const std::string& uniformName, int value);
  void setUniformInt(int uniformLocation, int value);
  void setUniformFloat(const std::string& uniformName, float value);
  void setUniformFloat(int uniformLocation, float value);
  void setUniformVec2(const std::string& uniformName, const Vec2& value);
  void setUniformVec2(int uniformLocation, const Vec2& value);
  void setUniformVec3(const std::string& uniformName, const Vec3& value);
  void setUniformVec3(int uniformLocation, const Vec3& value);
  void setUniformVec4(const std::string& uniformName, const Vec4& value);
  void setUniformVec4(int uniformLocation, const Vec4& value);
  void setUniformMat4(const std::string& uniformName, const Mat4& value);
  void setUniformMat4(int uniformLocation, const Mat4& value);
  void setUniformCallback(const std::string& uniformName, const UniformCallback& callback);
  void setUniformCallback(int uniformLocation, const UniformCallback& callback);
  void setUniformTexture(const std::string& uniformName, Texture2D* texture);
  void setUniformTexture(const std::string& uniformName, unsigned int textureId);
  void setUniformTexture(int uniformLocation, Texture2D* texture);
  void setUniformTexture(int uniformLocation, unsigned int textureId);

  // Null for a uniform or attribute the program does not have.
  const UniformValue* getUniformValue(const std::string& name) const;
  const UniformValue* getUniformValue(int location) const;
  const AttribValue* getVertexAttribValue(const std::string& name) const;

 private:
  UniformValue* uniformAt(int location);
  UniformValue* uniformNamed(const std::string& name);
  void setTexture(UniformValue* value, unsigned int textureId);

  GLProgram* _program = nullptr;  // retained
  std::map<int, UniformValue> _uniforms;  // by location
  std::map<std::string, AttribValue> _attributes;
  std::map<std::string, unsigned int> _textureUnits;
  uint32_t _vertexAttribsFlags = 0;
};

}  // namespace cocos2d
