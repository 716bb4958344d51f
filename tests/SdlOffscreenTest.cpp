/*
 * Draws command lists into software surfaces and checks the pixels that come out. The fixture
 * tests save a frame as a PNG in a folder of their own, load it again as an Image and probe single
 * pixels or count ink. The canvas tests draw straight into a surface in memory, which also gives
 * them the canvas's counters for rasterising, composing and opening fonts. Blended or turned
 * colours are compared with a tolerance, repeated output exactly. Expected positions rely on a 480
 * x 800 view in which one list unit is one pixel.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/backend/sdl/Canvas.h"
#include "engine/backend/sdl/SdlPlatform.h"

namespace engine {
namespace {

// LEMONADE_TEST_DATA has to be a string macro set by the build. Pictures such as "quads" are
// looked up by name by the renderers given this folder.
const std::string kAssets = std::string(LEMONADE_TEST_DATA) + "/sdl";
// Comes out as 16, 32, 48. The three channels differ, so swapping two of them shows up in a
// comparison.
const Color kBackground = Color::Hex("#102030");

struct Rgba {
  int r, g, b, a;
  // Compares alpha as well, which Near leaves out.
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}
// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128. Channels are expected in 0 to 1, as
// nothing is clamped.
Rgba Of(const Color& c) {
  auto b = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
// The tolerance holds per channel and includes its limit: 16 against 19 passes by default, 16
// against 20 does not. Alpha is not looked at, so a test that cares about it has to compare with
// ==.
bool Near(const Rgba& a, const Rgba& b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A PNG read back as ARGB pixels.
class Image {
 public:
  // A file that fails to load or convert leaves surface_ null. The size and pixel readers
  // dereference it, so ok() comes first.
  explicit Image(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    // One fixed 32-bit layout, whatever the PNG held, is what lets At pick channels by shifting.
    // The loaded surface is released whether or not the conversion worked.
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  ~Image() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  // A copy would free the same surface a second time.
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int w() const { return surface_->w; }
  int h() const { return surface_->h; }
  Rgba At(int x, int y) const {
    // The pitch is in bytes and may include padding, so a quarter of it, not the width, is the
    // step from row to row. The caller keeps x and y inside the image.
    Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255),
            static_cast<int>(p >> 24)};
  }
  // Pixels in [x0, x1) x [y0, y1) that differ from the background.
  int Ink(int x0, int y0, int x1, int y1, Rgba bg) const {
    // The area is clamped to the image, and an empty one gives 0. The tolerance of 8 keeps the
    // faintest edge pixels from counting as ink.
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(h(), y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(w(), x1); ++x) n += Near(At(x, y), bg, 8) ? 0 : 1;
    }
    return n;
  }
  // Mean x of the ink, -1 without any.
  double InkCentreX(Rgba bg) const {
    // Each inked pixel weighs the same however strong its colour: one at x = 10 and one at x = 20
    // give 15.
    double sum = 0;
    int n = 0;
    for (int y = 0; y < h(); ++y) {
      for (int x = 0; x < w(); ++x) {
        if (!Near(At(x, y), bg, 8)) {
          sum += x;
          ++n;
        }
      }
    }
    return n ? sum / n : -1.0;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Binary mode keeps the bytes as they are. A file that can't be opened reads as an empty string,
// so comparing two files needs a check that one of them has content.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// gtest builds a new fixture for each test, so the renderer's caches start empty every time and
// are shared only by the renders within one test.
class SdlOffscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run in parallel processes out of each
    // other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("lemonade_sdl_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  // Also runs after a fatal assertion in the test body.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Renders the commands on the test background and reads the PNG back.
  std::unique_ptr<Image> Render(std::vector<DrawCommand> commands, const std::string& name = "frame.png") {
    DrawList list;
    list.background = kBackground;
    list.commands = std::move(commands);
    EXPECT_TRUE(renderer_.SavePng(list, Path(name)));
    auto img = std::make_unique<Image>(Path(name));
    EXPECT_TRUE(img->ok());
    return img;
  }

  // Radius, outline and band stay at their defaults for the test to set.
  static DrawCommand Box(Rect r, const char* colour) {
    DrawCommand c;
    c.kind = DrawKind::Shape;
    c.shape = Shape::RoundRect;
    c.rect = r;
    c.color = Color::Hex(colour);
    return c;
  }
  // The white default tint leaves the picture's own colours unchanged.
  static DrawCommand Picture(const char* name, Rect r, Color tint = Color::White()) {
    DrawCommand c;
    c.kind = DrawKind::Picture;
    c.picture = name;
    c.rect = r;
    c.color = tint;
    return c;
  }
  // Alignment, wrapping and shrinking stay at their defaults. White is the base colour, which a
  // colour tag in the text overrides for its part.
  static DrawCommand Label(const std::string& text, Rect r, float size = 24.0f) {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.text = text;
    c.rect = r;
    c.fontSize = size;
    c.font = FontKind::Bold;
    c.color = Color::White();
    return c;
  }

  std::filesystem::path dir_;
  // Kept for the whole test, so a second render meets what the first one cached, including which
  // pictures were missing.
  SdlOffscreenRenderer renderer_{kAssets};
};

TEST_F(SdlOffscreen, WritesAFullViewPng) {
  auto img = Render({});
  ASSERT_TRUE(img->ok());
  EXPECT_EQ(img->w(), 480);
  EXPECT_EQ(img->h(), 800);
  // Compared exactly: the bare background is not blended with anything, so no rounding is allowed
  // for. The two probes are the first and the last pixel of the view.
  EXPECT_EQ(img->At(0, 0), Of(kBackground));
  EXPECT_EQ(img->At(479, 799), Of(kBackground));
}

TEST_F(SdlOffscreen, BackgroundIsOpaqueEvenWhenClear) {
  DrawList list;
  list.background = Color::Clear();
  ASSERT_TRUE(renderer_.SavePng(list, Path("clear.png")));
  Image img(Path("clear.png"));
  // Uses == because the point is the alpha of 255, which Near would not notice.
  EXPECT_EQ(img.At(10, 10), (Rgba{0, 0, 0, 255}));
}

// A frame with the settings most likely to disturb a cache: a position off whole pixels, an
// outline with a band, a turned picture, a mirrored one with a radial cut, and outlined rich text.
// Several tests below compare two ways of drawing it.
std::vector<DrawCommand> Busy() {
  std::vector<DrawCommand> list;
  DrawCommand panel;
  panel.kind = DrawKind::Shape;
  panel.rect = {30.5f, 40.25f, 420, 300};
  panel.color = Color::Hex("#FFF8E7");
  panel.radius = 16;
  panel.outlineWidth = 3;
  panel.outlineColor = Color::Hex("#3B2F2F");
  panel.bottomBand = 4;
  list.push_back(panel);
  DrawCommand lemon;
  lemon.kind = DrawKind::Picture;
  lemon.picture = "lemon";
  lemon.rect = {60, 400, 90, 90};
  lemon.rotation = 33;
  lemon.pivot = {45, 45};
  list.push_back(lemon);
  // The list holds a copy of the first lemon, so the same command can be changed and added again.
  // Picture, size, pivot and y carry over.
  lemon.flipX = true;
  lemon.rotation = 0;
  lemon.fill = FillMethod::Radial;
  lemon.fillAmount = 0.6f;
  lemon.rect.x = 200;
  list.push_back(lemon);
  DrawCommand text;
  text.kind = DrawKind::Text;
  text.rect = {40, 60, 400, 200};
  // Covers a colour given by name, one given with eight hex digits, and a forced line break.
  text.text = "Sold <color=green>12</color> cups\nfor <color=#E5484D80>$ 9.60</color>";
  text.font = FontKind::Display;
  text.fontSize = 30;
  text.textOutline = 2;
  text.textOutlineColor = Color::Black();
  list.push_back(text);
  return list;
}

TEST_F(SdlOffscreen, SameListGivesTheSameBytes) {
  // The same renderer draws both, so the second frame comes from warm caches and must still match
  // the first.
  Render(Busy(), "a.png");
  Render(Busy(), "b.png");
  // A fresh renderer starts with empty caches and must agree byte for byte.
  SdlOffscreenRenderer fresh(kAssets);
  DrawList list;
  list.background = kBackground;
  list.commands = Busy();
  ASSERT_TRUE(fresh.SavePng(list, Path("c.png")));
  std::string a = ReadFile(Path("a.png"));
  // Two unreadable files would both be empty and pass as equal.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, ReadFile(Path("b.png")));
  EXPECT_EQ(a, ReadFile(Path("c.png")));
}

TEST_F(SdlOffscreen, ShapesLandWithTheirColours) {
  DrawCommand button = Box({100, 100, 200, 60}, "#5DBB63");
  button.radius = 14;
  button.outlineWidth = 4;
  button.outlineColor = Color::Hex("#3B2F2F");
  button.bottomBand = 6;
  DrawCommand dot = Box({100, 300, 80, 80}, "#FF6B8A");
  dot.shape = Shape::Circle;
  DrawCommand faded = Box({300, 300, 60, 60}, "#FFFFFF");
  faded.color.a = 0.5f;
  // Has a rectangle and a colour like the others, yet Shape::None must leave the background
  // untouched.
  DrawCommand none = Box({100, 500, 60, 60}, "#FFFFFF");
  none.shape = Shape::None;
  auto img = Render({button, dot, faded, none});

  Rgba bg = Of(kBackground), fill = Of(button.color), ink = Of(button.outlineColor);
  // The band is the fill at three quarters of its brightness: 0x5D is 93, 93 * 0.75 is 69.75,
  // which rounds to 70.
  Rgba band{static_cast<int>(0x5D * 0.75f + 0.5f), static_cast<int>(0xBB * 0.75f + 0.5f),
            static_cast<int>(0x63 * 0.75f + 0.5f), 255};
  // White at half alpha over the background: (255 + 16) / 2 gives 135 for red. The division drops
  // the half, which Near's tolerance absorbs.
  Rgba half{(255 + 0x10) / 2, (255 + 0x20) / 2, (255 + 0x30) / 2, 255};
  struct Probe {
    int x, y;
    Rgba want;
    const char* what;
  };
  // The button ends at y = 160. Its outline takes 156 to 160 and the band 150 to 156, so 158 is
  // outline, 153 band and 147 plain fill. The circle has its centre at (140, 340) and a radius of
  // 40; (103, 303) is about 52 away and so outside, though within its rectangle.
  const Probe probes[] = {
      {200, 120, fill, "button body"},
      {200, 101, ink, "top outline"},
      {101, 130, ink, "left outline"},
      {200, 153, band, "bottom band"},
      {200, 158, ink, "bottom outline"},
      {200, 147, fill, "above the band"},
      {100, 100, bg, "rounded corner"},
      {200, 98, bg, "above the button"},
      {140, 340, Of(dot.color), "circle centre"},
      {103, 303, bg, "outside the circle"},
      {330, 330, half, "half transparent"},
      {130, 530, bg, "no shape"},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(img->At(p.x, p.y), p.want)) << p.what << ": " << img->At(p.x, p.y);
}

TEST_F(SdlOffscreen, PicturesAreTintedPlacedAndTurned) {
  Rgba bg = Of(kBackground), blue{0, 0, 255, 255}, green{0, 255, 0, 255};
  // Each probe pairs a point in the view with the colour expected there.
  struct Case {
    const char* what;
    DrawCommand cmd;
    std::vector<std::pair<SDL_Point, Rgba>> probes;
  };
  DrawCommand tinted = Picture("white", {100, 100, 100, 50}, Color::Hex("#FF6B8A"));
  DrawCommand halves = Picture("halves", {100, 100, 100, 50});
  DrawCommand flipped = halves;
  flipped.flipX = true;
  DrawCommand turned = halves;
  turned.rotation = 90;
  // The pivot counts from the rectangle's top left corner, so this one lies at (150, 125) in the
  // view. Turned, the 100 x 50 picture covers x from 125 to 175 and y from 75 to 175, which leaves
  // (110, 125) bare.
  turned.pivot = {50, 25};
  DrawCommand fitted = Picture("halves", {100, 100, 100, 100});
  // Keeping the aspect leaves bare bars at y = 110 and y = 190; the stretched picture below has to
  // reach into both.
  fitted.preserveAspect = true;
  DrawCommand stretched = Picture("halves", {100, 100, 100, 100});
  DrawCommand faded = Picture("white", {100, 100, 100, 50}, Color{1, 1, 1, 0.5f});
  // Big pictures take another way through the software renderer; the same turn must come out.
  DrawCommand big = Picture("quads", {200, 100, 200, 200});
  big.rotation = 90;
  // Turning clockwise around the top left corner takes an offset (x, y) to (-y, x). The middle of
  // the red quarter, (50, 50), goes to (-50, 50), which is (150, 150) in the view. The picture now
  // lies left of x = 200, so (300, 200) is bare.
  big.pivot = {0, 0};
  DrawCommand bigMirrored = big;
  // Mirroring comes before turning: green takes red's place at the top left and then lands at
  // (150, 150).
  bigMirrored.flipX = true;
  DrawCommand bigTinted = Picture("white", {100, 300, 200, 200}, Color::Hex("#FF6B8A"));
  bigTinted.rotation = 45;
  // Turned by 45 degrees around (200, 400), the square reaches about 141 up and down. So (200,
  // 265) is covered although the unturned square starts at y = 300, and the old corner near (105,
  // 305) is bare.
  bigTinted.pivot = {100, 100};
  const Rgba red{255, 0, 0, 255}, yellow{255, 255, 0, 255};
  const Case cases[] = {
      {"tint", tinted, {{{150, 125}, Of(tinted.color)}, {{99, 125}, bg}, {{201, 125}, bg}, {{150, 151}, bg}}},
      {"plain", halves, {{{120, 125}, blue}, {{180, 125}, green}}},
      {"mirrored", flipped, {{{120, 125}, green}, {{180, 125}, blue}}},
      // A quarter turn clockwise around the centre: the left half goes up.
      {"turned", turned, {{{150, 85}, blue}, {{150, 165}, green}, {{110, 125}, bg}}},
      {"kept aspect", fitted, {{{120, 150}, blue}, {{180, 150}, green}, {{150, 110}, bg}, {{150, 190}, bg}}},
      {"stretched", stretched, {{{120, 110}, blue}, {{180, 190}, green}}},
      {"faded", faded, {{{150, 125}, Rgba{(255 + 0x10) / 2, (255 + 0x20) / 2, (255 + 0x30) / 2, 255}}}},
      {"big turned",
       big,
       {{{150, 150}, red}, {{150, 250}, green}, {{50, 150}, blue}, {{50, 250}, yellow}, {{300, 200}, bg}}},
      {"big mirrored", bigMirrored, {{{150, 150}, green}, {{150, 250}, red}, {{50, 150}, yellow}, {{50, 250}, blue}}},
      {"big tinted",
       bigTinted,
       {{{200, 400}, Of(bigTinted.color)}, {{200, 265}, Of(bigTinted.color)}, {{105, 305}, bg}}},
  };
  // One frame per case, as the cases overlap and would cover each other.
  for (const Case& c : cases) {
    auto img = Render({c.cmd});
    for (const auto& [p, want] : c.probes) {
      EXPECT_TRUE(Near(img->At(p.x, p.y), want)) << c.what << " at " << p.x << "," << p.y << ": " << img->At(p.x, p.y);
    }
  }
}

TEST_F(SdlOffscreen, FillAmountsCutPicturesAndShapes) {
  // A 200 x 100 area at (100, 100); which of its quarters stay covered. The picture has a
  // colour per quarter, so a cut must also keep the right part of it.
  struct Case {
    FillMethod fill;
    float amount;
    // For a horizontal cut 0 keeps the left and 1 the right; for a vertical one 0 keeps the bottom
    // and 1 the top. A radial cut runs clockwise, from the bottom for 0 and from the top for 2.
    int origin;
    // Mirrors the picture but not the cut: a mirrored case covers the same quarters as its plain
    // twin.
    bool flip;
    bool topLeft, topRight, bottomLeft, bottomRight;
  };
  // The first case shows that an amount without a fill method is ignored; the last two are the
  // limits, nothing and everything.
  const Case cases[] = {
      {FillMethod::None, 0.5f, 0, false, true, true, true, true},
      {FillMethod::Horizontal, 0.5f, 0, false, true, false, true, false},
      {FillMethod::Horizontal, 0.5f, 1, false, false, true, false, true},
      {FillMethod::Horizontal, 0.5f, 0, true, true, false, true, false},
      {FillMethod::Horizontal, 0.5f, 1, true, false, true, false, true},
      {FillMethod::Vertical, 0.5f, 0, false, false, false, true, true},
      {FillMethod::Vertical, 0.5f, 1, false, true, true, false, false},
      {FillMethod::Radial, 0.25f, 2, false, false, true, false, false},  // clockwise from the top
      {FillMethod::Radial, 0.5f, 0, false, true, false, true, false},    // from the bottom over the left
      {FillMethod::Radial, 0.25f, 2, true, false, true, false, false},
      {FillMethod::Horizontal, 0.0f, 0, false, false, false, false, false},
      {FillMethod::Vertical, 1.0f, 0, false, true, true, true, true},
  };
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255};
  // One point well inside each quarter, in the order top left, top right, bottom left, bottom
  // right. The arrays covered and look below must keep that order.
  const SDL_Point corners[] = {{140, 120}, {260, 120}, {140, 180}, {260, 180}};
  for (bool shape : {false, true}) {
    for (const Case& c : cases) {
      // A box of one colour looks the same mirrored, so these cases would repeat the plain ones.
      if (shape && c.flip) continue;
      DrawCommand cmd = shape ? Box({100, 100, 200, 100}, "#FF0000") : Picture("quads", {100, 100, 200, 100});
      cmd.fill = c.fill;
      cmd.fillAmount = c.amount;
      cmd.fillOrigin = c.origin;
      cmd.flipX = c.flip;
      auto img = Render({cmd});
      std::string what = std::string(shape ? "shape" : "picture") + " fill " +
                         std::to_string(static_cast<int>(c.fill)) + " amount " + std::to_string(c.amount) + " origin " +
                         std::to_string(c.origin) + (c.flip ? " mirrored" : "");
      const bool covered[] = {c.topLeft, c.topRight, c.bottomLeft, c.bottomRight};
      Rgba look[] = {red, green, blue, yellow};
      // Mirroring swaps left and right within each row: red with green, blue with yellow.
      if (c.flip) look[0] = green, look[1] = red, look[2] = yellow, look[3] = blue;
      for (int i = 0; i < 4; ++i) {
        Rgba want = !covered[i] ? Of(kBackground) : shape ? red : look[i];
        Rgba got = img->At(corners[i].x, corners[i].y);
        EXPECT_TRUE(Near(got, want)) << what << " quarter " << i << ": " << got;
      }
      if (c.fill == FillMethod::Horizontal && c.amount == 0.5f) {
        // Exactly half the width: 100 columns.
        int covered = 0;
        // Starts 10 columns before the rectangle and ends 10 after it, so a cut that shifts or
        // spills changes the count too.
        for (int x = 90; x < 310; ++x) covered += Near(img->At(x, 150), Of(kBackground)) ? 0 : 1;
        EXPECT_EQ(covered, 100) << what;
      }
    }
  }
}

TEST_F(SdlOffscreen, CutPictureTurnsAroundTheWholeRectsPivot) {
  // The kept right half, turned half a circle around the rectangle's centre, lies on the
  // left and upside down.
  DrawCommand cmd = Picture("quads", {100, 100, 200, 100});
  cmd.fill = FillMethod::Horizontal;
  cmd.fillAmount = 0.5f;
  cmd.fillOrigin = 1;
  cmd.rotation = 180;
  // Measured from the whole rectangle, not from the half that is kept, which puts it at (200,
  // 150). Half a turn takes (260, 180), yellow, to (140, 120) and (260, 120), green, to (140,
  // 180).
  cmd.pivot = {100, 50};
  auto img = Render({cmd});
  EXPECT_TRUE(Near(img->At(140, 120), (Rgba{255, 255, 0, 255}))) << img->At(140, 120);
  EXPECT_TRUE(Near(img->At(140, 180), (Rgba{0, 255, 0, 255}))) << img->At(140, 180);
  EXPECT_TRUE(Near(img->At(260, 150), Of(kBackground))) << img->At(260, 150);
}

TEST_F(SdlOffscreen, TextInksInsideItsRect) {
  Rgba bg = Of(kBackground);
  auto img = Render({Label("Hello lemonade", {100, 100, 280, 60})});
  EXPECT_GT(img->Ink(100, 100, 380, 160, bg), 200);
  // These two sums cover the whole view around the rectangle: above and below it here, left and
  // right of it in the next line.
  EXPECT_EQ(img->Ink(0, 0, 480, 100, bg) + img->Ink(0, 160, 480, 800, bg), 0);
  EXPECT_EQ(img->Ink(0, 100, 100, 160, bg) + img->Ink(380, 100, 480, 160, bg), 0);
}

TEST_F(SdlOffscreen, TextRespectsTheClipRect) {
  Rgba bg = Of(kBackground);
  DrawCommand text = Label("Clipped", {100, 100, 280, 60}, 40);
  auto whole = Render({text}, "whole.png");
  // Makes sure there is ink below y = 130 at all; otherwise the clipped frame would pass without
  // any clipping.
  ASSERT_GT(whole->Ink(0, 130, 480, 160, bg), 50);
  text.clipped = true;
  // The clip is in view coordinates like the rectangle, not relative to it. It ends halfway down
  // the text's rectangle.
  text.clip = {0, 0, 480, 130};
  auto cut = Render({text}, "cut.png");
  EXPECT_GT(cut->Ink(0, 100, 480, 130, bg), 50);
  EXPECT_EQ(cut->Ink(0, 130, 480, 800, bg), 0);
  // A clip that misses the text hides all of it.
  text.clip = {0, 600, 480, 100};
  EXPECT_EQ(Render({text}, "gone.png")->Ink(0, 0, 480, 800, bg), 0);
}

TEST_F(SdlOffscreen, TextAlignsWrapsAndShrinks) {
  Rgba bg = Of(kBackground);
  DrawCommand left = Label("Left", {40, 100, 400, 60});
  // The rectangle runs from x = 40 to 440, its middle at 240. The limits of 140 and 340 demand
  // that the ink's centre lies in the outer quarter on the aligned side, which centred text would
  // miss.
  left.align = HAlign::Left;
  DrawCommand right = left;
  right.align = HAlign::Right;
  EXPECT_LT(Render({left}, "l.png")->InkCentreX(bg), 140);
  EXPECT_GT(Render({right}, "r.png")->InkCentreX(bg), 340);

  DrawCommand top = Label("Top", {40, 100, 400, 300});
  // The rectangle ends at y = 400, so centred text would sit around y = 250, in the area that has
  // to be empty.
  top.valign = VAlign::Top;
  auto t = Render({top}, "t.png");
  EXPECT_GT(t->Ink(0, 100, 480, 140, bg), 50);
  EXPECT_EQ(t->Ink(0, 200, 480, 800, bg), 0);

  // Wrapped text stays within the width and takes several lines.
  DrawCommand wrapped = Label("a long sentence that needs a few lines here", {140, 100, 200, 300}, 20);
  // With shrinking off, only the line breaks can keep the text within its width.
  wrapped.shrinkToFit = false;
  auto w = Render({wrapped}, "w.png");
  EXPECT_EQ(w->Ink(0, 0, 140, 800, bg) + w->Ink(340, 0, 480, 800, bg), 0);
  // First and last row with ink. Rows between the lines are skipped without ending the search, and
  // with no ink at all the difference is 0 and the check fails.
  int first = -1, last = -1;
  for (int y = 100; y < 400; ++y) {
    if (w->Ink(140, y, 340, y + 1, bg) == 0) continue;
    if (first < 0) first = y;
    last = y;
  }
  EXPECT_GT(last - first, 50);  // three lines at least

  // One line too long for its box: shrinking keeps it inside, not shrinking lets it out.
  DrawCommand line = Label("Wide words here", {140, 100, 200, 40}, 24);
  line.wrap = false;
  line.shrinkToFit = true;
  auto shrunk = Render({line}, "s.png");
  EXPECT_EQ(shrunk->Ink(0, 0, 140, 800, bg) + shrunk->Ink(340, 0, 480, 800, bg), 0);
  // Text shrunk to nothing would also stay inside, so some ink has to remain.
  EXPECT_GT(shrunk->Ink(140, 100, 340, 140, bg), 100);
  line.shrinkToFit = false;
  auto spilled = Render({line}, "n.png");
  // Both sides are added up, so spilling over either edge is enough.
  EXPECT_GT(spilled->Ink(0, 0, 140, 800, bg) + spilled->Ink(340, 0, 480, 800, bg), 0);
}

TEST_F(SdlOffscreen, TextColoursAndOutline) {
  // Counts the pixels close to one colour. Smoothed edges blend with what lies below and mostly
  // fall outside the tolerance of 10.
  auto count = [](const Image& img, Rgba want) {
    int n = 0;
    for (int y = 0; y < img.h(); ++y) {
      for (int x = 0; x < img.w(); ++x) n += Near(img.At(x, y), want, 10) ? 1 : 0;
    }
    return n;
  };
  Rgba white{255, 255, 255, 255}, red{255, 0, 0, 255}, black{0, 0, 0, 255};
  DrawCommand rich = Label("AB<color=#FF0000>CD</color>", {40, 100, 400, 80}, 40);
  auto r = Render({rich}, "rich.png");
  EXPECT_GT(count(*r, white), 100);
  EXPECT_GT(count(*r, red), 100);

  DrawCommand outlined = Label("Outlined", {40, 100, 400, 80}, 40);
  // Shows that the black counted below comes from the outline. The background is no match for
  // black, as its blue of 48 is far beyond the tolerance.
  EXPECT_LT(count(*Render({outlined}, "plain.png"), black), 5);
  outlined.textOutline = 3;
  outlined.textOutlineColor = Color::Black();
  auto o = Render({outlined}, "outlined.png");
  EXPECT_GT(count(*o, black), 300);
  EXPECT_GT(count(*o, white), 300);  // the fill stays on top
}

TEST_F(SdlOffscreen, MissingPictureDrawsNothingAndWarnsOnce) {
  // Has to exist before the first render, where the warning is expected.
  LogCapture log;
  DrawCommand missing = Picture("no_such_picture", {100, 100, 100, 100});
  // A name that climbs out of the picture folder must draw nothing either, and the log has to
  // mention it.
  DrawCommand outside = Picture("../sprites/white", {100, 100, 100, 100});
  auto first = Render({missing, outside}, "m1.png");
  auto second = Render({missing, outside}, "m2.png");
  EXPECT_EQ(first->Ink(0, 0, 480, 800, Of(kBackground)), 0);
  EXPECT_EQ(second->Ink(0, 0, 480, 800, Of(kBackground)), 0);
  // Counts over both frames, so the renderer has to remember the missing picture from the first
  // one.
  int warnings = 0;
  for (const std::string& line : log.Lines()) warnings += line.find("no_such_picture") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(log.Contains("../sprites/white"));
}

TEST_F(SdlOffscreen, UnwritablePathFails) {
  DrawList list;
  // SavePng reports the missing folder by returning false.
  EXPECT_FALSE(renderer_.SavePng(list, Path("no/such/folder/x.png")));
}

// The caches: a steady frame, or one where only colours and alpha change, rasterises
// nothing again.
TEST(SdlCanvas, WarmFramesRasteriseNothing) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner scope ends the canvas before the renderer it draws with is destroyed.
    sdl::Canvas canvas(renderer, kAssets);
    DrawList list;
    DrawCommand button;
    button.kind = DrawKind::Shape;
    button.rect = {10, 10, 200, 50};
    button.radius = 12;
    button.outlineWidth = 3;
    button.bottomBand = 4;
    list.commands.push_back(button);
    DrawCommand lemon;
    // No kind is set here, so the lemon relies on a new command being a picture.
    lemon.picture = "lemon";
    lemon.rect = {10, 100, 64, 64};
    list.commands.push_back(lemon);
    canvas.Draw(list, 1.0f);
    // A plain auto makes a copy, so the numbers of the first frame stay put while the canvas goes
    // on counting.
    auto warm = canvas.stats();
    // One for the button's shape and one for the lemon.
    EXPECT_EQ(warm.svgRasterised, 2);
    // Colours, alpha and the lemon's angle change (90, 72, then 36 degrees) but no size does, so
    // none of these may be part of what a cached picture is found by.
    for (float a : {1.0f, 0.8f, 0.4f}) {
      list.commands[0].color = Color{0.2f, 0.6f, 0.3f, a};
      list.commands[0].outlineColor = Color{0.1f, 0.1f, 0.1f, a};
      list.commands[1].color = Color{1.0f, 0.5f, 0.5f, a};
      list.commands[1].rotation = 90.0f * a;
      canvas.Draw(list, 1.0f);
    }
    EXPECT_EQ(canvas.stats().svgRasterised, warm.svgRasterised);
    // Another size is another rasterisation.
    list.commands[1].rect.w = 80;
    // The button is unchanged and still comes from the cache, hence exactly one more.
    canvas.Draw(list, 1.0f);
    EXPECT_EQ(canvas.stats().svgRasterised, warm.svgRasterised + 1);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A canvas drawing into its own software surface.
struct SurfaceCanvas {
  explicit SurfaceCanvas(sdl::Canvas::Packing packing) {
    // SDL_ttf counts its initialisations, so several of these can be alive at once as long as each
    // one is matched by a TTF_Quit.
    TTF_Init();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    canvas = std::make_unique<sdl::Canvas>(renderer, kAssets, packing);
  }
  ~SurfaceCanvas() {
    // Members are destroyed only after this body has run, so without the reset the canvas would
    // outlive its renderer, surface and font library.
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
  }
  // The raw ARGB value with its alpha, so an opaque background reads as 0xFF102030.
  Uint32 At(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }
  void Draw(const DrawList& list) {
    canvas->Draw(list, 1.0f);
    // SDL may hold drawing commands back in a batch; flushing gets them onto the surface before At
    // reads it.
    SDL_RenderFlush(renderer);
  }
  // Owned here together with the renderer, which draws into it and so has to go first. The
  // unique_ptr member rules out copies, which would free both twice.
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<sdl::Canvas> canvas;
};

// Pictures packed into shared textures must look as on their own.
TEST(SdlCanvas, PackedPicturesDrawTheSame) {
  DrawList list;
  list.background = kBackground;
  list.commands = Busy();
  for (int i = 0; i < 12; ++i) {
    DrawCommand c;
    // The different remainders of i mix text, pictures, tints, turns and mirroring, so that
    // neighbours in the atlas are used in different ways.
    c.kind = i % 3 == 0 ? DrawKind::Text : DrawKind::Picture;
    c.picture = i % 2 ? "quads" : "cup";
    c.text = "<color=#FF0000>" + std::to_string(i) + "</color> ok";
    // A grid of four columns 110 apart and rows 90 apart: i = 5 is column 1, row 1, at (120, 590).
    c.rect = {static_cast<float>(i % 4) * 110.0f + 10.0f, 500.0f + static_cast<float>(i / 4) * 90.0f, 80, 80};
    c.color = i % 4 == 1 ? Color::Hex("#80C0FF") : Color::White();
    c.rotation = i % 5 == 2 ? 20.0f : 0.0f;
    c.pivot = {40, 40};
    c.flipX = i % 3 == 1;
    // The sixth command is the "quads" picture with a tint, so this adds a radial cut to a picture
    // taken from the atlas.
    if (i == 5) {
      c.fill = FillMethod::Radial;
      c.fillAmount = 0.6f;
    }
    list.commands.push_back(c);
  }
  // Packing is the only difference between the two; the unpacked canvas is the reference.
  SurfaceCanvas plain(sdl::Canvas::Packing::Off), packed(sdl::Canvas::Packing::On);
  plain.Draw(list);
  packed.Draw(list);
  packed.Draw(list);  // and again from the warm atlas
  int differ = 0;
  for (int y = 0; y < 800; ++y) {
    for (int x = 0; x < 480; ++x) {
      // Turning a part of a bigger texture may round a channel differently by one.
      Uint32 a = plain.At(x, y), b = packed.At(x, y);
      // Blue, green and red in turn; alpha is left out. The break counts a pixel once even if
      // several channels differ.
      for (int shift : {0, 8, 16}) {
        int d = static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
        if (std::abs(d) > 2) {
          ++differ;
          break;
        }
      }
    }
  }
  EXPECT_EQ(differ, 0);
}

// More small pictures in one frame than the atlas holds: it starts over, and when that
// happens frame after frame it stops packing; every picture is drawn all the same.
TEST(SdlCanvas, AtlasOverflowStillDrawsEverything) {
  DrawList list;
  list.background = kBackground;
  // 300 sizes of about 245 x 245: more than the atlas's pages hold. (Rounded: a plain
  // rectangle is filled without a picture.)
  for (int i = 0; i < 300; ++i) {
    DrawCommand c;
    c.kind = DrawKind::Shape;
    c.radius = 3.0f;
    // 20 widths times 15 heights make each size different, so none can reuse another's picture: i
    // = 47 is 243 x 238.
    c.rect = {0.0f, 0.0f, 236.0f + static_cast<float>(i % 20), 236.0f + static_cast<float>(i / 20)};
    c.color = Color::Hex("#00FF00");
    // The last command is a small red one on top. It shows whether drawing still works after the
    // atlas has run full.
    if (i == 299) {
      c.rect = {0, 0, 50, 50};
      c.color = Color::Hex("#FF0000");
    }
    list.commands.push_back(c);
  }
  LogCapture log;
  SurfaceCanvas packed(sdl::Canvas::Packing::On);
  for (int frame = 0; frame < 5; ++frame) {
    packed.Draw(list);
    // Only the red shape is on top at (25, 25), the green ones show at (150, 150), and (300, 300)
    // is past the largest size of 255 x 250.
    EXPECT_EQ(packed.At(25, 25), 0xFFFF0000u) << frame;
    EXPECT_EQ(packed.At(150, 150), 0xFF00FF00u) << frame;
    EXPECT_EQ(packed.At(300, 300), 0xFF102030u) << frame;
  }
  EXPECT_TRUE(log.Contains("overflow the atlas"));
}

// A rectangle of one colour is filled directly, rasterising nothing, and looks as the
// same rectangle drawn from a picture would: placed on whole pixels, blended by its alpha.
TEST(SdlCanvas, PlainRectanglesAreFilledWithoutAPicture) {
  struct Case {
    const char* what;
    Rect rect;
    float alpha, radius, outline, band;
    // Whether the fill needs no picture. Cases where it is false are only checked for having
    // rasterised something.
    bool plain;
  };
  const Case cases[] = {
      {"the whole view, opaque", {0, 0, 480, 800}, 1.0f, 0, 0, 0, true},
      {"a dimmed screen", {0, 0, 480, 800}, 0.5f, 0, 0, 0, true},
      {"off whole pixels", {100.4f, 200.6f, 150.2f, 80.0f}, 0.75f, 0, 0, 0, true},
      {"rounded", {100, 200, 150, 80}, 1.0f, 12, 0, 0, false},
      {"outlined", {100, 200, 150, 80}, 1.0f, 0, 3, 0, false},
      {"with a band", {100, 200, 150, 80}, 1.0f, 0, 0, 4, false},
  };
  const Color fill = Color::Hex("#E5484D");
  for (const Case& k : cases) {
    SurfaceCanvas canvas(sdl::Canvas::Packing::Off);
    DrawList list;
    list.background = kBackground;
    DrawCommand c;
    c.kind = DrawKind::Shape;
    c.rect = k.rect;
    c.color = {fill.r, fill.g, fill.b, k.alpha};
    c.radius = k.radius;
    c.outlineWidth = k.outline;
    c.outlineColor = Color::Hex("#3B2F2F");
    c.bottomBand = k.band;
    list.commands.push_back(c);
    canvas.Draw(list);
    // Compares two truth values, so a rounded, outlined or banded shape that rasterises nothing
    // fails as well.
    EXPECT_EQ(canvas.canvas->stats().svgRasterised == 0, k.plain) << k.what;
    if (!k.plain) continue;
    auto px = [&](int x, int y) {
      Uint32 p = canvas.At(x, y);
      // Alpha is set to 255 rather than read, so the exact comparisons with the background are
      // about colour alone.
      return Rgba{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255), 255};
    };
    Rgba bg = Of(kBackground), f = Of(fill);
    // Blends one channel and rounds it: red 229 over 16 at alpha 0.5 is 122.5, which gives 123.
    auto mix = [&](int a, int b) {
      return static_cast<int>(static_cast<float>(a) * k.alpha + static_cast<float>(b) * (1.0f - k.alpha) + 0.5f);
    };
    Rgba want{mix(f.r, bg.r), mix(f.g, bg.g), mix(f.b, bg.b), 255};
    // Position and size are rounded separately. For the case off whole pixels x is 100.4 and w
    // 150.2, giving 100 to 250, while y is 200.6 and h 80, giving 201 to 281.
    int x0 = static_cast<int>(std::round(k.rect.x)), y0 = static_cast<int>(std::round(k.rect.y));
    int x1 = x0 + static_cast<int>(std::round(k.rect.w)), y1 = y0 + static_cast<int>(std::round(k.rect.h));
    // The tolerance is spelled out because a default argument is lost when Near is passed as a
    // function.
    EXPECT_PRED3(Near, px(x0, y0), want, 3) << k.what;
    EXPECT_PRED3(Near, px(x1 - 1, y1 - 1), want, 3) << k.what;
    // A rectangle that fills the view has no neighbouring pixel to the left or below.
    if (x0 > 0) {
      EXPECT_EQ(px(x0 - 1, y0), bg) << k.what;
    }
    if (y1 < 800) {
      EXPECT_EQ(px(x0, y1), bg) << k.what;
    }
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Still pictures below the rest are composed once into a kept background that looks as
// drawing them one by one; the background is made again only when one of them changes,
// and not while they change frame after frame.
TEST(SdlCanvas, StillPicturesAreComposedOnceAndLookTheSame) {
  // Works on its own copy, so sky and strip themselves stay unmarked.
  auto still = [](DrawCommand c) {
    c.still = true;
    return c;
  };
  DrawCommand sky;
  sky.kind = DrawKind::Picture;
  sky.picture = "quads";
  sky.rect = {0, 0, 480, 400};
  DrawCommand strip = sky;
  strip.picture = "cup";
  // Reaches past both sides of the view and is turned around its own middle, so composing has to
  // cut it off just as direct drawing does.
  strip.rect = {-100, 300, 700, 120};
  strip.rotation = 31.0f;
  strip.pivot = {350, 60};
  DrawCommand walker = sky;
  walker.picture = "lemon";
  walker.rect = {200, 350, 64, 64};
  // The first two commands are the still ones, as stillCount says, and stillKey stands for their
  // state. The walker is drawn over them and moves while the key stays the same.
  auto frame = [&](float walkerX) {
    DrawList list;
    list.background = kBackground;
    list.commands = {still(sky), still(strip), walker};
    list.commands[2].rect.x = walkerX;
    list.stillCount = 2;
    list.stillKey = 42;
    return list;
  };
  SurfaceCanvas plain(sdl::Canvas::Packing::Off), composed(sdl::Canvas::Packing::Off);
  composed.canvas->SetComposeStill(true);
  for (int i = 0; i < 4; ++i) {
    plain.Draw(frame(200.0f + 10.0f * static_cast<float>(i)));
    composed.Draw(frame(200.0f + 10.0f * static_cast<float>(i)));
  }
  // Four frames with a moving walker, but one background for all of them.
  EXPECT_EQ(composed.canvas->stats().stillComposed, 1);
  int differ = 0;
  for (int y = 0; y < 800; ++y) {
    for (int x = 0; x < 480; ++x) {
      Uint32 a = plain.At(x, y), b = composed.At(x, y);
      for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 2) {
          ++differ;
          break;
        }
      }
    }
  }
  EXPECT_EQ(differ, 0);

  // A change is composed once it holds for a frame; a key that changes every frame is
  // drawn directly.
  DrawList changed = frame(200.0f);
  // Only the key differs, not the pictures: a new key alone is enough to have the background made
  // again.
  changed.stillKey = 43;
  composed.Draw(changed);
  composed.Draw(changed);
  EXPECT_EQ(composed.canvas->stats().stillComposed, 2);
  // Each key lasts a single frame, so none holds long enough to be composed and the count stays at
  // 2.
  for (uint64_t key = 100; key < 105; ++key) {
    changed.stillKey = key;
    composed.Draw(changed);
  }
  EXPECT_EQ(composed.canvas->stats().stillComposed, 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A second start with the same picture cache rasterises nothing of what the first one
// showed, and shows the same. Once the first start has kept what it measured of its
// texts, the next one opens no font at all.
TEST(SdlCanvas, ThePictureCacheSparesTheNextStartItsRasterising) {
  std::string folder = ::testing::TempDir() + "/canvas-picture-cache-" + std::to_string(getpid());
  // Clears what an earlier run with the same process id may have left, since the first canvas must
  // find nothing there.
  std::filesystem::remove_all(folder);
  DrawList list;
  list.background = kBackground;
  list.commands = Busy();
  // Each has its own caches in memory, so whatever the second one is spared can only come from the
  // shared folder.
  SurfaceCanvas first(sdl::Canvas::Packing::Off), second(sdl::Canvas::Packing::Off);
  first.canvas->SetDiskCache(folder);
  second.canvas->SetDiskCache(folder);
  first.Draw(list);
  EXPECT_GT(first.canvas->stats().svgRasterised, 0);
  second.Draw(list);
  EXPECT_EQ(second.canvas->stats().svgRasterised, 0);
  int differ = 0;
  for (int y = 0; y < 800; ++y) {
    // Compares whole pixels including alpha and without a tolerance: a picture read back from the
    // folder must be the same to the bit.
    for (int x = 0; x < 480; ++x) differ += first.At(x, y) != second.At(x, y);
  }
  EXPECT_EQ(differ, 0);

  // Without this, the zero expected of the third canvas would prove nothing.
  EXPECT_GT(first.canvas->stats().fontsOpened, 0);
  first.Draw(list);  // the second frame keeps the widths
  SurfaceCanvas third(sdl::Canvas::Packing::Off);
  third.canvas->SetDiskCache(folder);
  third.Draw(list);
  EXPECT_EQ(third.canvas->stats().fontsOpened, 0);
  // The finished text also has to come from the folder, not just its measurements.
  EXPECT_EQ(third.canvas->stats().textRendered, 0);
  differ = 0;
  for (int y = 0; y < 800; ++y) {
    for (int x = 0; x < 480; ++x) differ += first.At(x, y) != third.At(x, y);
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace engine
