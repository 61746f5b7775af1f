// cc.SpriteBatchNode as scripts see it: capacities, atlas indices kept in
// order through inserts and removals, and the texture atlas no script can hold.
#include <gtest/gtest.h>

#include "auto/core/register_all.h"
#include "kit/shapes.h"
#include "Scene.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "support/game_run.h"
#include "support/js_fixture.h"
#include "textures/Texture2D.h"
#include "textures/TextureAtlas.h"

using namespace cocos2d;

namespace {

class BatchNodes : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    JS::RootedValue ignored(cx());
    eval(("var root = '" + dir.path().string() + "/';"
          "cc.RenderTexture.create(4, 4).newImage().saveToFile(root + 'img.png', false);"
          "var tex = new cc.Texture2D(); tex.initWithString('abcd', 'Arial', 10);"
          "var batch = cc.SpriteBatchNode.createWithTexture(tex);"
          "var sp = [0, 1, 2, 3].map(function () { return cc.Sprite.createWithTexture(tex); });"
          "var idx = function (list) { return list.map(function (s) { return s.getAtlasIndex(); }).join(); };")
             .c_str(),
         &ignored);
  }
  TextureAtlas* atlasOf(const char* expr) { return nativeOf<SpriteBatchNode>(expr)->getTextureAtlas(); }

  gametest::GameDir dir;
};

TEST_F(BatchNodes, TablesHaveEveryRow) {
  EXPECT_EQ((jsb::tableFor<SpriteBatchNode, false>().size()), 19u);  // and "ctor"
  EXPECT_EQ((jsb::tableFor<SpriteBatchNode, true>().size()), 2u);
  expectCases({{"[cc.SpriteBatchNode.create.length, cc.SpriteBatchNode.prototype.initWithFile.length,"
                " cc.SpriteBatchNode.prototype.addSpriteWithoutQuad.length].join()",
                "1,1,3"}});
}

TEST_F(BatchNodes, CapacitiesCountsAndConversions) {
  expectCases({
      {"var b1 = cc.SpriteBatchNode.create(root + 'img.png'); b1.getTexture().getPixelsWide()", "4"},
      {"var b2 = cc.SpriteBatchNode.create(root + 'img.png', 100); b2 instanceof cc.SpriteBatchNode", "true"},
      {"cc.SpriteBatchNode.create(root + 'img.png', 'many')",
       "js_cocos2dx_SpriteBatchNode_create : Error processing arguments"},
      {"cc.SpriteBatchNode.create()", "js_cocos2dx_SpriteBatchNode_create : wrong number of arguments"},
      {"cc.SpriteBatchNode.create('missing.png')", "null"},
      {"cc.SpriteBatchNode.createWithTexture(tex, 1, 2)",
       "js_cocos2dx_SpriteBatchNode_createWithTexture : wrong number of arguments"},
      {"batch.initWithFile()",
       "js_cocos2dx_SpriteBatchNode_initWithFile : wrong number of arguments: 0, was expecting 1"},
      {"batch.initWithFile(1, 2, 3)",
       "js_cocos2dx_SpriteBatchNode_initWithFile : wrong number of arguments: 3, was expecting 1"},
      {"batch.appendChild(null)", "js_cocos2dx_SpriteBatchNode_appendChild : Error processing arguments"},
      {"batch.appendChild({})", "Invalid Native Object"},
      {"batch.atlasIndexForChild(sp[0], NaN)",
       "js_cocos2dx_SpriteBatchNode_atlasIndexForChild : Error processing arguments"},
      {"batch.removeChildAtIndex(0)",
       "js_cocos2dx_SpriteBatchNode_removeChildAtIndex : wrong number of arguments: 1, was expecting 2"},
      {"batch.getTexture() === tex", "true"},
      {"batch.setBlendFunc({src: 1, dst: 0}); var bf = batch.getBlendFunc(); bf.src + ',' + bf.dst", "1,0"},
      {"batch.setBlendFunc(5)", "js_cocos2dx_SpriteBatchNode_setBlendFunc : Error processing arguments"},
  });
  EXPECT_EQ(atlasOf("b1")->getCapacity(), 29);
  EXPECT_EQ(atlasOf("b2")->getCapacity(), 100);
  expectCases({{"batch.initWithTexture(tex, 3)", "true"}, {"batch.increaseAtlasCapacity()", "undefined"}});
  EXPECT_EQ(atlasOf("batch")->getCapacity(), 5);  // (3 + 1) * 4 / 3
}

// No script object can be bound to a texture atlas.
TEST_F(BatchNodes, SetTextureAtlasAlwaysFails) {
  expectCases({
      {"batch.getTextureAtlas()", "null"},
      {"batch.setTextureAtlas(5)", "js_cocos2dx_SpriteBatchNode_setTextureAtlas : Error processing arguments"},
      {"batch.setTextureAtlas(null)", "js_cocos2dx_SpriteBatchNode_setTextureAtlas : Error processing arguments"},
      {"batch.setTextureAtlas({})", "Invalid Native Object"},
      {"batch.setTextureAtlas(batch)", "js_cocos2dx_SpriteBatchNode_setTextureAtlas : Error processing arguments"},
      {"batch.setTextureAtlas(tex)", "js_cocos2dx_SpriteBatchNode_setTextureAtlas : Error processing arguments"},
  });
  EXPECT_NE(atlasOf("batch"), nullptr);
}

TEST_F(BatchNodes, AtlasIndicesFollowInsertsAndRemovals) {
  expectCases({
      {"sp.slice(0, 3).forEach(function (s) { batch.addChild(s); }); idx(sp.slice(0, 3))", "0,1,2"},
      {"sp[1].getBatchNode() === batch", "true"},
      {"batch.removeChild(sp[1]); idx(sp.slice(0, 3)) + ' ' + sp[1].getBatchNode()", "0,-1,1 null"},
      // An index outside the children does nothing.
      {"batch.removeChildAtIndex(5, true); batch.removeChildAtIndex(-1, true); batch.getChildrenCount()", "2"},
      {"batch.removeChildAtIndex(0, true); idx([sp[0], sp[2]]) + ' ' + batch.getChildrenCount()", "-1,0 1"},
      {"sp[2].removeFromParent(); batch.getChildrenCount() + ' ' + sp[2].getBatchNode()", "0 null"},
      // appendChild alone gives a quad; removeSpriteFromAtlas takes it back.
      {"batch.appendChild(sp[3]); batch.appendChild(sp[3]); sp[3].getAtlasIndex()", "0"},
      {"batch.removeSpriteFromAtlas(sp[3]); sp[3].getBatchNode() + ' ' + sp[3].getAtlasIndex()", "null -1"},
      {"batch.removeSpriteFromAtlas(sp[3])", "undefined"},  // not in the batch: nothing
  });
  EXPECT_EQ(atlasOf("batch")->getTotalQuads(), 0);
  auto* batch = nativeOf<SpriteBatchNode>("batch");
  EXPECT_TRUE(batch->getDescendants().empty());
}

TEST_F(BatchNodes, NestedSpritesAndIndexQueries) {
  expectCases({
      {"var p = sp[0], c1 = sp[1], c2 = sp[2]; p.addChild(c2, 1); p.addChild(c1, -1); batch.addChild(p);"
       "idx([p, c1, c2])",
       "0,1,2"},
      {"batch.rebuildIndexInOrder(p, 0) + ' ' + idx([p, c1, c2])", "3 1,0,2"},
      {"batch.highestAtlasIndexInChild(p) + ' ' + batch.lowestAtlasIndexInChild(p)", "2 0"},
      {"[batch.atlasIndexForChild(p, 0), batch.atlasIndexForChild(c1, -1), batch.atlasIndexForChild(c2, 1)].join()",
       "0,1,2"},
      {"batch.atlasIndexForChild(sp[3], 0)", "-1"},  // no parent
      {"batch.reorderBatch(true)", "undefined"},
      // A quad for a sprite that stays out of the descendants; outside the atlas: nothing.
      {"batch.insertQuadFromSprite(sp[3], 99); sp[3].getBatchNode()", "null"},
      {"batch.insertQuadFromSprite(sp[3], 0); (sp[3].getBatchNode() === batch) + ' ' + sp[3].getAtlasIndex()",
       "true 0"},
      {"var w = cc.Sprite.createWithTexture(tex); batch.addSpriteWithoutQuad(w, 5, 7) === batch", "true"},
      {"w.getAtlasIndex() + ' ' + w.getTag() + ' ' + (w.getParent() === batch)", "5 7 true"},
      {"batch.removeAllChildren(); [p, c1, c2].map(function (s) { return s.getBatchNode(); }).join()", ",,"},
  });
  auto* batch = nativeOf<SpriteBatchNode>("batch");
  EXPECT_TRUE(batch->getDescendants().empty());
  EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0);
}

// A batch node draws every quad from its one texture, so it holds sprites of
// that texture only: whatever else would come in, by any way, is refused
// with one line and changes nothing, a sprite in it keeps its texture, and
// what fits comes in, below a sprite in it too, and leaves with it.
TEST_F(BatchNodes, HoldsOnlySpritesOfItsOwnTexture) {
  evalText("var tex2 = new cc.Texture2D(); tex2.initWithString('efgh', 'Arial', 10);"
           "var mine = function () { return cc.Sprite.createWithTexture(tex); };"
           "var theirs = cc.Sprite.createWithTexture(tex2);"
           "var label = cc.Label.createWithSystemFont('a', 'Arial', 10);"
           "var inside = mine(); batch.addChild(inside);"
           "var look = function () { return batch.getChildrenCount(); };");
  const std::string refused = ": refused, a batch node holds only sprites of its own texture\n";
  struct Row {
    const char* src;
    const char* value;
    std::string line;
    size_t descendants;  // the sprites with quads, after the row
  } rows[] = {
      {"batch.addChild(theirs); look()", "1", "SpriteBatchNode::addChild" + refused, 1},
      {"batch.addChild(label, 2); look()", "1", "SpriteBatchNode::addChild" + refused, 1},
      {"batch.addChild(new cc.Node(), 2, 7); look()", "1", "SpriteBatchNode::addChild" + refused, 1},
      {"batch.addChild(label, 2, 'title'); look() + ' ' + label.getName()", "1 ",
       "SpriteBatchNode::addChild" + refused, 1},
      {"var holder = mine(); holder.addChild(cc.Sprite.createWithTexture(tex2)); batch.addChild(holder); look()",
       "1", "SpriteBatchNode::addChild" + refused, 1},
      {"batch.appendChild(theirs); theirs.getBatchNode()", "null", "SpriteBatchNode::appendChild" + refused, 1},
      {"batch.insertQuadFromSprite(theirs, 0); theirs.getBatchNode()", "null",
       "SpriteBatchNode::insertQuadFromSprite" + refused, 1},
      {"batch.addSpriteWithoutQuad(theirs, 0, 0); look()", "1", "SpriteBatchNode::addSpriteWithoutQuad" + refused, 1},
      {"theirs.setBatchNode(batch); theirs.getBatchNode()", "null", "Sprite::setBatchNode" + refused, 1},
      {"batch.reorderChild(label, 3); look()", "1", "", 1},
      // A sprite in it keeps the batch node's texture, and its children fit too.
      {"inside.setTexture(tex2); inside.getTexture() === tex", "true", "Sprite::setTexture" + refused, 1},
      {"inside.setTexture(root + 'img.png'); inside.getTexture() === tex", "true", "Sprite::setTexture" + refused, 1},
      {"inside.setSpriteFrame(cc.SpriteFrame.createWithTexture(tex2, {x: 0, y: 0, width: 1, height: 1}));"
       " inside.getTexture() === tex",
       "true", "Sprite::setSpriteFrame" + refused, 1},
      {"inside.initWithTexture(tex2)", "false", "Sprite::initWithTexture" + refused, 1},
      {"inside.addChild(label); inside.getChildrenCount()", "0", "Sprite::addChild" + refused, 1},
      {"inside.addChild(theirs, 1, 'name'); theirs.getName()", "", "Sprite::addChild" + refused, 1},
      {"batch.setTexture(tex2); batch.getTexture() === tex", "true", "SpriteBatchNode::setTexture" + refused, 1},
      {"batch.initWithTexture(tex2)", "false", "SpriteBatchNode::initWithTexture" + refused, 1},
      // What fits comes in, below a sprite in it too, and leaves with it.
      {"var kid = mine(); inside.addChild(kid); kid.getBatchNode() === batch", "true", "", 2},
      {"inside.removeChild(kid); kid.getBatchNode()", "null", "", 1},
      {"inside.addChild(mine(), 1, 'a'); inside.addChild(mine()); inside.getChildrenCount()", "2", "", 3},
      {"inside.removeAllChildren(); inside.getChildrenCount()", "0", "", 1},
      {"inside.initWithTexture(tex) + ' ' + (inside.getBatchNode() === batch)", "true true", "", 1},
      {"inside.setSpriteFrame(cc.SpriteFrame.createWithTexture(tex, {x: 0, y: 0, width: 1, height: 1}));"
       " batch.addChild(mine(), 1, 'x'); look()",
       "2", "", 2},
      // A label draws its text, not its children: it keeps any node.
      {"label.addChild(mine()); label.addChild(new cc.Node()); label.addChild(theirs); label.getChildrenCount()",
       "3", "", 2},
      {"label.removeAllChildren(); look()", "2", "", 2},
  };
  auto* batch = nativeOf<SpriteBatchNode>("batch");
  for (const Row& r : rows) {
    auto [value, line] = runAndLog(r.src);
    EXPECT_EQ(value, r.value) << r.src;
    EXPECT_EQ(line, r.line) << r.src;
    EXPECT_EQ(batch->getDescendants().size(), r.descendants) << r.src;
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), static_cast<ssize_t>(r.descendants)) << r.src;
  }
  // Once it holds none, it may draw from another texture.
  expectCases({{"batch.removeAllChildren(); batch.setTexture(tex2); batch.addChild(theirs); look()", "1"}});
}

// A sprite of the batch node's texture with what it cannot draw below it is
// refused by every way in alike, with the way's one line: the sprite stays
// out, with no batch node and no parent, and the batch keeps what it drew.
TEST_F(BatchNodes, EveryWayInRefusesASpriteWithWhatItCannotDrawBelowIt) {
  evalText("var mine = function () { return cc.Sprite.createWithTexture(tex); };"
           "var inside = mine(); batch.addChild(inside);"
           "var below = mine(); inside.addChild(below);"
           "var held = function () {"
           "  var s = mine(); s.addChild(cc.Label.createWithSystemFont('a', 'Arial', 10)); return s; };"
           "var out = function (s) { return (s.getBatchNode() === null) + ' ' + (s.getParent() === null); };");
  const std::string refused = ": refused, a batch node holds only sprites of its own texture\n";
  struct Row {
    const char* way;
    std::string line;
  } rows[] = {
      {"batch.addChild(s)", "SpriteBatchNode::addChild" + refused},
      {"batch.addChild(s, 1, 'n')", "SpriteBatchNode::addChild" + refused},
      {"batch.appendChild(s)", "SpriteBatchNode::appendChild" + refused},
      {"batch.insertQuadFromSprite(s, 0)", "SpriteBatchNode::insertQuadFromSprite" + refused},
      {"batch.addSpriteWithoutQuad(s, 0, 0)", "SpriteBatchNode::addSpriteWithoutQuad" + refused},
      {"s.setBatchNode(batch)", "Sprite::setBatchNode" + refused},
      {"inside.addChild(s)", "Sprite::addChild" + refused},
      {"below.addChild(s, 1, 'n')", "Sprite::addChild" + refused},
  };
  auto* batch = nativeOf<SpriteBatchNode>("batch");
  for (const Row& r : rows) {
    const std::string src = std::string("var s = held(); ") + r.way + "; out(s)";
    auto [value, line] = runAndLog(src.c_str());
    EXPECT_EQ(value, "true true") << r.way;
    EXPECT_EQ(line, r.line) << r.way;
    EXPECT_EQ(batch->getDescendants().size(), 2u) << r.way;
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2) << r.way;
  }
  // A node below a sprite the batch draws, added later, is refused the same way.
  auto [count, line] = runAndLog("below.addChild(new cc.Node()); below.getChildrenCount()");
  EXPECT_EQ(count, "0");
  EXPECT_EQ(line, "Sprite::addChild" + refused);
}

namespace {

// A sprite whose enter callback puts what a batch node cannot draw below it.
class GrowsALabelOnEnter : public Sprite {
 public:
  void onEnter() override {
    Sprite::onEnter();
    if (Label* label = Label::createWithSystemFont("a", "Arial", 10)) Node::addChild(label, 0, 0);
  }
};

}  // namespace

// Judged again after the enter callbacks ran: what one of them put below the
// sprite would otherwise come in with it.
TEST(BatchNodeEngine, WhatAnEnterCallbackPutsBelowIsJudgedToo) {
  auto* texture = new Texture2D();
  auto* batch = SpriteBatchNode::createWithTexture(texture);
  auto* scene = Scene::create();
  scene->addChild(batch);
  scene->onEnter();  // running, so children added from now on enter
  for (bool belowASprite : {false, true}) {
    auto* sprite = new GrowsALabelOnEnter();
    sprite->initWithTexture(texture);
    Sprite* parent = nullptr;
    if (belowASprite) {
      parent = Sprite::createWithTexture(texture);
      batch->addChild(parent);
      parent->addChild(sprite);
    } else {
      batch->addChild(sprite);
    }
    EXPECT_EQ(sprite->getParent(), nullptr) << belowASprite;
    EXPECT_EQ(sprite->getBatchNode(), nullptr) << belowASprite;
    EXPECT_EQ(batch->getDescendants().size(), belowASprite ? 1u : 0u);
    if (parent) batch->removeChild(parent, true);
    sprite->release();
  }
  scene->onExit();
  texture->release();
}

// The batch node retains its descendants: a sprite appended without being a
// child outlives its last script reference, and a destroyed batch node leaves
// its sprites without one.
TEST(BatchNodeEngine, DescendantsAreHeldAndOutliveNothing) {
  auto* texture = new Texture2D();
  auto* batch = new SpriteBatchNode();
  ASSERT_TRUE(batch->initWithTexture(texture, 1));
  auto* sprite = new Sprite();
  sprite->initWithTexture(texture);
  batch->appendChild(sprite);
  batch->appendChild(sprite);
  EXPECT_EQ(batch->getDescendants().size(), 1u);
  EXPECT_EQ(sprite->getReferenceCount(), 2u);
  EXPECT_GE(batch->getTextureAtlas()->getCapacity(), 1);
  batch->release();
  EXPECT_EQ(sprite->getBatchNode(), nullptr);
  EXPECT_EQ(sprite->getReferenceCount(), 1u);
  sprite->release();
  texture->release();
}

}  // namespace
