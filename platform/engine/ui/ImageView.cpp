/*
 * Shows one image through a sprite that is kept as a protected child. loadTexture does the central
 * work: it records the name, fills or empties the sprite, then derives the size, rectangle and cap
 * insets from the result. Those values are replaced on each load, so a custom rectangle has to be
 * set after loading.
 */
#include "ui/ImageView.h"

#include "Director.h"
#include "nodes/Sprite.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"
#include "ui/Helper.h"

namespace cocos2d {
namespace ui {

ImageView::ImageView() {
  _renderer.set(Sprite::create(), "ImageView::ImageView");
  addProtectedChild(_renderer, -1, -1);
}

ImageView::~ImageView() {
  removeProtectedChild(_renderer);
}

ImageView* ImageView::create(const std::string& imageFileName, TextureResType texType) {
  ImageView* view = create();
  view->init(imageFileName, texType);
  return view;
}

bool ImageView::init(const std::string& imageFileName, TextureResType texType) {
  if (!Widget::init()) return false;
  loadTexture(imageFileName, texType);
  return true;
}

Node* ImageView::getVirtualRenderer() { return _renderer; }

void ImageView::loadTexture(const std::string& fileName, TextureResType texType) {
  _textureFile = fileName;
  _textureType = texType;
  bool loaded = false;
  // An empty name skips the lookup and ends in the same empty state as a failed load.
  if (!fileName.empty()) {
    if (texType == TextureResType::PLIST) {
      SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(fileName, "ImageView::loadTexture");
      loaded = frame && _renderer->initWithSpriteFrame(frame);
    } else if (texType == TextureResType::LOCAL) {
      TextureCache* cache = Director::getInstance()->getTextureCache();
      Texture2D* texture = cache ? cache->addImage(fileName) : nullptr;
      loaded = texture && _renderer->initWithTexture(texture);
    }
  }
  _textureLoaded = loaded;
  if (!loaded) {
    // The miss has its one line already: the image loader's for a file, the
    // frame lookup's for a frame name.
    _renderer->setTexture(static_cast<Texture2D*>(nullptr));
    _renderer->setTextureRect(Rect::ZERO);
  }
  _textureSize = loaded ? _renderer->getContentSize() : Size::ZERO;
  _textureRect = loaded ? _renderer->getTextureRect() : Rect::ZERO;
  // Old insets may not fit the new texture: x 40 with width 30 fits a width of 100, but on a width
  // of 60 both become 0.
  _capInsets = Helper::restrictCapInsetRect(_capInsets, _textureSize);
  if (isIgnoreContentAdaptWithSize()) setContentSize(_textureSize);
  // Comes after the resize, since the centre is taken from the final content size.
  _renderer->setPosition(Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
}

void ImageView::setTextureRect(const Rect& rect) {
  _textureRect = rect;
  // With no texture or with nine-slice on, the rectangle is only remembered.
  if (_textureLoaded && !_scale9Enabled) _renderer->setTextureRect(rect);
}

void ImageView::setCapInsets(const Rect& capInsets) {
  _capInsets = Helper::restrictCapInsetRect(capInsets, _textureSize);
}

void ImageView::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  if (auto* view = dynamic_cast<ImageView*>(model)) {
    setScale9Enabled(view->_scale9Enabled);
    loadTexture(view->_textureFile, view->_textureType);
    // Must follow loadTexture: before it the texture size is still zero and would wipe the insets.
    setCapInsets(view->_capInsets);
  }
}

}  // namespace ui
}  // namespace cocos2d
