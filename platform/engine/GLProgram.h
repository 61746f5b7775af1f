// GL programs as stored state: programs, the shared program cache, the
// per-node program state, and the uniform and attribute records.
#pragma once

#include <string>

#include "Ref.h"
#include "SharedInstance.h"

namespace cocos2d {

class GLProgram : public Ref {};

// Script knows it as cc.ShaderCache. Besides the shared cache, script may
// make caches of its own.
class GLProgramCache : public Ref, public SharedInstance<GLProgramCache> {};

class GLProgramState : public Ref {};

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

}  // namespace cocos2d
