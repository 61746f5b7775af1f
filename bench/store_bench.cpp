// The store's cost per use. Each use first looks at what the store's name
// leads to (one stat), so that a file put there is taken up; the bare stat is
// beside it for scale.
#include <stdlib.h>
#include <sys/stat.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "LocalStorage.h"

namespace {

// A store of its own in a fresh folder, with one save in it.
struct BenchStore {
  BenchStore() {
    std::string folder = (std::filesystem::temp_directory_path() / "mv-store-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return;
    dir = folder;
    path = folder + "/jsb.sqlite";
    cocos2d::localStorageFree();
    cocos2d::localStorageInit(path);
    cocos2d::localStorageSetItem("save", std::string(200, 's'));
  }
  ~BenchStore() {
    cocos2d::localStorageFree();
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  std::string dir, path;
};

void BM_StoreGetItem(benchmark::State& state) {
  BenchStore store;
  std::string value;
  for (auto _ : state) {
    if (cocos2d::localStorageGetItem("save", &value) != cocos2d::LocalStorageRead::Found) {
      state.SkipWithError("the read failed");
      break;
    }
    benchmark::DoNotOptimize(value.data());
  }
}
BENCHMARK(BM_StoreGetItem);

void BM_StoreNameStat(benchmark::State& state) {
  BenchStore store;
  struct stat st {};
  for (auto _ : state) benchmark::DoNotOptimize(::stat(store.path.c_str(), &st));
}
BENCHMARK(BM_StoreNameStat);

}  // namespace
