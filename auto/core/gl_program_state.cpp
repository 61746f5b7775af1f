// cc.GLProgramState
#include "GLProgram.h"
#include "kit/callbacks.h"
#include "kit/shapes.h"
#include "textures/Texture2D.h"

using namespace cocos2d;
using jsb::sig;

using UniformCallback = GLProgramState::UniformCallback;

// cc.GLProgramState — prototype table. The setUniform... family tries a
// location before a name, except setUniformTexture: names first (a number
// is a name there), texture ids before textures for a name and after them
// for a location. Callbacks get the program's script object and null for
// the records, which have no script form.
JSB_OVERLOAD (GLProgramState, setUniformTexture, sig<void(const std::string&, unsigned int)>,
              sig<void(const std::string&, Texture2D*)>, sig<void(int, Texture2D*)>,
              sig<void(int, unsigned int)>);
JSB_OVERLOAD (GLProgramState, setUniformMat4, sig<void(int, const Mat4&)>,
              sig<void(const std::string&, const Mat4&)>);
JSB_METHOD   (GLProgramState, applyUniforms);
JSB_OVERLOAD (GLProgramState, setUniformCallback, sig<void(int, const UniformCallback&)>,
              sig<void(const std::string&, const UniformCallback&)>);
JSB_METHOD   (GLProgramState, applyGLProgram);
JSB_METHOD   (GLProgramState, getUniformCount);
JSB_DEFAULTS (GLProgramState, applyAttributes, void(bool), /*applyAttribFlags*/ true);
JSB_OVERLOAD (GLProgramState, setUniformFloat, sig<void(int, float)>, sig<void(const std::string&, float)>);
JSB_OVERLOAD (GLProgramState, setUniformVec3, sig<void(int, const Vec3&)>,
              sig<void(const std::string&, const Vec3&)>);
JSB_OVERLOAD (GLProgramState, setUniformInt, sig<void(int, int)>, sig<void(const std::string&, int)>);
JSB_METHOD   (GLProgramState, getVertexAttribCount);
JSB_METHOD   (GLProgramState, setGLProgram);
JSB_OVERLOAD (GLProgramState, setUniformVec2, sig<void(int, const Vec2&)>,
              sig<void(const std::string&, const Vec2&)>);
JSB_METHOD   (GLProgramState, getVertexAttribsFlags);
JSB_METHOD   (GLProgramState, setVertexAttribCallback);
JSB_METHOD   (GLProgramState, apply);
JSB_METHOD   (GLProgramState, getGLProgram);

// cc.GLProgramState — static table
JSB_METHOD   (GLProgramState, create);
JSB_METHOD   (GLProgramState, getOrCreateWithGLProgramName);
JSB_METHOD   (GLProgramState, getOrCreateWithGLProgram);
