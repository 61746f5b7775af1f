/*
 * Builds the event an assets manager hands to its listeners: the constructor gives the name to the
 * custom event and stores the other values, which the getters read back unchanged.
 */
#include "extension/EventAssetsManagerEx.h"

#include "extension/AssetsManagerEx.h"

namespace cocos2d {
namespace extension {

EventAssetsManagerEx::EventAssetsManagerEx(const std::string& eventName,
                                           AssetsManagerEx* manager, EventCode code,
                                           float percent, float percentByFile,
                                           const std::string& assetId,
                                           const std::string& message, int curleCode,
                                           int curlmCode)
    : EventCustom(eventName),
      _code(code),
      _percent(percent),
      _percentByFile(percentByFile),
      _assetId(assetId),
      _message(message),
      _curleCode(curleCode),
      _curlmCode(curlmCode) {
  // Set once the members exist; the text names the place that takes the reference.
  _manager.set(manager, "EventAssetsManagerEx::EventAssetsManagerEx");
}

}  // namespace extension
}  // namespace cocos2d
