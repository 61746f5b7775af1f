// cc.AssetsManager, cc.EventAssetsManager, cc.EventListenerAssetsManager and
// cc.Manifest: their tables, in table order.
#include "extension/AssetsManagerEx.h"
#include "host/hooks.h"
#include "auto/extension/rows.h"

using namespace cocos2d::extension;

// cc.AssetsManager — prototype table, then statics
JSB_EXT_METHOD (AssetsManagerEx, getState);
JSB_EXT_METHOD (AssetsManagerEx, checkUpdate);
JSB_EXT_METHOD (AssetsManagerEx, getStoragePath);
JSB_EXT_METHOD (AssetsManagerEx, update);
JSB_EXT_METHOD (AssetsManagerEx, getLocalManifest);
JSB_EXT_METHOD (AssetsManagerEx, getRemoteManifest);
JSB_EXT_METHOD (AssetsManagerEx, downloadFailedAssets);
JSB_EXT_METHOD (AssetsManagerEx, create);

// cc.EventAssetsManager — prototype table
JSB_EXT_METHOD (EventAssetsManagerEx, getAssetsManagerEx);
JSB_EXT_METHOD (EventAssetsManagerEx, getAssetId);
JSB_EXT_METHOD (EventAssetsManagerEx, getCURLECode);
JSB_EXT_METHOD (EventAssetsManagerEx, getMessage);
JSB_EXT_METHOD (EventAssetsManagerEx, getCURLMCode);
JSB_EXT_METHOD (EventAssetsManagerEx, getPercentByFile);
JSB_EXT_METHOD (EventAssetsManagerEx, getEventCode);
JSB_EXT_METHOD (EventAssetsManagerEx, getPercent);

// cc.EventListenerAssetsManager — prototype table, then statics
JSB_EXT_METHOD (EventListenerAssetsManagerEx, init);
JSB_EXT_METHOD (EventListenerAssetsManagerEx, create);

// cc.Manifest — prototype table
JSB_EXT_METHOD (Manifest, getManifestFileUrl);
JSB_EXT_METHOD (Manifest, isVersionLoaded);
JSB_EXT_METHOD (Manifest, isLoaded);
JSB_EXT_METHOD (Manifest, getPackageUrl);
JSB_EXT_METHOD (Manifest, getVersion);
JSB_EXT_METHOD (Manifest, getVersionFileUrl);
JSB_EXT_METHOD (Manifest, getSearchPaths);

// Transfers in flight end with the runtime that started them: their results
// are dropped, so no event reaches listeners of a runtime that is gone.
static void abandonAssetTransfers(JSContext*) { AssetsManagerEx::abandonTransfers(); }
static const jsb::OnShutdown abandonAtShutdown(abandonAssetTransfers);
