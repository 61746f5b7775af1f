// What an assets manager tells its listeners: a custom event named after the
// manager, with a code, the progress, the asset concerned and a message.
#pragma once

#include <string>

#include "EventCustom.h"
#include "Kept.h"

namespace cocos2d {
namespace extension {

class AssetsManagerEx;

class EventAssetsManagerEx : public EventCustom {
 public:
  enum class EventCode {
    ERROR_NO_LOCAL_MANIFEST,
    ERROR_DOWNLOAD_MANIFEST,
    ERROR_PARSE_MANIFEST,
    NEW_VERSION_FOUND,
    ALREADY_UP_TO_DATE,
    UPDATE_PROGRESSION,
    ASSET_UPDATED,
    ERROR_UPDATING,
    UPDATE_FINISHED,
    UPDATE_FAILED,
    ERROR_DECOMPRESS
  };

  // The event keeps a reference to its manager while it lives.
  EventAssetsManagerEx(const std::string& eventName, AssetsManagerEx* manager, EventCode code,
                       float percent = 0, float percentByFile = 0,
                       const std::string& assetId = "", const std::string& message = "",
                       int curleCode = 0, int curlmCode = 0);

  AssetsManagerEx* getAssetsManagerEx() const { return _manager; }
  EventCode getEventCode() const { return _code; }
  float getPercent() const { return _percent; }
  float getPercentByFile() const { return _percentByFile; }
  const std::string& getAssetId() const { return _assetId; }
  const std::string& getMessage() const { return _message; }
  int getCURLECode() const { return _curleCode; }
  int getCURLMCode() const { return _curlmCode; }

 private:
  Kept<AssetsManagerEx> _manager{this};
  EventCode _code;
  float _percent;
  float _percentByFile;
  std::string _assetId;
  std::string _message;
  int _curleCode;
  int _curlmCode;
};

}  // namespace extension
}  // namespace cocos2d
