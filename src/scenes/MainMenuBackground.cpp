// The street behind the main menu, in two variants (a sunny day and a sunset, picked by
// the stored "BG_Anim"): the backdrop, drifting clouds or twinkling stars, the stand with
// its lemon, and people walking by who stop for a lemonade.
#include "day/Spawner_verteilung.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "frontend/UiKit.h"
#include "scenery/MenuStreet.h"
#include "scenery/WalkCycle.h"
#include "scenes/MainMenuParts.h"

using namespace engine;
using namespace widgets;

namespace {

Image& Picture(GameObject& parent, const std::string& name, float x, float y, float w, float h,
               const std::string& sprite) {
  Image& img = Icon(parent, name, x, y, w, h, sprite);
  img.preserveAspect = false;
  return img;
}

// A walker of the menu's sidewalk, walking right (dir 1) or left (-1).
GameObject& Walker(GameObject& street, MenuWalkers& people, int dir) {
  GameObject& rig = street.CreateChild("Walker" + std::to_string(++people.made));
  rig.pivot = {0.0f, 0.0f};
  rig.localPosition = {dir > 0 ? -50.0f : kViewWidth + 50.0f, people.laneY};
  auto& w = rig.AddComponent<MenuWalker>();
  w.street = &people;
  w.dir = dir;
  // Centred on the feet, so that it stays under them when the walker faces left.
  Picture(rig, "Shadow", 0.0f, 0.0f, 48.0f, 14.0f, "npc/shadow").gameObject().pivot = {0.5f, 0.5f};
  GameObject* parts[7] = {};
  for (size_t i = 0; i < std::size(kWalkerRig); ++i) {
    const WalkerRigPart& p = kWalkerRig[i];
    GameObject& o = rig.CreateChild(p.name);
    // Placed at its joint, relative to the feet, so the rig turns about its joint and
    // mirrors about the feet.
    o.localPosition = {p.x + p.px * p.w - kRigFeetX, p.y + p.py * p.h - kRigFeetY};
    o.size = {p.w, p.h};
    o.pivot = {p.px, p.py};
    auto& img = o.AddComponent<Image>(std::string("NPC_SPRITES/look0/") + p.name);
    img.raycastTarget = false;
    w.parts.push_back(&img);
    parts[i] = &o;
  }
  auto& anim = rig.AddComponent<Animator>();
  anim.SetBool("Walking", true);
  auto& cycle = rig.AddComponent<WalkCycle>();
  cycle.anim = &anim;
  cycle.legBack = parts[0];
  cycle.armBack = parts[1];
  cycle.legFront = parts[2];
  cycle.armFront = parts[6];
  cycle.cycle = 0.9f;
  w.anim = &anim;
  w.cycle = &cycle;
  GameObject& bubble = rig.CreateChild("Bubble");
  bubble.localPosition = {-4.0f, -146.0f};
  bubble.size = {56.0f, 52.0f};
  bubble.pivot = {0.0f, 0.0f};
  bubble.AddComponent<Image>("bubble/bubble").raycastTarget = false;
  Picture(bubble, "Emotion", 8.0f, 1.5f, 40.0f, 40.0f, "bubble/emotion_3");
  w.bubble = &bubble;
  return rig;
}

void Clouds(GameObject& sky, bool evening) {
  const struct {
    const char* picture;
    float x, y, w, h, speed;
  } kClouds[] = {{"weather/cloud_1", 20.0f, 250.0f, 160.0f, 80.0f, 9.0f},
                 {"weather/cloud_2", 330.0f, 300.0f, 120.0f, 60.0f, 6.0f},
                 {"weather/cloud_3", 210.0f, 396.0f, 200.0f, 90.0f, 4.5f},
                 {"weather/cloud_2", -140.0f, 60.0f, 120.0f, 60.0f, 7.0f}};
  int n = 0;
  for (const auto& c : kClouds) {
    Image& img = Picture(sky, "Cloud" + std::to_string(++n), c.x, c.y, c.w, c.h, c.picture);
    img.color = evening ? Color::Hex("#FFC9C2").WithAlpha(0.85f) : Color::White().WithAlpha(0.95f);
    auto& drift = img.gameObject().AddComponent<MenuDrift>();
    drift.speed = evening ? c.speed * 0.6f : c.speed;
    drift.from = -c.w - 20.0f;
    drift.to = kViewWidth + 20.0f;
  }
}

// Everything that differs between day and evening sits in its variant; the street with
// its people is shared.
GameObject& Variant(GameObject& bg, const char* name, bool evening) {
  GameObject& v = Box(bg, name, 0.0f, 0.0f, kViewWidth, kViewHeight);
  Picture(v, "Backdrop", 0.0f, 0.0f, kViewWidth, kViewHeight, evening ? "ui/menu_evening" : "ui/menu_day");
  if (evening) {
    const float kStars[][3] = {{40, 40, 0.0f},   {120, 90, 0.3f},  {420, 40, 0.6f},  {455, 150, 0.15f},
                               {20, 190, 0.8f},  {300, 24, 0.45f}, {180, 20, 0.7f},  {390, 250, 0.25f},
                               {70, 300, 0.55f}, {460, 330, 0.9f}, {250, 290, 0.35f}};
    int n = 0;
    for (const auto& s : kStars) {
      float size = 14.0f + static_cast<float>(n % 3) * 6.0f;
      Image& star = Picture(v, "Star" + std::to_string(++n), s[0], s[1], size, size, "fx/sparkle");
      auto& tw = star.gameObject().AddComponent<MenuTwinkle>();
      tw.period = 1.6f + s[2] * 1.5f;
      tw.phase = s[2];
      tw.low = 0.15f;
    }
  }
  Clouds(v, evening);
  if (!evening) {
    for (int i = 0; i < 2; ++i) {
      Image& bird = Picture(v, "Bird" + std::to_string(i + 1), -60.0f - static_cast<float>(i) * 260.0f,
                            96.0f + static_cast<float>(i) * 190.0f, 34.0f, 20.0f, "ui/bird_up");
      auto& fly = bird.gameObject().AddComponent<MenuDrift>();
      fly.speed = 38.0f + static_cast<float>(i) * 9.0f;
      fly.from = -80.0f;
      fly.to = kViewWidth + 300.0f;
      fly.frameA = "ui/bird_up";
      fly.frameB = "ui/bird_down";
      fly.bob = 6.0f;
    }
  }
  return v;
}

}  // namespace

void BuildMainMenuBackground(MainMenu& m) {
  GameObject& bg = CanvasRoot(*m.scene, "Background", -10);
  auto& anim = bg.AddComponent<Animator>();  // parameter "BgAnim" only
  m.background = &anim;
  auto& variant = bg.AddComponent<MoveBackGround>();
  variant.anim = &anim;
  GameObject& day = Variant(bg, "Day", false);
  GameObject& evening = Variant(bg, "Evening", true);
  variant.variants = {&day, &evening};

  // The stand: its back, the lemon behind the counter, then the counter.
  GameObject& street = Box(bg, "Street", 0.0f, 0.0f, kViewWidth, kViewHeight);
  GameObject& stand = Box(street, "Stand", 262.0f, 516.0f, 210.0f, 200.0f);
  Picture(stand, "Back", 0.0f, 0.0f, 210.0f, 200.0f, "ui/menu_stand_back");
  Image& mascot = Picture(stand, "Mascot", 56.0f, 44.0f, 99.0f, 110.0f, "ui/mascot");
  Picture(stand, "Front", 0.0f, 0.0f, 210.0f, 200.0f, "ui/menu_stand_front");
  GameObject& coinHome = Box(stand, "CoinHome", 96.0f, 96.0f, 0.0f, 0.0f);
  Image& coin = Picture(coinHome, "Coin", 0.0f, 0.0f, 30.0f, 30.0f, "fx/coin");

  auto& people = street.AddComponent<MenuWalkers>();
  people.standX = 300.0f;
  people.laneY = 730.0f;
  people.mascot = &mascot;
  people.coin = &coin.gameObject();
  // The two ends of the sidewalk are the spawn points; the spawner sends someone along
  // every few seconds. The people walk in front of the stand.
  GameObject& sidewalk = Box(street, "People", 0.0f, 0.0f, kViewWidth, kViewHeight);
  auto& spawner = street.AddComponent<MenuSpawner>();
  for (int end = 0; end < 2; ++end) {
    const int dir = end == 0 ? 1 : -1;
    GameObject& point = Box(street, end == 0 ? "SpawnLeft" : "SpawnRight", dir > 0 ? -50.0f : kViewWidth + 50.0f,
                            people.laneY, 0.0f, 0.0f);
    auto& entrance = point.AddComponent<NPC_Spawner>();
    entrance.DemoView = true;
    entrance.Richtung = dir;
    GameObject* into = &sidewalk;
    MenuWalkers* crowd = &people;
    entrance.NPC = [into, crowd, dir](Scene&) -> GameObject& { return Walker(*into, *crowd, dir); };
    people.entrances[static_cast<size_t>(end)] = &entrance;
    spawner.Spawner[static_cast<size_t>(end)] = &entrance;
  }

  // The evening's lights go over the street.
  GameObject& glow = Box(bg, "EveningLights", 0.0f, 0.0f, kViewWidth, kViewHeight);
  Picture(glow, "Dusk", 0.0f, 0.0f, kViewWidth, kViewHeight, "ui/menu_dusk");
  Image& lamp = Picture(glow, "LampGlow", 96.0f, 520.0f, 120.0f, 120.0f, "ui/glow");
  lamp.gameObject().AddComponent<MenuTwinkle>().low = 0.75f;
  Picture(glow, "StringLights", 262.0f, 514.0f, 210.0f, 60.0f, "ui/string_lights");
  const float kFlies[][2] = {{60, 600}, {180, 560}, {420, 480}, {30, 480}, {230, 640}};
  int n = 0;
  for (const auto& f : kFlies) {
    Image& fly = Picture(glow, "Firefly" + std::to_string(++n), f[0], f[1], 18.0f, 18.0f, "ui/glow");
    auto& tw = fly.gameObject().AddComponent<MenuTwinkle>();
    tw.period = 1.3f + static_cast<float>(n) * 0.3f;
    tw.phase = static_cast<float>(n) * 0.17f;
    tw.wander = 22.0f;
    tw.low = 0.1f;
  }
  variant.overlays = {nullptr, &glow};
}
