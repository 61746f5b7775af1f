// GL programs as stored state: programs, the shared program cache, the
// per-node program state, and the uniform and attribute records.
#pragma once

#include <string>

#include "Ref.h"

namespace cocos2d {

class GLProgram : public Ref {};

// Script knows it as cc.ShaderCache.
class GLProgramCache : public Ref {
 public:
  // The shared cache, made on first use; script may also make caches of its own.
  static GLProgramCache* getInstance();
  static void destroyInstance();
};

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
