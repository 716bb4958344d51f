/*
 * Builds the walkers and cars of a street as trees of game objects. Customer puts the body
 * together first, from a table of rig parts, then adds the patience bar and the speech bubble. Its
 * behaviour components come last, because they are handed pointers to the objects made before
 * them. Picture is the shared step for single sprites, and a car is one such sprite with a trigger
 * zone and a script.
 */
#include "scenes/StreetParts.h"

#include <algorithm>
#include <cmath>

#include "day/ManMovement.h"
#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "scenery/CarScript.h"
#include "scenery/Emotion_Show.h"
#include "scenery/RandomLook.h"
#include "scenery/WalkCycle.h"
#include "scenes/StreetLayout.h"

namespace street_parts {

using engine::GameObject;
using engine::Vec2;

namespace {

// World units per drawing pixel: 80 pixels make one unit, so the 48 pixel shadow is 0.6 units
// wide.
constexpr float kPixel = 1.0f / 80.0f;

// Colours the patience bar by how much of the patience is used: calm green, then orange,
// then red just before the customer gives up.
class Geduldsfarbe : public engine::Component {
 public:
  engine::SpriteRenderer* bar = nullptr;
  void LateUpdate() override {
    if (!bar) return;
    // The bar's height scale doubles as the share of patience used, so no other value has to be
    // kept in step.
    float used = std::clamp(gameObject().localScale.y, 0.0f, 1.0f);
    static const engine::Color calm = engine::Color::Hex("#5DBB63"), warn = engine::Color::Hex("#FF9F1C"),
                               late = engine::Color::Hex("#E5484D");
    auto mix = [](engine::Color a, engine::Color b, float t) {
      return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
    };
    // Each half of the range is stretched to 0..1: 0.25 is halfway from calm to warn, 0.75 halfway
    // from warn to late. Both branches give warn at 0.5, so the colour does not jump.
    bar->color = used < 0.5f ? mix(calm, warn, used * 2.0f) : mix(warn, late, (used - 0.5f) * 2.0f);
  }
};

// Places a part by its joint, so that it turns there. The table measures y downwards from the top,
// the world upwards from the feet, hence the flipped signs: a joint at the top edge (py = 0)
// becomes pivot y 1.
GameObject& RigPart(GameObject& parent, const WalkerRigPart& p) {
  GameObject& o = parent.CreateChild(p.name);
  float jx = p.x + p.px * p.w, jy = p.y + p.py * p.h;
  o.localPosition = {(jx - kRigFeetX) * kPixel, (kRigFeetY - jy) * kPixel};
  o.size = {p.w * kPixel, p.h * kPixel};
  o.pivot = {p.px, 1.0f - p.py};
  o.AddComponent<engine::SpriteRenderer>(std::string("NPC_SPRITES/look0/") + p.name, p.order);
  return o;
}

}  // namespace

GameObject& Picture(GameObject* parent, engine::Scene& scene, const std::string& name, const std::string& picture,
                    Vec2 position, Vec2 size, Vec2 pivot, int order) {
  // With a parent the position is relative to it; with null the object stands at the top level of
  // the scene.
  GameObject& o = parent ? parent->CreateChild(name) : scene.CreateObject(name);
  o.localPosition = position;
  o.size = size;
  o.pivot = pivot;
  o.AddComponent<engine::SpriteRenderer>(picture, order);
  return o;
}

GameObject& Customer(engine::Scene& scene) {
  namespace L = street_layout;
  GameObject& root = scene.CreateObject("NPC");
  root.tag = "NPC";
  // The child orders, 0 for the shadow to 11 for the emotion, are meant within this group; the
  // walker as a whole takes kPeople.
  root.AddComponent<engine::SortingGroup>(kPeople);
  root.AddComponent<engine::TriggerZone>(L::kBody, true);
  auto& anim = root.AddComponent<engine::Animator>();

  Picture(&root, scene, "Shadow", "npc/shadow", {0.0f, 0.0f}, {48 * kPixel, 14 * kPixel}, {0.5f, 0.5f}, 0);
  GameObject& body = root.CreateChild("Body");
  GameObject& legs = body.CreateChild("Legs");
  GameObject& upper = body.CreateChild("Upper");
  // The legs swing below the body, which bobs: legs first (back, front), then the rest.
  GameObject* parts[7] = {};
  // The slots filled here are read by index further down: 0 and 1 are the legs, 2 and 6 the arms.
  // Reordering kWalkerRig changes which part swings, and it may hold at most seven parts, two of
  // them legs.
  int n = 0;
  for (const WalkerRigPart& p : kWalkerRig)
    if (p.leg()) parts[n++] = &RigPart(legs, p);
  for (const WalkerRigPart& p : kWalkerRig)
    if (!p.leg()) parts[n++] = &RigPart(upper, p);

  // The patience bar beside the head: a frame and the bar that grows inside it.
  GameObject& frame = Picture(&root, scene, "Waitbar", "npc/waitbar_frame", {-0.47f, 0.6f}, {10 * kPixel, 40 * kPixel},
                              {0.5f, 0.0f}, 8);
  frame.localScale = {1.15f, 1.15f};
  // The pivot is 3 pixels up the 40 pixel picture (0.075 * 40) and sits 3 pixels up the frame, so
  // the foot of the bar stays put while it grows and the full bar covers the frame exactly.
  GameObject& fill = Picture(&frame, scene, "Geduldbar", "npc/waitbar_fill", {0.0f, 3 * kPixel},
                             {10 * kPixel, 40 * kPixel}, {0.5f, 0.075f}, 9);
  fill.localScale = {1.0f, 0.0f};
  fill.AddComponent<Geduldsfarbe>().bar = fill.GetComponent<engine::SpriteRenderer>();
  frame.SetActive(false);

  // The speech bubble, its tail pointing at the head.
  GameObject& bubble = Picture(&root, scene, "Speechbubble", "bubble/bubble", {0.12f, 1.1f}, {56 * kPixel, 52 * kPixel},
                               {13.0f / 56.0f, 2.0f / 52.0f}, 10);
  // Measured from the bubble's pivot at its tail: 13 + 15 = 28 pixels from the left, the middle of
  // the 56 pixel bubble.
  GameObject& emotion = Picture(&bubble, scene, "Emotion", "bubble/emotion_4", {15 * kPixel, 28.5f * kPixel},
                                {36 * kPixel, 36 * kPixel}, {0.5f, 0.5f}, 11);
  auto& show = bubble.AddComponent<Emotion_Show>();
  show.renderer = emotion.GetComponent<engine::SpriteRenderer>();
  auto& idle = bubble.AddComponent<engine::Animator>();
  // Copied into the state, which outlives this call. The height is set from it, not added to, so
  // the bobbing cannot drift.
  float baseY = bubble.localPosition.y;
  idle.AddState({"Idle",
                 1.4f,
                 true,
                 [baseY](GameObject& o, float t) { o.localPosition.y = baseY + 0.035f * std::sin(t * 6.2831853f); },
                 {}});
  show.idle = &idle;

  auto& walker = root.AddComponent<ManMovement>();
  walker.NPC_Anim = &anim;
  walker.geschwindigkeit = L::kWalkSpeed;
  walker.gesammtbediendauer = L::kServingTime;
  walker.NPC_Groesse = 1.0f;
  walker.Speechbubble = &bubble;
  walker.waitbar = &frame;
  walker.Geduldbar = &fill;
  walker.body = &body;

  auto& cycle = root.AddComponent<WalkCycle>();
  cycle.anim = &anim;
  cycle.legBack = parts[0];
  cycle.legFront = parts[1];
  cycle.armBack = parts[2];
  cycle.armFront = parts[6];
  // Only the upper part, so the legs group is left out; the walker above gets the whole Body, legs
  // included.
  cycle.body = &upper;

  auto& look = root.AddComponent<RandomLook>();
  // Gives look0 up to kLooks - 1; RigPart starts every walker with the look0 pictures.
  for (int i = 0; i < RandomLook::kLooks; ++i) look.spritesheetname.push_back("look" + std::to_string(i));
  return root;
}

// The number goes straight into the picture names: 2 gives car/car_2 and car/car_2_down. The car
// is created at the origin, so the caller has to place it.
GameObject& Car(engine::Scene& scene, int number) {
  std::string base = "car/car_" + std::to_string(number);
  GameObject& car = Picture(nullptr, scene, "Car", base, {}, {112 * kPixel, 78 * kPixel}, {0.5f, 0.2f}, kPeople);
  car.GetComponent<engine::SpriteRenderer>()->sortByDepth = true;
  car.AddComponent<engine::TriggerZone>(Vec2{0.6f, 0.3f}, true);
  auto& script = car.AddComponent<CarScript>();
  script.runterSprite = base + "_down";
  return car;
}

}  // namespace street_parts
