// Every hold the engine makes outside a Kept member, listed with the reason
// it cannot close a cycle the walk of what keeps what would miss. A new
// retain(), assignRetained/putRetained/replaceRetained or Vector<...> member
// fails here until it is made a Kept member or given its reason below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "Node.h"
#include "Scheduler.h"
#include "Weak.h"
#include "extension/Control.h"
#include "network/HttpRequest.h"
#include "ui/EditBox.h"

namespace {

namespace fs = std::filesystem;

enum class Why {
  // The counting and holding helpers themselves.
  Mechanism,
  // What is kept keeps nothing that could keep its holder in turn: a
  // texture, a program, a frame, a listener, a touch, a layout parameter.
  Leaf,
  // For the length of a call, or handed to the autorelease pool with it.
  ForACall,
  // A node's scheduler, action manager and event dispatcher: a service the
  // node keeps; what the service keeps of the node (Kept members there) ends
  // with the node's cleanup, and with every restart.
  Service,
  // Kept by what nothing keeps (the director, a cache, the HTTP client while
  // a request is out): no cycle can run through it.
  Root,
};

struct Hold {
  const char* file;  // under platform/engine/
  const char* text;  // found in the line
  Why why;
};

const Hold kHolds[] = {
    {"Ref.h", "void retain();", Why::Mechanism},
    {"Ref.cpp", "void Ref::retain()", Why::Mechanism},
    {"Kept.h", "ref->retain()", Why::Mechanism},
    {"Kept.h", "Vector<T> _items;", Why::Mechanism},
    {"Vector.h", "->retain()", Why::Mechanism},
    {"KeepAlive.h", "object->retain()", Why::Mechanism},
    {"Autoreleased.h", "assignRetained(T*& slot", Why::Mechanism},
    {"Autoreleased.h", "value->retain()", Why::Mechanism},
    {"NamedRetained.h", "putRetained(std::map", Why::Mechanism},
    {"NamedRetained.h", "value->retain()", Why::Mechanism},
    {"Director.cpp", "void replaceRetained(T*& slot", Why::Mechanism},
    {"Director.cpp", "value->retain()", Why::Mechanism},

    {"Node.cpp", "_scheduler->retain()", Why::Service},
    {"Node.cpp", "_eventDispatcher->retain()", Why::Service},
    {"Node.cpp", "_actionManager->retain()", Why::Service},
    {"Node.cpp", " scheduler->retain()", Why::Service},
    {"Node.cpp", "assignRetained(_actionManager", Why::Service},
    {"Node.cpp", "assignRetained(_eventDispatcher", Why::Service},

    {"Director.cpp", "replaceRetained(_scheduler", Why::Root},
    {"Director.cpp", "replaceRetained(_actionManager", Why::Root},
    {"Director.cpp", "replaceRetained(_eventDispatcher", Why::Root},
    {"Director.cpp", "view->retain()", Why::Root},
    {"Director.cpp", "node->retain()", Why::Root},  // the notification node, let go at the teardown
    {"Director.cpp", "scene->retain()", Why::Root},
    {"Director.cpp", "next->retain()", Why::Root},
    {"Animation.cpp", "putRetained(_animations", Why::Root},
    {"textures/SpriteFrameCache.cpp", "putRetained(_frames", Why::Root},
    {"GLProgramCache.cpp", "program->retain()", Why::Root},
    {"GLProgramState.cpp", "state->retain()", Why::Root},
    {"network/HttpClient.cpp", "request->retain()", Why::Root},
    {"textures/TextureCache.cpp", "_loader->scheduler->retain()", Why::Root},

    {"Node.cpp", "assignRetained(_glProgram,", Why::Leaf},
    {"Node.cpp", "assignRetained(_glProgramState,", Why::Leaf},
    {"Node.cpp", "assignRetained(_physicsBody,", Why::Leaf},
    {"GLProgramState.cpp", "program->retain()", Why::Leaf},
    {"textures/Texture2D.cpp", "assignRetained(_program,", Why::Leaf},
    {"textures/TextureAtlas.cpp", "assignRetained(_texture,", Why::Leaf},
    {"textures/SpriteFrame.cpp", "assignRetained(_texture,", Why::Leaf},
    {"Grid.cpp", "assignRetained(_texture,", Why::Leaf},
    {"nodes/NodeGrid.h", "assignRetained(_grid,", Why::Leaf},
    {"nodes/Sprite.cpp", "assignRetained(_texture,", Why::Leaf},
    {"nodes/MotionStreak.cpp", "assignRetained(_texture,", Why::Leaf},
    {"nodes/AtlasNode.cpp", "assignRetained(_textureAtlas,", Why::Leaf},
    {"nodes/SpriteBatchNode.cpp", "assignRetained(_textureAtlas,", Why::Leaf},
    {"particles/ParticleBatchNode.cpp", "assignRetained(_textureAtlas,", Why::Leaf},
    {"particles/ParticleSystem.cpp", "assignRetained(_texture,", Why::Leaf},
    {"tilemap/TMXLayer.cpp", "assignRetained(_tileSet,", Why::Leaf},
    {"tilemap/TMX.h", "Vector<TMXLayerInfo*> _layers;", Why::Leaf},
    {"tilemap/TMX.h", "Vector<TMXTilesetInfo*> _tilesets;", Why::Leaf},
    {"tilemap/TMX.h", "Vector<TMXObjectGroup*> _objectGroups;", Why::Leaf},
    {"Animation.cpp", "assignRetained(_spriteFrame,", Why::Leaf},
    {"Animation.h", "Vector<AnimationFrame*> _frames;", Why::Leaf},
    {"actions/Animate.cpp", "assignRetained(_animation,", Why::Leaf},
    {"actions/Animate.cpp", "_origFrame->retain()", Why::Leaf},
    {"actions/CardinalSpline.cpp", "assignRetained(_points,", Why::Leaf},
    {"Component.h", "Vector<Component*> _components;", Why::Leaf},
    {"ui/Widget.cpp", "assignRetained(_layoutParameter,", Why::Leaf},
    {"ui/Widget.cpp", "_touchListener->retain()", Why::Leaf},
    {"ui/EditBox.cpp", "_keyboardListener->retain()", Why::Leaf},
    {"nodes/Menu.cpp", "_listener->retain()", Why::Leaf},
    {"extension/Control.cpp", "_touchListener->retain()", Why::Leaf},
    {"extension/ScrollView.cpp", "listener->retain()", Why::Leaf},
    {"EventDispatcher.cpp", "listener->retain()", Why::Leaf},
    {"events/EventListenerTouch.cpp", "touch->retain()", Why::Leaf},
    {"events/EventTouch.cpp", "touch->retain()", Why::Leaf},

    {"nodes/Sprite.cpp", "newFrame->retain()", Why::ForACall},
    {"particles/ParticleSystem.cpp", "retain();", Why::ForACall},
    {"nodes/RenderTexture.cpp", "retain();", Why::ForACall},
    {"extension/TableView.cpp", "cell->retain()", Why::ForACall},
    {"actions/ActionManager.cpp", "action->retain()", Why::ForACall},
    {"actions/ActionManager.cpp", "target->retain()", Why::ForACall},
};

// What makes a hold: a retain() call, the helpers that retain, a member
// Vector (which retains what it holds).
const std::regex kHoldPattern(
    R"(\bretain\(\)|\b(assignRetained|putRetained|replaceRetained)\(|^\s*(mutable\s+)?(cocos2d::)?Vector<[^;()]*>\s+_\w+\s*(;|\{|=))");

struct Site {
  std::string file;
  int line;
  std::string text;
};

std::vector<Site> holdSites(const fs::path& root) {
  std::vector<Site> sites;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      const std::string code = text.substr(0, text.find("//"));
      if (std::regex_search(code, kHoldPattern)) {
        sites.push_back({fs::relative(entry.path(), root).generic_string(), n, code});
      }
    }
  }
  return sites;
}

TEST(PlainHolds, EveryHoldOutsideAKeptMemberHasItsReason) {
  const fs::path root = fs::path(MV_SOURCE_DIR) / "platform" / "engine";
  const std::vector<Site> sites = holdSites(root);
  ASSERT_FALSE(sites.empty());
  std::vector<int> used(std::size(kHolds), 0);
  for (const Site& site : sites) {
    int matches = 0;
    for (size_t i = 0; i < std::size(kHolds); ++i) {
      if (site.file == kHolds[i].file && site.text.find(kHolds[i].text) != std::string::npos) {
        ++used[i];
        ++matches;
      }
    }
    EXPECT_EQ(matches, 1) << site.file << ":" << site.line << ": " << site.text
                          << "\n  a hold of an object that may keep others is a Kept or KeptVector"
                             " member (Kept.h); any other is listed here with its reason";
  }
  for (size_t i = 0; i < std::size(kHolds); ++i) {
    EXPECT_GT(used[i], 0) << kHolds[i].file << ": no line holds \"" << kHolds[i].text
                          << "\" any more: take it out of the list";
  }
}

}  // namespace

// The holds a C++ caller reaches beside the scripts' natives: each refused,
// with its line, when the object kept keeps its holder (a node whose user
// object is the holder), and both freed once the pool drains.

namespace {

using cocos2d::Node;
using cocos2d::Ref;

struct Tick : Node {
  void tick(float) {}
};

TEST(PlainHolds, HoldsOfWhatKeepsTheHolderAreRefused) {
  struct Row {
    const char* what;
    std::function<Ref*()> make;                 // the holder, autoreleased
    std::function<bool(Ref*, Node*)> hold;      // tries to keep the node; true when it kept it
    const char* line;
  };
  const Row rows[] = {
      {"a request's response target",
       [] {
         auto* request = new cocos2d::network::HttpRequest();
         request->autorelease();
         return request;
       },
       [](Ref* h, Node* n) {
         auto* request = static_cast<cocos2d::network::HttpRequest*>(h);
         request->setResponseCallback(n, nullptr);
         return request->getTarget() == n;
       },
       "HttpRequest::setResponseCallback"},
      {"an edit box's delegate keeper", [] { return cocos2d::ui::EditBox::create(); },
       [](Ref* h, Node* n) {
         static_cast<cocos2d::ui::EditBox*>(h)->setDelegate(nullptr, n);
         return n->getReferenceCount() > 1;  // the pool's, and the box's when kept
       },
       "EditBox::setDelegate"},
      {"a control's kept target", [] { return cocos2d::extension::Control::create(); },
       [](Ref* h, Node* n) {
         auto* control = static_cast<cocos2d::extension::Control*>(h);
         control->keepTarget(n);
         return control->keptTargetCount() != 0;
       },
       "Control::keepTarget"},
      {"a scheduler's selector timer target",
       [] {
         auto* s = new cocos2d::Scheduler();
         s->autorelease();
         return s;
       },
       [](Ref* h, Node* n) {
         auto* scheduler = static_cast<cocos2d::Scheduler*>(h);
         const auto tick = CC_SCHEDULE_SELECTOR(Tick::tick);
         scheduler->schedule(tick, n, 0, false);
         return scheduler->isScheduled(tick, n);
       },
       "Scheduler::schedule"},
  };
  auto* pool = cocos2d::PoolManager::getInstance()->getCurrentPool();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Ref* holder = r.make();
    ASSERT_NE(holder, nullptr);
    auto* node = new Tick();
    node->autorelease();
    node->setUserObject(holder);
    cocos2d::Weak<Ref> heldHolder(holder);
    cocos2d::Weak<Node> heldNode(node);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(r.hold(holder, node));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(r.line) + ": refused, the object would keep itself alive\n");
    pool->clear();
    EXPECT_EQ(heldNode.get(), nullptr);
    EXPECT_EQ(heldHolder.get(), nullptr);
  }
}

}  // namespace
