// A small engine class for the parameter names reader's test.
#pragma once

namespace cocos2d {

class Lamp {
 public:
  Lamp(float brightness, int hue = 0);
  Lamp(const Lamp& other);
  static Lamp* create(float brightness);
  void setColour(float red, float green, float blue);
  void setColour(int);
  void switchOff();

 private:
  void wire(int secret);
};

}  // namespace cocos2d
