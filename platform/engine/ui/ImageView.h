// The image widget: a texture from a file or a sprite frame, an optional
// texture rectangle and nine-slice cap insets.
#pragma once

#include <string>

#include "ui/Widget.h"

namespace cocos2d {

class Sprite;

namespace ui {

class ImageView : public Widget {
 public:
  static ImageView* create() { return makeAutoreleased<ImageView>(); }
  // The view even when the texture does not load.
  static ImageView* create(const std::string& imageFileName, TextureResType texType = TextureResType::LOCAL);
  static Ref* createInstance() { return create(); }

  ImageView();
  ~ImageView() override;
  ImageView(const ImageView&) = delete;
  ImageView& operator=(const ImageView&) = delete;

  // True once the widget is initialised, whether or not the texture loaded.
  virtual bool init(const std::string& imageFileName, TextureResType texType = TextureResType::LOCAL);
  using Widget::init;

  // LOCAL: a file through the texture cache; PLIST: a sprite frame name.
  // A texture that does not load leaves the view empty (size zero).
  void loadTexture(const std::string& fileName, TextureResType texType = TextureResType::LOCAL);
  const std::string& getTextureFile() const { return _textureFile; }
  TextureResType getTextureType() const { return _textureType; }
  bool hasTexture() const { return _textureLoaded; }

  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return _textureRect; }
  void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
  bool isScale9Enabled() const { return _scale9Enabled; }
  // Limited by the loaded texture's size.
  void setCapInsets(const Rect& capInsets);
  const Rect& getCapInsets() const { return _capInsets; }

  Size getVirtualRendererSize() const override { return _textureSize; }
  Node* getVirtualRenderer() override;

 protected:
  Widget* createCloneInstance() override { return ImageView::create(); }
  void copyProperties(Widget* model) override;

 private:
  Kept<Sprite> _renderer{this};  // a protected child too
  std::string _textureFile;
  TextureResType _textureType = TextureResType::LOCAL;
  bool _textureLoaded = false;
  Size _textureSize;
  Rect _textureRect;
  Rect _capInsets;
  bool _scale9Enabled = false;
};

}  // namespace ui
}  // namespace cocos2d
