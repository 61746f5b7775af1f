// cc.GLProgram, cc.ShaderCache (the engine's GLProgramCache)
#include "GLProgram.h"
#include "kit/shapes.h"

using namespace cocos2d;
using jsb::sig;

// cc.GLProgram — prototype table ("ctor" is classes.cpp's). The uniform and
// attribute records have no script form: getUniform and getVertexAttrib
// give null.
JSB_METHOD   (GLProgram, getFragmentShaderLog);
JSB_METHOD_AS(GLProgram, "addAttribute", bindAttribLocation);
JSB_METHOD   (GLProgram, getUniformLocationForName);
JSB_METHOD   (GLProgram, use);
JSB_METHOD   (GLProgram, getVertexShaderLog);
JSB_METHOD   (GLProgram, getUniform);
JSB_METHOD_AS(GLProgram, "initWithString", initWithByteArrays);
JSB_METHOD   (GLProgram, setUniformLocationWith1f);
JSB_METHOD_AS(GLProgram, "init", initWithFilenames);
JSB_METHOD   (GLProgram, setUniformLocationWith3f);
JSB_OVERLOAD (GLProgram, setUniformsForBuiltins, sig<void(const Mat4&)>, sig<void()>);
JSB_METHOD   (GLProgram, setUniformLocationWith3i);
JSB_METHOD   (GLProgram, setUniformLocationWith4f);
JSB_METHOD   (GLProgram, updateUniforms);
JSB_METHOD   (GLProgram, getUniformLocation);
JSB_METHOD   (GLProgram, link);
JSB_METHOD   (GLProgram, reset);
JSB_METHOD   (GLProgram, getAttribLocation);
JSB_METHOD   (GLProgram, getVertexAttrib);
JSB_METHOD   (GLProgram, setUniformLocationWith2f);
JSB_METHOD   (GLProgram, setUniformLocationWith4i);
JSB_METHOD_AS(GLProgram, "setUniformLocationI32", setUniformLocationWith1i);
JSB_METHOD   (GLProgram, setUniformLocationWith2i);

// cc.GLProgram — static table
JSB_METHOD   (GLProgram, createWithByteArrays);
JSB_METHOD   (GLProgram, createWithFilenames);

// cc.ShaderCache — prototype table
JSB_METHOD_AS(GLProgramCache, "reloadDefaultShaders", reloadDefaultGLPrograms);
JSB_METHOD_AS(GLProgramCache, "addProgram", addGLProgram);
JSB_METHOD_AS(GLProgramCache, "getProgram", getGLProgram);
JSB_METHOD_AS(GLProgramCache, "loadDefaultShaders", loadDefaultGLPrograms);

// cc.ShaderCache — static table. destroyInstance ends the shared cache's
// script object with the cache; the next getInstance makes a new one.
JSB_METHOD   (GLProgramCache, destroyInstance);
JSB_METHOD   (GLProgramCache, getInstance);
