// Holds between engine objects: a chain of any length is let go without
// deep recursion, in the order nesting gives; the gate against an object
// keeping itself alive answers as a full walk of what keeps what does.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "AutoreleasePool.h"
#include "KeepAlive.h"
#include "Kept.h"
#include "Node.h"
#include "Weak.h"
#include "actions/ActionInterval.h"
#include "engine_test_util.h"
#include "extension/ControlSlider.h"
#include "nodes/ClippingNode.h"
#include "nodes/Layer.h"
#include "nodes/MenuItem.h"
#include "nodes/ProtectedNode.h"
#include "nodes/Sprite.h"

using namespace cocos2d;

namespace {

class Holds : public ::testing::Test {
 protected:
  void SetUp() override {
    mvtest::resetEngine();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
  }
  void TearDown() override { mvtest::resetEngine(); }

  void drainPool() { PoolManager::getInstance()->getCurrentPool()->clear(); }

  mvtest::FakeEngine* engine = new mvtest::FakeEngine();
};

// Holds others with plain references, let go in order as it dies, after
// telling onDestroy.
struct Link : Ref {
  std::vector<Ref*> holds;
  std::function<void()> onDestroy;
  ~Link() override {
    if (onDestroy) onDestroy();
    for (Ref* held : holds) held->release();
  }
};

// count links, each holding the next; the first is returned, the caller's.
std::vector<Link*> chainOf(size_t count) {
  std::vector<Link*> links(count);
  for (size_t i = count; i-- > 0;) {
    links[i] = new Link();
    if (i + 1 < count) links[i]->holds.push_back(links[i + 1]);
  }
  return links;
}

// count objects made by grow(next), each keeping the one made before
// through the holds under test; the last made, the caller's, and the first.
std::pair<Ref*, Ref*> grownChain(int count, const std::function<Ref*(Ref* next)>& grow) {
  Ref* head = nullptr;
  Ref* first = nullptr;
  for (int i = 0; i < count; ++i) {
    Ref* grown = grow(head);
    if (head) head->release();
    else first = grown;
    head = grown;
  }
  return {head, first};
}

constexpr int kMillion = 1000000;

TEST_F(Holds, EveryKindOfHoldLetsGoAChainOfAMillionLinks) {
  // build makes a chain (the caller's reference to its head) and names its
  // far end.
  struct Row {
    const char* what;
    std::function<std::pair<Ref*, Ref*>()> build;
  };
  const Row rows[] = {
      {"user objects", [] {
         return grownChain(kMillion, [](Ref* next) {
           auto* node = new Node();
           node->setUserObject(next);
           return node;
         });
       }},
      {"stencils", [] {
         return grownChain(kMillion, [](Ref* next) {
           auto* clipping = new ClippingNode();
           clipping->setStencil(static_cast<Node*>(next));
           return clipping;
         });
       }},
      {"a control's sprites (each keeping the next control)", [] {
         return grownChain(kMillion / 2, [](Ref* next) {
           auto* slider = new extension::ControlSlider();
           auto* thumb = new Sprite();
           thumb->setUserObject(next);
           slider->setThumbSprite(thumb);
           thumb->release();
           return slider;
         });
       }},
      {"a toggle's sub-items (each keeping the next toggle)", [] {
         return grownChain(kMillion / 2, [](Ref* next) {
           auto* toggle = new MenuItemToggle();
           auto* item = new MenuItem();
           item->setUserObject(next);
           toggle->addSubItem(item);
           item->release();
           return toggle;
         });
       }},
      {"a multiplex's layers", [] {
         return grownChain(kMillion, [](Ref* next) {
           auto* multiplex = new LayerMultiplex();
           if (next) multiplex->addLayer(static_cast<Layer*>(next));
           return multiplex;
         });
       }},
      {"targeted actions' targets (each keeping the next action)", [] {
         return grownChain(kMillion / 2, [](Ref* next) {
           auto* target = new Node();
           target->setUserObject(next);
           auto* targeted = TargetedAction::create(target, DelayTime::create(0));
           targeted->retain();
           target->release();
           return targeted;
         });
       }},
      {"a list of items each keeping the next, listed last first", [] {
         Vector<MenuItem*> items;
         auto [head, far] = grownChain(kMillion, [&items](Ref* next) {
           auto* item = new MenuItem();
           item->setUserObject(next);
           items.pushBack(item);
           return item;
         });
         head->release();
         auto* list = new MenuItemToggle();
         list->setSubItems(items);
         return std::pair<Ref*, Ref*>(list, far);
       }},
      {"nested composites, as deep as they may nest", [] {
         return grownChain(Action::MAX_NESTING, [](Ref* next) -> Ref* {
           if (!next) return new DelayTime();
           Ref* repeat = Repeat::create(static_cast<FiniteTimeAction*>(next), 1);
           repeat->retain();
           return repeat;
         });
       }},
      {"children, as deep as the tree may grow", [] {
         // Grown from the root: adding a subtree walks it.
         auto* root = new Node();
         Node* deepest = root;
         for (int i = 1; i < Node::MAX_TREE_DEPTH; ++i) {
           auto* child = new Node();
           deepest->addChild(child);
           child->release();
           deepest = child;
         }
         return std::pair<Ref*, Ref*>(root, deepest);
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto [head, far] = r.build();
    Weak<Ref> farEnd(far);
    drainPool();
    engine->forgotten.clear();
    ASSERT_TRUE(farEnd) << "the chain stands whole";
    head->release();
    EXPECT_FALSE(farEnd) << "and is freed whole";
    EXPECT_TRUE(engine->wasForgotten(head));
  }
}

// What a game hears as a chain is freed: each destructor begins before
// those of what it lets go, and the object is forgotten after them, as
// destructors nest; links deeper than they may nest only once the outermost
// has ended, each again followed by what it lets go.
TEST_F(Holds, AChainIsFreedInTheOrderNestingGivesAndDeeperLinksAfterTheOutermost) {
  for (size_t count : {size_t(5), size_t(Ref::kNestedDestructions + 3)}) {
    SCOPED_TRACE(count);
    engine->forgotten.clear();
    std::vector<Link*> links = chainOf(count);
    // Each link's destructor notes how many objects were forgotten as it began.
    std::vector<size_t> begun;
    for (Link* link : links) link->onDestroy = [&] { begun.push_back(engine->forgotten.size()); };
    const size_t nested = std::min(count, size_t(Ref::kNestedDestructions));
    std::vector<Ref*> forgotten;
    for (size_t i = nested; i-- > 0;) forgotten.push_back(links[i]);
    for (size_t i = count; i-- > nested;) forgotten.push_back(links[i]);
    std::vector<size_t> forgottenAtBegin(nested, 0);
    forgottenAtBegin.resize(count, nested);
    links[0]->release();
    EXPECT_EQ(engine->forgotten, forgotten);
    EXPECT_EQ(begun, forgottenAtBegin);
  }
  // Two chains let go side by side: their deep ends go in the same order.
  std::vector<Link*> first = chainOf(Ref::kNestedDestructions), second = chainOf(Ref::kNestedDestructions);
  auto* both = new Link();
  both->holds = {first[0], second[0]};
  engine->forgotten.clear();
  both->release();
  auto at = [&](Ref* ref) { return std::find(engine->forgotten.begin(), engine->forgotten.end(), ref); };
  EXPECT_LT(at(first.back()), at(second.back()));
  EXPECT_LT(at(both), at(first.back())) << "after the outermost";
  EXPECT_EQ(engine->forgotten.size(), 2 * Ref::kNestedDestructions + 1);
}

// An object put off waits with a count of zero: what a destructor does to
// it in the meantime, and what frees it.
TEST_F(Holds, AnObjectPutOffIsFreedOnceWhateverHappensWhileItWaits) {
  const size_t deep = Ref::kNestedDestructions + 1;  // the last link waits
  struct Row {
    const char* what;
    // Runs in a destructor while the chain's last link waits; true when it
    // keeps that link.
    std::function<bool(Link* waiting)> meanwhile;
  };
  const Row rows[] = {
      {"left alone", [](Link*) { return false; }},
      {"retained and released again",
       [](Link* waiting) {
         waiting->retain();
         waiting->release();
         return false;
       }},
      {"taken back", [](Link* waiting) {
         waiting->retain();
         return true;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::vector<Link*> links = chainOf(deep);
    Link* last = links.back();
    Weak<Link> watched(last);
    auto* after = new Link();
    bool weakWasNull = false, keeps = false;
    after->onDestroy = [&] {
      weakWasNull = !watched;
      keeps = r.meanwhile(last);
    };
    // The head lets go of the chain, then of `after`, whose destructor runs
    // while the last link waits.
    links[0]->holds.push_back(after);
    engine->forgotten.clear();
    links[0]->release();
    EXPECT_TRUE(weakWasNull) << "a waiting object reads as gone through weak handles";
    EXPECT_EQ(engine->wasForgotten(last), !keeps);
    size_t times = 0;
    for (Ref* gone : engine->forgotten) times += gone == last;
    if (keeps) {
      EXPECT_EQ(last->getReferenceCount(), 1u);
      last->release();
    }
    EXPECT_TRUE(engine->wasForgotten(last));
    EXPECT_EQ(times + (keeps ? 1 : 0), 1u) << "freed once";
  }
}

// The ways a last reference goes: each frees a chain far deeper than
// destructors nest.
TEST_F(Holds, EveryWayOfLettingGoFreesALongChain) {
  const size_t count = 4 * Ref::kNestedDestructions;
  const std::function<void(Ref*)> ways[] = {
      [](Ref* head) { head->release(); },
      [this](Ref* head) {
        head->autorelease();
        drainPool();
      },
      [](Ref* head) {
        KeepAlive alive(head);
        head->release();
      },
  };
  for (const auto& letGo : ways) {
    std::vector<Link*> links = chainOf(count);
    engine->forgotten.clear();
    letGo(links[0]);
    EXPECT_EQ(engine->forgotten.size(), count);
  }
}

// ---- The gate -------------------------------------------------------------------------------

// Whether from keeps to alive, walking only down through what each object
// keeps: what the gate must answer.
bool reaches(const Ref* from, const Ref* to) {
  std::vector<const Ref*> pending{from};
  std::unordered_set<const Ref*> seen;
  while (!pending.empty()) {
    const Ref* ref = pending.back();
    pending.pop_back();
    if (ref == to) return true;
    if (seen.insert(ref).second) ref->listKept(pending);
  }
  return false;
}

// Random holds among nodes, clipping nodes, protected children, user
// objects, composites and targeted actions, some of them kept by a hundred
// others or keeping a hundred (so that either walk may be the long one).
// After each step every hold is listed both ways, no object keeps itself,
// and keepsAlive answers as the walk down does for every pair.
TEST_F(Holds, TheGateAnswersAsTheWalkDownThroughEveryHoldDoes) {
  std::vector<Node*> nodes;
  for (int i = 0; i < 6; ++i) nodes.push_back(Node::create());
  auto* protectedA = ProtectedNode::create();
  auto* protectedB = ProtectedNode::create();
  auto* clipA = ClippingNode::create();
  auto* clipB = ClippingNode::create();
  nodes.insert(nodes.end(), {protectedA, protectedB, clipA, clipB});
  // One that keeps a hundred, one that a hundred keep: longer than the walk
  // up goes alone.
  auto* wide = Node::create();
  for (int i = 0; i < 100; ++i) wide->addChild(Node::create());
  auto* shared = Node::create();
  std::vector<Node*> keepersOfShared;
  for (int i = 0; i < 100; ++i) {
    keepersOfShared.push_back(new Node());
    keepersOfShared.back()->setUserObject(shared);
  }
  nodes.insert(nodes.end(), {wide, shared});

  auto* delay = DelayTime::create(1);
  auto* repeatA = Repeat::create(DelayTime::create(1), 1);
  auto* repeatB = Repeat::create(DelayTime::create(1), 1);
  auto* speed = Speed::create(DelayTime::create(1), 1);
  auto* targetedA = TargetedAction::create(nodes[0], DelayTime::create(1));
  auto* targetedB = TargetedAction::create(nodes[1], DelayTime::create(1));
  std::vector<Ref*> all(nodes.begin(), nodes.end());
  all.insert(all.end(), {delay, repeatA, repeatB, speed, targetedA, targetedB});
  for (Ref* ref : all) ref->retain();
  // The script engine is told of nothing here; what the pool frees does not
  // matter.
  drainPool();

  std::mt19937 random(20240611);
  auto pick = [&](const auto& list) { return list[random() % list.size()]; };
  std::vector<FiniteTimeAction*> finite{delay, repeatA, repeatB, targetedA, targetedB};
  std::vector<ActionInterval*> intervals{delay, repeatA, repeatB, targetedA, targetedB};

  for (int step = 0; step < 500; ++step) {
    Node* a = pick(nodes);
    Node* b = pick(nodes);
    Ref* any = random() % 8 ? pick(all) : nullptr;
    const bool cycle = any && reaches(any, a);
    switch (random() % 9) {
      case 0:
        if (reaches(b, a)) {
          a->addChild(b);
          EXPECT_NE(b->getParent(), a);
        } else {
          a->addChild(b);
        }
        break;
      case 1:
        b->removeFromParent();
        break;
      case 2: {
        auto* p = random() % 2 ? protectedA : protectedB;
        const bool refused = reaches(b, p);
        p->addProtectedChild(b);
        if (refused) {
          EXPECT_FALSE(p->getProtectedChildren().contains(b));
        }
        break;
      }
      case 3:
        (random() % 2 ? protectedA : protectedB)->removeProtectedChild(b);
        break;
      case 4: {
        Ref* before = a->getUserObject();
        a->setUserObject(any);
        EXPECT_EQ(a->getUserObject(), cycle ? before : any);
        break;
      }
      case 5: {
        auto* clip = random() % 2 ? clipA : clipB;
        const bool refused = reaches(b, clip);
        Node* before = clip->getStencil();
        clip->setStencil(b);
        EXPECT_EQ(clip->getStencil(), refused ? before : b);
        break;
      }
      case 6: {
        auto* repeat = random() % 2 ? repeatA : repeatB;
        FiniteTimeAction* inner = pick(finite);
        const bool refused = reaches(inner, repeat);
        FiniteTimeAction* before = repeat->getInnerAction();
        repeat->setInnerAction(inner);
        EXPECT_EQ(repeat->getInnerAction(), refused ? before : inner);
        break;
      }
      case 7: {
        ActionInterval* inner = pick(intervals);
        const bool refused = reaches(inner, speed);
        ActionInterval* before = speed->getInnerAction();
        speed->setInnerAction(inner);
        EXPECT_EQ(speed->getInnerAction(), refused ? before : inner);
        break;
      }
      case 8: {
        auto* targeted = random() % 2 ? targetedA : targetedB;
        const bool refused = reaches(b, targeted);
        Node* before = targeted->getForcedTarget();
        if (random() % 4 == 0) {
          // A parent link that no longer says who keeps the node.
          b->setParent(nullptr);
        } else {
          targeted->setForcedTarget(b);
          EXPECT_EQ(targeted->getForcedTarget(), refused ? before : b);
        }
        break;
      }
    }
    drainPool();
    for (Ref* x : all) {
      KeptRefs kept, keepers;
      x->listKept(kept);
      for (const Ref* y : kept) {
        keepers.clear();
        y->listKeepers(keepers);
        ASSERT_NE(std::find(keepers.begin(), keepers.end(), x), keepers.end()) << "at step " << step;
        ASSERT_FALSE(reaches(y, x)) << "a cycle at step " << step;
      }
      keepers.clear();
      x->listKeepers(keepers);
      for (const Ref* y : keepers) {
        kept.clear();
        y->listKept(kept);
        ASSERT_NE(std::find(kept.begin(), kept.end(), x), kept.end()) << "at step " << step;
      }
      for (Ref* y : all) ASSERT_EQ(keepsAlive(x, y), reaches(x, y)) << "at step " << step;
    }
  }
  for (Ref* ref : all) ref->release();
  for (Node* keeper : keepersOfShared) keeper->release();
}

}  // namespace
