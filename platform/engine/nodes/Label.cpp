#include "nodes/Label.h"

#include "FileUtils.h"

namespace cocos2d {

namespace {

bool fontFound(const TTFConfig& config) {
  return FileUtils::getInstance()->isFileExist(config.fontFilePath);
}

}  // namespace

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                            TextHAlignment hAlignment, int maxLineWidth) {
  if (!fontFound(ttfConfig)) return nullptr;
  Label* label = create();
  if (!label) return nullptr;
  label->setTTFConfig(ttfConfig);
  label->setString(text);
  label->setHorizontalAlignment(hAlignment);
  label->setMaxLineWidth(maxLineWidth);
  return label;
}

bool Label::setTTFConfig(const TTFConfig& ttfConfig) {
  if (!fontFound(ttfConfig)) return false;
  _ttfConfig = ttfConfig;
  return true;
}

}  // namespace cocos2d
