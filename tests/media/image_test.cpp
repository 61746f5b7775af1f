// cc.Image and the stand-in's PNG decoder and writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "Director.h"
#include "Image.h"
#include "Scheduler.h"
#include "nodes/RenderTexture.h"
#include "auto/core/register_all.h"
#include "kit/shapes.h"
#include "media/png_fixtures.h"
#include "support/game_run.h"
#include "support/js_fixture.h"

using namespace cocos2d;
using pngtest::Spec;
namespace fs = std::filesystem;

namespace {

// ---- decoding and saving, engine level -------------------------------------------

// What the decoder must give for a spec: 8-bit samples (16-bit fixtures use
// values whose two bytes are equal, so every rounding agrees), grey spread
// to RGB, palettes looked up, transparency as alpha.
std::vector<unsigned char> expectedPixels(const Spec& s, bool* alpha) {
  *alpha = s.colorType == PNG_COLOR_TYPE_GRAY_ALPHA || s.colorType == PNG_COLOR_TYPE_RGB_ALPHA ||
           !s.paletteAlpha.empty() || s.greyKey >= 0;
  // Turns a sample of the file's bit depth into the 8-bit value the decoder should give.
  auto to8 = [&](unsigned v) -> unsigned char {
    if (s.bitDepth == 16) return static_cast<unsigned char>(v >> 8);
    // Stretches the sample over 0 to 255. At depth 2 the largest value is 3, so 1 becomes 255 / 3
    // = 85; at depth 4, 5 becomes 5 × 255 / 15 = 85. The division is exact for depths 1, 2, 4 and
    // 8.
    return static_cast<unsigned char>(v * 255 / ((1u << s.bitDepth) - 1));
  };
  const int channels = pngtest::channelsOf(s.colorType);
  std::vector<unsigned char> out;
  // One round per pixel. The sample list must hold whole pixels, as the body reads up to
  // `channels` values from `p`.
  for (size_t i = 0; i < s.samples.size(); i += channels) {
    const unsigned* p = &s.samples[i];
    switch (s.colorType) {
      case PNG_COLOR_TYPE_GRAY:
        out.insert(out.end(), 3, to8(p[0]));
        // The key is compared with the sample as stored, before scaling, because it is given in
        // the file's own units. A match makes the pixel fully transparent, anything else is
        // opaque.
        if (*alpha) out.push_back(static_cast<int>(p[0]) == s.greyKey ? 0 : 255);
        break;
      case PNG_COLOR_TYPE_GRAY_ALPHA:
        out.insert(out.end(), 3, to8(p[0]));
        out.push_back(to8(p[1]));
        break;
      case PNG_COLOR_TYPE_PALETTE: {
        // For a palette the sample is an index, so it is looked up and not scaled.
        const png_color& c = s.palette[p[0]];
        out.insert(out.end(), {c.red, c.green, c.blue});
        // The alpha list may be shorter than the palette, and entries beyond its end are opaque.
        // With {0, 128}, index 1 gives 128 and index 3 gives 255.
        if (*alpha) out.push_back(p[0] < s.paletteAlpha.size() ? s.paletteAlpha[p[0]] : 255);
        break;
      }
      default:
        // RGB and RGBA are already in output order; for RGBA the fourth sample is the alpha.
        for (int k = 0; k < channels; ++k) out.push_back(to8(p[k]));
    }
  }
  return out;
}

// Repeatable sample data: entry i is i × step, wrapped at mod. With step 17 and mod 256, entry 16
// is 272 - 256 = 16.
std::vector<unsigned> ramp(size_t n, unsigned step, unsigned mod) {
  std::vector<unsigned> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = (i * step) % mod;
  return v;
}
// 16-bit samples whose two bytes are equal.
std::vector<unsigned> ramp16(size_t n) {
  std::vector<unsigned> v = ramp(n, 37, 256);
  // Multiplying by 257 puts the same byte in both halves: 37, or 0x25, becomes 9509, or 0x2525.
  // The largest input, 255, gives 65535 and still fits 16 bits.
  for (unsigned& x : v) x *= 257;
  return v;
}

// Four entries, as many as a 2-bit index can address.
const std::vector<png_color> kPalette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};

// The name labels a failure in the test output; the spec is both encoded into a file and turned
// into the expected pixels.
struct DecodeCase {
  const char* name;
  Spec spec;
};

std::vector<DecodeCase> decodeCases() {
  using pngtest::spec;
  const int G = PNG_COLOR_TYPE_GRAY, GA = PNG_COLOR_TYPE_GRAY_ALPHA, RGB = PNG_COLOR_TYPE_RGB,
            RGBA = PNG_COLOR_TYPE_RGB_ALPHA, P = PNG_COLOR_TYPE_PALETTE;
  Spec keyed = spec(G, 8, 3, 2, {10, 20, 30, 20, 40, 50});
  // The value 20 occurs twice in the samples, so the second and fourth pixels must come out
  // transparent and the other four opaque.
  keyed.greyKey = 20;
  Spec palette = spec(P, 8, 3, 2, {0, 1, 2, 3, 2, 1});
  palette.palette = kPalette;
  Spec paletteAlpha = spec(P, 2, 3, 2, {0, 1, 2, 3, 0, 1});
  paletteAlpha.palette = kPalette;
  // Covers two of the four colours, so that the opaque default for the rest is tested too.
  paletteAlpha.paletteAlpha = {0, 128};
  // Interlacing changes the order in the file, not the pixels. At 9 × 7 each of the seven Adam7
  // passes holds pixels, while a 3 × 2 image would leave some of them empty.
  Spec interlaced = spec(RGBA, 8, 9, 7, ramp(9 * 7 * 4, 7, 256));
  interlaced.interlaced = true;
  // Apart from the interlaced one, the images are 3 × 2. At depths 1, 2 and 4 a row then takes 3,
  // 6 or 12 bits, so it ends inside a byte and the decoder has to skip the padding before the next
  // row.
  return {
      {"grey 8", spec(G, 8, 3, 2, {0, 128, 255, 10, 20, 30})},
      {"grey 1", spec(G, 1, 3, 2, {0, 1, 1, 0, 1, 0})},
      {"grey 2", spec(G, 2, 3, 2, {0, 1, 2, 3, 0, 3})},
      {"grey 4", spec(G, 4, 3, 2, {0, 5, 15, 1, 2, 3})},
      {"grey 16", spec(G, 16, 3, 2, ramp16(6))},
      {"grey with a transparent key", keyed},
      {"grey-alpha 8", spec(GA, 8, 3, 2, ramp(12, 23, 256))},
      {"grey-alpha 16", spec(GA, 16, 3, 2, ramp16(12))},
      {"RGB 8", spec(RGB, 8, 3, 2, ramp(18, 17, 256))},
      {"RGB 16", spec(RGB, 16, 3, 2, ramp16(18))},
      {"RGBA 8", spec(RGBA, 8, 3, 2, ramp(24, 11, 256))},
      {"RGBA 16", spec(RGBA, 16, 3, 2, ramp16(24))},
      {"palette 8", palette},
      {"palette 2 with alpha", paletteAlpha},
      {"RGBA interlaced", interlaced},
  };
}

class ImageFiles : public ::testing::Test {
 protected:
  // A folder belonging to one test, as the framework builds a new fixture object for each.
  gametest::GameDir dir;
  std::string path(const char* name) const { return (dir.path() / name).string(); }

  // Takes the file as a string because that can hold zero bytes; the length is passed along, not
  // found from a terminator.
  static bool decode(Image* image, const std::string& bytes) {
    return image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<ssize_t>(bytes.size()));
  }
  // Copies the pixels, so a result kept by a test can be compared after the image has been given
  // other data.
  static std::vector<unsigned char> pixels(Image* image) {
    return std::vector<unsigned char>(image->getData(), image->getData() + image->getDataLen());
  }
};

// Takes each case through three steps: decode from memory, save with alpha and read back, save as
// RGB and read back. All three are compared with the same hand-made pixels, so an error shared by
// reader and writer can't cancel out.
TEST_F(ImageFiles, EveryColourTypeDecodesAndSavesBackUnchanged) {
  for (const DecodeCase& c : decodeCases()) {
    SCOPED_TRACE(c.name);
    std::string file = pngtest::encode(c.spec);
    ASSERT_FALSE(file.empty());
    bool alpha = false;
    std::vector<unsigned char> expected = expectedPixels(c.spec, &alpha);

    Image image;
    ASSERT_TRUE(decode(&image, file));
    EXPECT_EQ(image.getWidth(), c.spec.width);
    EXPECT_EQ(image.getHeight(), c.spec.height);
    EXPECT_EQ(image.hasAlpha(), alpha);
    // Only two layouts come out: grey and palette files are widened to 24 bits, or to 32 when
    // there is transparency.
    EXPECT_EQ(image.getBitPerPixel(), alpha ? 32 : 24);
    EXPECT_EQ(image.getRenderFormat(),
              alpha ? Texture2D::PixelFormat::RGBA8888 : Texture2D::PixelFormat::RGB888);
    EXPECT_EQ(image.getFileType(), Image::Format::PNG);
    // Rows are packed without padding: a 3 × 2 image takes 18 bytes as RGB and 24 with alpha.
    EXPECT_EQ(image.getDataLen(), c.spec.width * c.spec.height * (alpha ? 4 : 3));
    EXPECT_FALSE(image.isCompressed());
    EXPECT_FALSE(image.hasPremultipliedAlpha());
    EXPECT_EQ(pixels(&image), expected);

    // Saved with its alpha and read again: the same image.
    ASSERT_TRUE(image.saveToFile(path("back.png"), false));
    // A new object, so what is compared comes from the file and not from the image that was saved.
    // The file names are the same in each round, so saving also has to replace an existing file.
    Image again;
    ASSERT_TRUE(again.initWithImageFile(path("back.png")));
    EXPECT_EQ(again.getWidth(), c.spec.width);
    EXPECT_EQ(again.getHeight(), c.spec.height);
    EXPECT_EQ(again.hasAlpha(), alpha);
    EXPECT_EQ(pixels(&again), expected);
    EXPECT_EQ(again.getFilePath(), path("back.png"));

    // To RGB: the colours stay, the alpha goes.
    ASSERT_TRUE(image.saveToFile(path("rgb.png")));
    Image rgb;
    ASSERT_TRUE(rgb.initWithImageFile(path("rgb.png")));
    EXPECT_FALSE(rgb.hasAlpha());
    std::vector<unsigned char> colours;
    // Steps over whole pixels and copies the first three bytes. The alpha is dropped, not blended,
    // so even a fully transparent pixel keeps its colour.
    for (size_t i = 0; i < expected.size(); i += alpha ? 4 : 3) {
      colours.insert(colours.end(), expected.begin() + i, expected.begin() + i + 3);
    }
    EXPECT_EQ(pixels(&rgb), colours);
  }
}

// Any failure leaves the image it had.
TEST_F(ImageFiles, DamagedTruncatedOrForeignDataFailsAndKeepsTheImage) {
  // The image to keep and the one that fails differ in width, height, alpha and data, so taking
  // over even one of them would show.
  Spec small = pngtest::spec(PNG_COLOR_TYPE_RGBA, 8, 3, 2, ramp(24, 11, 256));
  Spec other = pngtest::spec(PNG_COLOR_TYPE_RGB, 8, 5, 4, ramp(60, 3, 256));
  const std::string kept = pngtest::encode(small);
  const std::string file = pngtest::encode(other);
  Image image;
  ASSERT_TRUE(decode(&image, kept));
  const std::vector<unsigned char> before = pixels(&image);
  // Compares size and alpha as well as bytes, always with the current state, since it captures by
  // reference.
  auto unchanged = [&] {
    return image.getWidth() == 3 && image.getHeight() == 2 && image.hasAlpha() &&
           pixels(&image) == before;
  };

  // Every proper prefix of a good file.
  for (size_t n = 0; n < file.size(); ++n) {
    EXPECT_FALSE(decode(&image, file.substr(0, n))) << n << " bytes";
    // Stops at the first change, because after that the longer prefixes would be tested against
    // the wrong image.
    ASSERT_TRUE(unchanged()) << n << " bytes";
  }
  std::string damaged = file;
  // The exclusive-or with a non-zero value is sure to change the byte, while the file's length and
  // structure stay as they were.
  damaged[pngtest::idatData(file) + 2] ^= 0x5a;  // the chunk's checksum no longer matches
  struct Bad {
    const char* name;
    std::string bytes;
  };
  // The size rows alter just the claimed size, and each aims at its own check: one side over the
  // limit with the other at 1, both sides at the limit but too many pixels together, and 4000 ×
  // 4000, which claims 16,000,000 pixels for data that holds 20. The JPEG signature needs its
  // explicit length of 4, and the rest of that row is still PNG.
  const Bad bad[] = {
      {"damaged image data", damaged},
      {"JPEG signature", std::string("\xFF\xD8\xFF\xE0", 4) + file.substr(4)},
      {"plain text", "not an image at all"},
      {"wider than the side limit", pngtest::withClaimedSize(file, Image::kMaxSide + 1, 1)},
      {"taller than the side limit", pngtest::withClaimedSize(file, 1, Image::kMaxSide + 1)},
      {"more pixels than the limit", pngtest::withClaimedSize(file, Image::kMaxSide, Image::kMaxSide)},
      {"far more pixels than the data holds", pngtest::withClaimedSize(file, 4000, 4000)},
      {"zero width", pngtest::withClaimedSize(file, 0, 4)},
  };
  for (const Bad& b : bad) {
    EXPECT_FALSE(decode(&image, b.bytes)) << b.name;
    EXPECT_TRUE(unchanged()) << b.name;
  }
  // A null pointer is refused even though the length claims 10 bytes.
  EXPECT_FALSE(image.initWithImageData(nullptr, 10));
  EXPECT_FALSE(image.initWithImageFile(path("missing.png")));
  // A file that exists but has no bytes, as opposed to the missing one above.
  dir.write("empty.png", "");
  EXPECT_FALSE(image.initWithImageFile(path("empty.png")));
  EXPECT_TRUE(unchanged());
  // The kept image came from memory and so has no path; the failed loads must not have left theirs
  // behind.
  EXPECT_EQ(image.getFilePath(), "");
}

TEST_F(ImageFiles, SaveToFileWritesPngByExtensionToThePathAsGiven) {
  Image empty;
  EXPECT_FALSE(empty.saveToFile(path("empty.png"))) << "nothing to save";
  EXPECT_FALSE(fs::exists(path("empty.png")));

  Image image;
  ASSERT_TRUE(decode(&image, pngtest::encode(pngtest::spec(PNG_COLOR_TYPE_RGB, 8, 2, 2, ramp(12, 5, 256)))));
  // The extension is matched without regard to case.
  EXPECT_TRUE(image.saveToFile(path("UPPER.PNG")));
  // Only the end of the name counts: .png in a folder name or before another extension is not
  // enough.
  for (const char* name : {"photo.jpg", "noextension", "dot.png/inside", "archive.png.zip"}) {
    EXPECT_FALSE(image.saveToFile(path(name))) << name;
    EXPECT_FALSE(fs::exists(path(name))) << name;
  }
  // Shell and pattern characters are only characters.
  const std::string odd = path("a $(touch pwned); `x` & \"q\" *.png");
  // The name ends in .png, so it passes the extension check, and the file must then appear under
  // exactly these characters.
  EXPECT_TRUE(image.saveToFile(odd));
  EXPECT_TRUE(fs::exists(odd));
  EXPECT_FALSE(fs::exists(path("pwned")));
  // Saving does not create folders.
  EXPECT_FALSE(image.saveToFile(path("no-such-folder/x.png")));
}

// Every save that fails answers false with one line naming the file and
// why: a format or name it does not write, a name that leaves the writable
// path, nothing to save, or the writer's own failure (its line, not a
// second one). No file is left and no callback runs.
TEST_F(ImageFiles, EveryFailedSaveSaysWhichFileAndWhyOnce) {
  FileUtils* files = FileUtils::getInstance();
  // The file utilities are shared by the process, so the old writable path is kept and put back at
  // the end.
  const std::string writable = files->getWritablePath();
  files->setWritablePath(dir.path().string() + "/");
  // A folder whose name ends in .png passes the name check, so the failure has to come from the
  // writer.
  fs::create_directory(dir.path() / "folder.png");
  const std::string root = dir.path().string() + "/";
  bool calledBack = false;
  const RenderTexture::SaveCallback callback = [&](RenderTexture*, const std::string&) { calledBack = true; };
  RenderTexture* texture = RenderTexture::create(2, 2);
  texture->retain();
  // Made without a size, so it holds no texture. The test owns this reference and releases it at
  // the end.
  RenderTexture* sizeless = new RenderTexture();
  // Inside this test the name hides the fixture's pixels() helper.
  Image pixels;
  const unsigned char pixel[] = {1, 2, 3, 255};
  // One RGBA pixel of 4 bytes, enough for a valid image, so the rows that use it fail for the name
  // or the folder and not for lack of data.
  ASSERT_TRUE(pixels.initWithRawData(pixel, 4, 1, 1, 8));
  Image empty;

  const std::string rt = "RenderTexture::saveToFile: cannot save ";
  const std::string img = "Image::saveToFile: cannot save ";
  const std::string jpeg = ": only PNG is written, not JPEG\n";
  const std::string notPng = ": the name does not end in .png\n";
  // Takes the format as an int so that values with no enumerator, such as 42 and -1, can be tried.
  // The returned lambda copies what it uses, because the parameters are gone by the time it runs.
  const auto asFormat = [&](const char* name, int format) {
    return [=] { return texture->saveToFile(name, static_cast<Image::Format>(format), true, callback); };
  };
  // Lets the format follow from the name; the string is copied into the lambda for the same
  // reason.
  const auto byName = [&](const std::string& name) {
    return [=] { return texture->saveToFile(name, true, callback); };
  };
  // Each expected line is prefix, path and reason. A JPEG name is refused even when format 1, PNG,
  // is asked for, and format 0 even with a .png name. A climbing name is shown as given, without
  // the root. Control characters are written as escapes, so a newline in a name can't split the
  // message in two.
  const struct {
    std::function<bool()> save;
    std::string line;
  } cases[] = {
      {byName("shot.jpg"), rt + root + "shot.jpg" + jpeg},
      {byName("shot.JPEG"), rt + root + "shot.JPEG" + jpeg},
      {asFormat("shot.png", 0), rt + root + "shot.png" + jpeg},
      {asFormat("shot.jpg", 1), rt + root + "shot.jpg" + jpeg},
      {asFormat("shot.png", 2), rt + root + "shot.png: only PNG is written, not format 2\n"},
      {asFormat("shot.png", 42), rt + root + "shot.png: only PNG is written, not format 42\n"},
      {asFormat("shot.png", -1), rt + root + "shot.png: only PNG is written, not format -1\n"},
      {byName("shot.bmp"), rt + root + "shot.bmp" + notPng},
      {byName(""), rt + root + notPng},
      {byName(root + "abs.png"),
       rt + root + "abs.png: the name is absolute; saves go under the writable path\n"},
      {byName("sub/../../up.png"),
       rt + "sub/../../up.png: the name climbs out of the writable path with \"..\"\n"},
      {byName("line\nbreak.png\x01"), rt + root + "line\\nbreak.png\\u0001" + notPng},
      {byName("missing/shot.png"), rt + root + "missing/shot.png: No such file or directory\n"},
      {byName("folder.png"), rt + root + "folder.png: Is a directory\n"},
      {[&] { return sizeless->saveToFile("shot.png", true, callback); },
       rt + root + "shot.png: it holds no texture: it was never given a size\n"},
      {[&] { return pixels.saveToFile(root + "photo.jpeg"); }, img + root + "photo.jpeg" + jpeg},
      {[&] { return pixels.saveToFile(root + "noextension"); }, img + root + "noextension" + notPng},
      {[&] { return pixels.saveToFile(root + "missing/a.png"); },
       img + root + "missing/a.png: No such file or directory\n"},
      {[&] { return pixels.saveToFile(root + "folder.png"); }, img + root + "folder.png: Is a directory\n"},
      {[&] { return empty.saveToFile(root + "empty.png"); }, img + root + "empty.png: the image holds no pixels\n"},
  };
  for (const auto& c : cases) {
    // The whole output of the call is compared, so a missing line, a second line or extra text all
    // fail.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(c.save()) << c.line;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
  }
  // Gives anything queued on the scheduler a chance to run before the flag is read.
  Director::getInstance()->getScheduler()->update(0.0f);
  EXPECT_FALSE(calledBack);
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) left.push_back(entry.path().filename());
  // The folder made at the start must be all that is left: no partial file and no created
  // subfolder.
  EXPECT_EQ(left, std::vector<std::string>{"folder.png"});
  // The climbing name resolves to the parent of the test folder, which the listing above doesn't
  // cover.
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "up.png"));

  // Both objects are released by hand: this one came from new, the other was retained after
  // create.
  sizeless->release();
  texture->release();
  files->setWritablePath(writable);
}

TEST(ImageRaw, RawPixelsAreCopiedWhenTheyFit) {
  // Two RGBA pixels: a 2 × 1 image needs 2 × 1 × 4 = 8 bytes, so 7 is one too few.
  const std::vector<unsigned char> rgba = {1, 2, 3, 4, 5, 6, 7, 8};
  Image image;
  EXPECT_FALSE(image.initWithRawData(rgba.data(), 8, 2, 1, 16)) << "8 bits per component only";
  EXPECT_FALSE(image.initWithRawData(rgba.data(), 7, 2, 1, 8)) << "too little data";
  EXPECT_FALSE(image.initWithRawData(rgba.data(), 8, -2, 1, 8));
  EXPECT_FALSE(image.initWithRawData(rgba.data(), 8, Image::kMaxSide + 1, 1, 8));
  // None of the refused calls may leave a buffer behind, not even a partly filled one.
  EXPECT_EQ(image.getData(), nullptr);
  ASSERT_TRUE(image.initWithRawData(rgba.data(), 8, 2, 1, 8, true));
  EXPECT_EQ(image.getFileType(), Image::Format::RAW_DATA);
  EXPECT_TRUE(image.hasPremultipliedAlpha());
  EXPECT_EQ(std::vector<unsigned char>(image.getData(), image.getData() + 8), rgba);
}

// ---- cc.Image ---------------------------------------------------------------------

class ScriptImage : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  // Writes a 3 × 2 RGBA file for the tests that load. `root` ends in a slash, so rows append a
  // bare file name, and `img` starts without pixels. The folder is placed inside a single-quoted
  // script string, so its path must hold no quote or backslash.
  void SetUp() override {
    HostTest::SetUp();
    dir.write("a.png", pngtest::encode(pngtest::spec(PNG_COLOR_TYPE_RGBA, 8, 3, 2, ramp(24, 11, 256))));
    JS::RootedValue ignored(cx());
    eval(("var root = '" + dir.path().string() + "/'; var img = new cc.Image();").c_str(), &ignored);
  }
  // The flag belongs to the class and not to an image, so a value set by one test would carry over
  // to the next.
  void TearDown() override { Image::setPVRImagesHavePremultipliedAlpha(false); }

  gametest::GameDir dir;
};

TEST_F(ScriptImage, TableShapeCountsAndMessages) {
  EXPECT_EQ((jsb::tableFor<Image, false>().size()), 15u);
  EXPECT_EQ((jsb::tableFor<Image, true>().size()), 1u);
  // An image with nothing loaded still answers its getters, and saving it gives false where a
  // wrong argument would throw. The `length` of a method is its smallest argument count, 5 and 1
  // here.
  expectCases({
      {"img instanceof cc.Image && img.getWidth() === 0 && img.getFileType()", "10"},
      {"img.getRenderFormat() + ' ' + img.getBitPerPixel() + ' ' + img.getDataLen()", "-1 0 0"},
      {"cc.Image.prototype.initWithRawData.length + ' ' + cc.Image.prototype.saveToFile.length", "5 1"},
      {"img.getData()", "null"},
      {"img.getMipmaps()", "null"},
      {"img.getData(1)", "js_cocos2dx_Image_getData : wrong number of arguments: 1, was expecting 0"},
      {"cc.Image.prototype.getWidth.call({})", "js_cocos2dx_Image_getWidth : Invalid Native Object"},
      {"img.initWithImageFile()", "js_cocos2dx_Image_initWithImageFile : wrong number of arguments: 0, was expecting 1"},
      {"img.initWithImageFile(null)", "js_cocos2dx_Image_initWithImageFile : Error processing arguments"},
      {"img.initWithImageFile(root + 'missing.png')", "false"},
      {"img.saveToFile()", "js_cocos2dx_Image_saveToFile : wrong number of arguments: 0, was expecting 1"},
      {"img.saveToFile('a.png', true, 1)", "js_cocos2dx_Image_saveToFile : wrong number of arguments: 3, was expecting 1"},
      {"img.saveToFile(root + 'nothing.png')", "false"},
      {"cc.Image.setPVRImagesHavePremultipliedAlpha()",
       "js_cocos2dx_Image_setPVRImagesHavePremultipliedAlpha : wrong number of arguments"},
      {"typeof img.setPVRImagesHavePremultipliedAlpha", "undefined"},
  });
  // An empty object is truthy in JavaScript, so the flag ends up on.
  expectCases({{"cc.Image.setPVRImagesHavePremultipliedAlpha({})", "undefined"}});
  EXPECT_TRUE(Image::getPVRImagesHavePremultipliedAlpha());
}

TEST_F(ScriptImage, ConstructorPassesEveryArgumentToCtor) {
  // The hook is put on the prototype and removed straight after the construction, so other images
  // are not affected. i2.isCompressed() answers false and does not throw, which shows that the
  // native image exists although _ctor was replaced.
  expectCases({
      {"var got; cc.Image.prototype._ctor = function () { got = [].slice.call(arguments); };"
       "var i2 = new cc.Image(1, 'two', null); delete cc.Image.prototype._ctor;"
       "JSON.stringify(got) + ' ' + (i2 instanceof cc.Image) + ' ' + i2.isCompressed()",
       "[1,\"two\",null] true false"},
  });
}

TEST_F(ScriptImage, LoadsReadsAndSaves) {
  // The data length is 3 × 2 × 4 = 24. getData and getMipmaps give null even with an image loaded,
  // so a script can't tell from them whether there are pixels. The 0 passed to saveToFile converts
  // to false and keeps the alpha.
  expectCases({
      {"img.initWithImageFile(root + 'a.png')", "true"},
      {"[img.getWidth(), img.getHeight(), img.getBitPerPixel(), img.getDataLen(), img.hasAlpha(),"
       " img.hasPremultipliedAlpha(), img.getFileType(), img.getRenderFormat(),"
       " img.getNumberOfMipmaps(), img.isCompressed()].join()",
       "3,2,32,24,true,false,1,2,0,false"},
      {"img.getData() === null && img.getMipmaps() === null", "true"},
      // the to-RGB flag defaults to true
      {"img.saveToFile(root + 'rgb.png')", "true"},
      {"img.saveToFile(root + 'rgba.png', 0)", "true"},
      {"img.saveToFile(root + 'a.jpg', false)", "false"},
  });
  // Both files are read back natively, as the script's true says only that the save went through.
  Image rgb, rgba;
  ASSERT_TRUE(rgb.initWithImageFile((dir.path() / "rgb.png").string()));
  ASSERT_TRUE(rgba.initWithImageFile((dir.path() / "rgba.png").string()));
  EXPECT_FALSE(rgb.hasAlpha());
  EXPECT_TRUE(rgba.hasAlpha());
}

// The raw data has no script form: the other arguments are converted (a
// throwing valueOf is seen), the engine is never called, the image stays.
TEST_F(ScriptImage, InitWithRawDataAlwaysFails) {
  // The count is checked first: 4 and 7 arguments are refused, 5 and 6 get as far as conversion.
  // In the valueOf row the first function counts and the second throws, and its own error comes
  // out in place of the binding's message. `seen` outlives the throw, so the last row can read 1
  // along with the unchanged 3 × 2 image.
  expectCases({
      {"img.initWithImageFile(root + 'a.png')", "true"},
      {"img.initWithRawData(1, 2, 3, 4, 5)", "js_cocos2dx_Image_initWithRawData : Error processing arguments"},
      {"img.initWithRawData([1, 2, 3, 4], 4, 1, 1, 8, true)",
       "js_cocos2dx_Image_initWithRawData : Error processing arguments"},
      {"img.initWithRawData(1, 2, 3, 4)", "js_cocos2dx_Image_initWithRawData : wrong number of arguments: 4, was expecting 5"},
      {"img.initWithRawData(1, 2, 3, 4, 5, 6, 7)",
       "js_cocos2dx_Image_initWithRawData : wrong number of arguments: 7, was expecting 5"},
      {"var seen = 0; img.initWithRawData(0, {valueOf: function () { seen++; return 4; }}, 1,"
       " {valueOf: function () { throw new Error('from valueOf'); }}, 8)",
       "from valueOf"},
      {"seen + ' ' + img.getWidth() + 'x' + img.getHeight() + ' ' + img.getFileType()", "1 3x2 1"},
  });
}

}  // namespace
