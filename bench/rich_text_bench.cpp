// Formatting a rich text of n elements: its cost should grow with n, not n².
#include <benchmark/benchmark.h>

#include <string>

#include "AutoreleasePool.h"
#include "Color.h"
#include "ui/RichText.h"

namespace {

void BM_RichTextFormat(benchmark::State& state) {
  auto* rich = new cocos2d::ui::RichText();
  rich->ignoreContentAdaptWithSize(false);
  rich->setContentSize(cocos2d::Size(400, 0));
  for (int i = 0; i < state.range(0); ++i) {
    rich->pushBackElement(cocos2d::ui::RichElementText::create(i, cocos2d::Color3B::WHITE, 255,
                                                               "word" + std::to_string(i % 10), "Arial", 12));
  }
  for (auto _ : state) {
    rich->formatText();
    // The labels of the format before go as a frame's end would let them.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  rich->release();
}
BENCHMARK(BM_RichTextFormat)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
