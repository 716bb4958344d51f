/*
 * Holds a table of street locations and turns a row of it into a playable street scene.
 * RegisterStreetScenes gives the engine one builder per row; when it runs, BuildStreet creates the
 * day's rule components, then the walkers, paths, stand, decorations, cars and weather, then the
 * HUD. The helpers each build one layer and hand back just the pointers BuildStreet has to
 * connect. After that the parts talk through event hooks and button listeners: the weather effect
 * and music wait for DayOpened. Those callbacks keep references to table rows and scene
 * components, so both must outlive them.
 */
#include "scenes/Street.h"

#include <cmath>
#include <memory>

#include "ads/SkipDayAD.h"
#include "audio/SoundManager.h"
#include "day/Geschmacksprofil.h"
#include "day/ManMovement.h"
#include "day/SkipDayCostumer.h"
#include "day/Spawner_verteilung.h"
#include "day/Spielzeit.h"
#include "day/Stand_Script.h"
#include "day/VerkaufsScript.h"
#include "day/testScript.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Navigation.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "engine/UI.h"
#include "frontend/Game_Speed.h"
#include "frontend/TransitionScript.h"
#include "frontend/Widgets.h"
#include "scenery/CarScript.h"
#include "scenery/Emotion_Show.h"
#include "scenery/RandomSpanwer.h"
#include "scenery/Subway_Script.h"
#include "scenery/Verkaufsanim.h"
#include "scenery/Wettereffekte.h"
#include "scenery/WolkeMovement.h"
#include "scenes/DevConsole.h"
#include "scenes/EventLinks.h"
#include "scenes/StreetLayout.h"
#include "scenes/StreetParts.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"

using engine::GameObject;
using engine::Vec2;
namespace L = street_layout;
namespace P = street_parts;

namespace {

// One world unit is 80 picture pixels, so a 480 by 800 picture covers 6 by 10 units, the size
// BuildStreet gives the backdrop.
constexpr float kPixel = 1.0f / 80.0f;
// The angle of the paths against the horizontal (atan 0.6).
constexpr float kPathAngle = 30.963757f;

// Converts a picture size in pixels to world units: Px(160, 80) gives 2 by 1.
Vec2 Px(float w, float h) { return {w * kPixel, h * kPixel}; }

// The table is built on the first call and then lives until the program ends, so references and
// pointers to its rows stay valid; RegisterStreetScenes and StreetLocationOf depend on that. Each
// row follows the field order of StreetLocation. The three flags are night, beach and subway, and
// swapping two of them would still compile.
const std::vector<StreetLocation>& Locations() {
  // clang-format off
  static const std::vector<StreetLocation> kLocations = {
      {SceneIndex::Nachbarschaft, "LVL1", "street/bg_nachbarschaft", "street/sidewalk", "street/road", "street/corridor",
       "Nachbarschaft"_k, "LVL1Taste"_k, false, false, false,
       {{"deco/mailbox", {-2.55f, -2.55f}, Px(44, 74), {0.5f, 0.0f}, 10},
        {"deco/bush", {-0.6f, -3.7f}, Px(70, 48), {0.5f, 0.0f}, 6},
        {"deco/flowers", {0.7f, -0.75f}, Px(60, 40), {0.5f, 0.0f}, 6},
        {"deco/hydrant", {2.25f, 0.35f}, Px(40, 56), {0.5f, 0.0f}, 5}}},
      {SceneIndex::Skatepark, "LVL2", "street/bg_skatepark", "street/sidewalk", "street/road", "street/corridor",
       "LVL2Name"_k, "LVL2Taste"_k, false, false, false,
       {{"deco/skateboard", {-1.4f, -3.5f}, Px(68, 26), {0.5f, 0.0f}, 6},
        {"deco/trashcan", {0.75f, -0.8f}, Px(48, 64), {0.5f, 0.0f}, 10}}},
      {SceneIndex::Innenstadt, "LVL3", "street/bg_innenstadt", "street/sidewalk_tiles", "street/road", "street/corridor",
       "Innenstadt"_k, "LVL3Taste"_k, false, false, false,
       {{"deco/lamp", {-2.55f, -2.4f}, Px(56, 120), {0.32f, 0.0f}, 10},
        {"deco/planter", {0.75f, -0.85f}, Px(76, 76), {0.5f, 0.0f}, 6}}},
      {SceneIndex::Einkaufszentrum, "LVL4", "street/bg_mall", "street/sidewalk_tiles", "street/road", "street/corridor_carpet",
       "Mall"_k, "LVL4Taste"_k, false, false, false,
       {{"deco/balloons", {-2.5f, -2.6f}, Px(56, 112), {0.5f, 0.0f}, 10},
        {"deco/shopping_bags", {0.8f, -0.8f}, Px(64, 64), {0.5f, 0.0f}, 5}}},
      {SceneIndex::Strand, "LVL5", "street/bg_beach", "street/sidewalk_boardwalk", "street/road", "street/corridor",
       "Beach"_k, "LVL5Taste"_k, false, true, false, {}},
      {SceneIndex::HelloweenTown, "LVL6", "street/bg_halloween", "street/sidewalk_night", "street/road_night", "street/corridor",
       "LVL6Name"_k, "LVL6Taste"_k, true, false, false,
       {{"deco/pumpkin", {-2.5f, -2.6f}, Px(60, 54), {0.5f, 0.0f}, 10},
        {"deco/ghost", {0.8f, -0.75f}, Px(56, 70), {0.5f, 0.0f}, 5},
        {"deco/pumpkin", {-0.4f, -3.8f}, Px(60, 54), {0.5f, 0.0f}, 6}}},
      {SceneIndex::Retro, "LVL7", "street/bg_retro", "street/sidewalk_neon", "street/road_night", "street/corridor",
       "LVL7Name"_k, "LVL7Taste"_k, true, false, false,
       {{"deco/neon_palm", {-2.5f, -2.5f}, Px(84, 120), {0.5f, 0.0f}, 10}}},
      {SceneIndex::School, "S2L1", "street/bg_school", "street/sidewalk", "street/road", "street/corridor",
       "S2L1Name"_k, "LVLS2L1Taste"_k, false, false, false,
       {{"deco/flowers", {0.8f, -0.75f}, Px(60, 40), {0.5f, 0.0f}, 6}}},
      {SceneIndex::Street, "S2L2", "street/bg_street", "street/sidewalk_tiles", "street/road", "street/corridor",
       "S2L2Name"_k, "LVLS2L2Taste"_k, false, false, false,
       {{"deco/bench", {0.8f, -0.85f}, Px(100, 60), {0.5f, 0.0f}, 6}}},
      {SceneIndex::Subway, "S2L3", "street/bg_subway", "street/sidewalk_tiles", "street/road", "street/corridor",
       "S2L3Name"_k, "LVLS2L3Taste"_k, false, false, true, {}},
      {SceneIndex::Park, "S2L4", "street/bg_park", "street/sidewalk_gravel", "street/road", "street/corridor",
       "S2L4Name"_k, "LVLS2L4Taste"_k, false, false, false,
       {{"deco/tree", {-2.45f, -2.7f}, Px(96, 110), {0.5f, 0.0f}, 10},
        {"deco/flowers", {0.75f, -0.75f}, Px(60, 40), {0.5f, 0.0f}, 6}}},
      {SceneIndex::Football, "S2L5", "street/bg_football", "street/sidewalk", "street/road", "street/corridor",
       "S2L5Name"_k, "LVLS2L5Taste"_k, false, false, false,
       {{"deco/pennant_flags", {0.8f, -0.4f}, Px(164, 52), {0.5f, 0.0f}, 6}}},
      {SceneIndex::Marina, "S2L6", "street/bg_marina", "street/sidewalk_boardwalk", "street/road", "street/corridor",
       "S2L6Name"_k, "LVLS2L6Taste"_k, false, false, false,
       {{"deco/buoy", {-2.45f, -2.65f}, Px(52, 56), {0.5f, 0.0f}, 10}}},
      {SceneIndex::Arcade, "S2L7", "street/bg_arcade", "street/sidewalk_neon", "street/road_night", "street/corridor_carpet",
       "S2L7Name"_k, "LVLS2L7Taste"_k, true, false, false,
       {{"deco/arcade_cabinet", {-2.5f, -2.55f}, Px(60, 100), {0.5f, 0.0f}, 10}}},
  };
  // clang-format on
  return kLocations;
}

// Makes a stationary trigger area below `parent`. The position is relative to the parent; both
// callers leave their parent object unmoved, so they can pass street coordinates directly.
GameObject& Zone(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const char* tag = "") {
  GameObject& z = parent.CreateChild(name);
  z.localPosition = at;
  z.tag = tag;
  z.AddComponent<engine::TriggerZone>(size, false).stationary = true;
  return z;
}

// A picture that stays put the whole day: the window composes it into the street's
// background once (see SpriteRenderer::still).
GameObject& Still(GameObject& o) {
  // An object without a sprite passes through unchanged. The same object comes back, so the call
  // can wrap P::Picture and the caller can still set the rotation. Pictures that move, such as the
  // clouds and the train, must not be marked.
  if (auto* sr = o.GetComponent<engine::SpriteRenderer>()) sr->still = true;
  return o;
}

// The walking paths: sidewalks, road, crosswalks and the corridor to the stand.
void BuildPaths(engine::Scene& scene, const StreetLocation& loc) {
  GameObject& paths = scene.CreateObject("Paths");
  // Each strip is centred on the x = 0 point of its line and is 1400 pixels, or 17.5 units, long,
  // so it runs well past both sides of the 6-unit backdrop. Sidewalks turn by plus kPathAngle, the
  // road by minus, which makes them cross.
  for (auto [name, at] : {std::pair{"NearSidewalk", L::NearSidewalk(0.0f)}, {"FarSidewalk", L::FarSidewalk(0.0f)}}) {
    Still(P::Picture(&paths, scene, name, loc.sidewalk, at, Px(1400, 90), {0.5f, 0.5f}, P::kSidewalk)).rotation =
        kPathAngle;
  }
  Still(P::Picture(&paths, scene, "Road", loc.road, L::Road(0.0f), Px(1400, 170), {0.5f, 0.5f}, P::kRoad)).rotation =
      -kPathAngle;
  int n = 0;
  // A crosswalk turns 90 degrees further than the road, to about -120.96, so that its length lies
  // across the lanes.
  for (Vec2 at : {Vec2{1.75f, 1.05f}, Vec2{0.0833f, 2.05f}}) {
    Still(P::Picture(&paths, scene, "Crosswalk" + std::to_string(n++), "street/crosswalk", at, Px(170, 90),
                     {0.5f, 0.5f}, P::kCrosswalk))
        .rotation = -kPathAngle - 90.0f;
  }
  // The pivot in the middle of the left edge hangs the corridor on the junction: it extends 6.5
  // units to one side only, where the other strips spread both ways from their centre.
  Still(P::Picture(&paths, scene, "Corridor", loc.corridor, L::kJunction, Px(520, 80), {0.0f, 0.5f}, P::kCorridor))
      .rotation = -kPathAngle;
}

// The zones that steer the walkers, the spawn points and the day's people.
Spawner_verteilung& BuildWalking(engine::Scene& scene) {
  GameObject& zones = scene.CreateObject("Trigger");
  Zone(zones, "Korridor_Trigger_2", L::kJunction, L::kCorridorZone);
  Zone(zones, "Gehweg_Trigger_13", L::kJunction, L::kSidewalkZone);
  Zone(zones, "6", L::Corridor(L::kEntryT), L::kEntryZone, "Trigger_Schlange");
  // The zone's name is its slot number, the same index that testScript::trigger uses below, so
  // both must count the slots alike. The queue zones share one tag and can be told apart by name
  // only.
  for (int i = 4; i >= 0; --i) Zone(zones, std::to_string(i), L::Slot(i), L::kSlotZone, "Trigger_Schlange");
  Zone(zones, "NotfallTrigger", L::Corridor(L::kEmergencyT), {0.3f, 1.0f});
  // Both sidewalks get a zone at either end, four in all, mirrored around x = 0.
  for (float x : {-L::kDeleteX, L::kDeleteX}) {
    Zone(zones, "Delete_Trigger", L::NearSidewalk(x), L::kDeleteZone);
    Zone(zones, "Delete_Trigger", L::FarSidewalk(x), L::kDeleteZone);
  }
  // The positions are static and outlast a scene, so each street writes slots 0 to 4 anew while it
  // is being built; otherwise the previous values would remain.
  for (int i = 0; i < 5; ++i) testScript::trigger[static_cast<size_t>(i)] = L::Slot(i);

  GameObject& planner = scene.CreateObject("Spawner");
  auto& plan = planner.AddComponent<Spawner_verteilung>();
  struct Point {
    const char* name;
    Vec2 at;
    int richtung;
  };
  // Buyers come along the near sidewalk (points 0 and 1), passers-by also on the far one.
  for (const Point& p :
       {Point{"NearLeft", L::NearSidewalk(-L::kSpawnX), 1}, Point{"NearRight", L::NearSidewalk(L::kSpawnX), 3},
        Point{"FarLeft", L::FarSidewalk(-L::kSpawnX), 1}, Point{"FarRight", L::FarSidewalk(L::kSpawnX), 3}}) {
    // The points hang below the planner object, and the planner also keeps them in a list. The
    // index in that list is the point number, so the two near points must stay first in the array
    // above.
    GameObject& o = planner.CreateChild(p.name);
    o.localPosition = p.at;
    auto& spawner = o.AddComponent<NPC_Spawner>();
    spawner.NPC = &P::Customer;
    // Points at the negative end of a sidewalk get 1, those at the positive end 3; a new point has
    // to follow its side.
    spawner.Richtung = p.richtung;
    plan.Spawner.push_back(&spawner);
  }
  return plan;
}

// Puts a car spawner at each end of the road and lists both in one LVL1_EFX schedule.
void BuildCars(engine::Scene& scene) {
  GameObject& cars = scene.CreateObject("Cars");
  auto& schedule = cars.AddComponent<LVL1_EFX>();
  // Normal of the road, pointing to its upper side; traffic keeps to the right.
  Vec2 n{0.5145f, 0.8575f};
  // The first pass starts at the negative end and is shifted against the normal, to the lower side
  // of the road; the second starts at the positive end on the upper side. For a car going down to
  // the right, the lower side is its right-hand lane.
  for (bool down : {true, false}) {
    float x = down ? -L::kCarSpawnX : L::kCarSpawnX;
    GameObject& end = cars.CreateChild(down ? "Down" : "Up");
    end.localPosition = L::Road(x) + n * (down ? -L::kLaneOffset : L::kLaneOffset);
    auto& spawner = end.AddComponent<carSpawner>();
    spawner.runter = down;
    // `k` is captured by value because the loop is long over when a spawner calls the prefab.
    // Either end can produce the same four cars, 1 to 4.
    for (int k = 1; k <= 4; ++k) spawner.cars.push_back([k](engine::Scene& s) -> GameObject& { return P::Car(s, k); });
    schedule.Spawner.push_back(&spawner);
  }
  for (float x : {-L::kCarDeleteX, L::kCarDeleteX}) Zone(cars, "Delete_Trigger_Car", L::Road(x), {0.4f, 1.8f});
}

// Carries what BuildStreet needs after the stand is built: the closed sign goes to VerkaufsScript,
// and the script's pieces go to the trailer keys. Both are plain pointers to objects in the scene.
struct StandParts {
  Stand_Script* script;
  GameObject* closedSign;
};

// Builds all five stands and their extras at once, in one box with one anchor, and leaves them all
// hidden. Because they overlap exactly, changing the stand means only changing which object is
// active.
StandParts BuildStand(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("Stand");
  root.localPosition = L::kStand;
  auto& script = root.AddComponent<Stand_Script>();
  Vec2 box = Px(170, 170), anchor{0.5f, 0.1f};
  auto stand = [&](const char* name, const char* picture) {
    GameObject& o = Still(P::Picture(&root, scene, name, picture, {}, box, anchor, P::kStand));
    o.AddComponent<CheckSign>();
    // The sign is the stand's first child, as CheckSign expects.
    Still(P::Picture(&o, scene, "NeonSign", "stand/neon_sign", {}, box, anchor, P::kStand + 1));
    o.SetActive(false);
    // `o` refers to the object in the scene, not to a local copy, so its address stays good after
    // the lambda returns.
    return &o;
  };
  script.BretterStand = stand("BretterStand", "stand/wood");
  script.CoolerStand = stand("CoolerStand", "stand/cool");
  script.PavillonStand = stand("PavillonStand", "stand/pavilion");
  script.ZitronenHaus = stand("ZitronenHaus", "stand/lemonhouse");
  script.FoodTruck = stand("FoodTruck", "stand/foodtruck");
  // The drawing order climbs in steps above kStand: neon sign 1, parasol and boombox 2, closed
  // sign 3. The closed sign therefore covers everything else on the stand.
  script.Schirm = &Still(P::Picture(&root, scene, "Schirm", "stand/parasol", {}, box, anchor, P::kStand + 2));
  script.BoomBox = &Still(P::Picture(&root, scene, "BoomBox", "stand/boombox", {}, box, anchor, P::kStand + 2));
  script.Schirm->SetActive(false);
  script.BoomBox->SetActive(false);
  GameObject& closed =
      Still(P::Picture(&root, scene, "ClosedSign", "stand/closed_sign", {}, box, anchor, P::kStand + 3));
  closed.SetActive(false);

  // Coins fly from the counter on every sale.
  GameObject& sale = root.CreateChild("Verkaufsanim");
  // The position is local to the stand, so the stand's own place is subtracted from the slot's.
  // The coins start 0.45 to the right of and 0.9 above slot 0, wherever the stand is put.
  sale.localPosition = L::Slot(0) - L::kStand + Vec2{0.45f, 0.9f};
  auto& particles = sale.AddComponent<engine::ParticleSystem>();
  particles.sprite = "fx/coin";
  particles.burst = 7;
  particles.size = 0.3f;
  particles.speed = 2.6f;
  particles.lifetime = 0.7f;
  particles.sortingOrder = P::kSaleParticles;
  sale.AddComponent<Verkaufsanim>().Particle = &particles;
  // The hook captures the particle system by reference; that is sound because the system sits on
  // the same object that is passed as the hook's owner.
  Hook(sale, GameEvents::CupSold, [&particles] { particles.Play(); });
  return {&script, &closed};
}

void BuildDecorations(engine::Scene& scene, const StreetLocation& loc) {
  GameObject& decos = scene.CreateObject("Deko");
  for (const StreetDeco& d : loc.decos) {
    std::string name = d.picture;
    // Keeps what follows the last slash: "deco/mailbox" becomes "mailbox". Without a slash rfind
    // gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    name = name.substr(name.rfind('/') + 1);
    GameObject& o = P::Picture(&decos, scene, name, d.picture, d.at, d.size, d.pivot, P::kPeople);
    // Decorations share the people's layer, and sorting by depth decides whether a walker passes
    // in front of or behind them.
    o.GetComponent<engine::SpriteRenderer>()->sortByDepth = true;
    auto& maybe = o.AddComponent<RandomSpanwer>();
    maybe.Spawnchance = d.chance;
    // A chance of 10 sets the flag as well as the number: the mailbox with 10 gets true, the bush
    // with 6 gets false.
    maybe.Immerspawnen = d.chance >= 10;
  }
  if (loc.beach) {
    auto& beach = decos.AddComponent<Strandset>();
    struct Item {
      const char* picture;
      Vec2 at, size;
    };
    // Two alternative arrangements that use nearly the same spots, for instance (-2.3, -3.0) and
    // (-2.35, -2.85), so showing both would overlap them.
    const std::vector<std::vector<Item>> sets = {
        {{"deco/beach_umbrella", {-2.3f, -3.0f}, Px(110, 116)}, {"deco/beach_towel", {-1.2f, -3.7f}, Px(96, 52)}},
        {{"deco/beach_towel", {-2.35f, -2.85f}, Px(96, 52)}, {"deco/surfboard", {-1.0f, -3.65f}, Px(40, 112)}}};
    for (size_t i = 0; i < sets.size(); ++i) {
      GameObject& set = decos.CreateChild("Set" + std::to_string(i));
      for (const Item& item : sets[i]) {
        std::string name = item.picture;
        P::Picture(&set, scene, name.substr(name.rfind('/') + 1), item.picture, item.at, item.size, {0.5f, 0.0f},
                   P::kPeople)
            .GetComponent<engine::SpriteRenderer>()
            ->sortByDepth = true;
      }
      // Each set starts hidden and is handed to Strandset as one object, so a single SetActive
      // shows or hides all its pictures.
      set.SetActive(false);
      beach.sets.push_back(&set);
    }
  }
  if (loc.subway) {
    P::Picture(&decos, scene, "SubwayEntrance", "street/subway_entrance", {2.35f, -0.75f}, Px(140, 120), {0.5f, 0.1f},
               P::kPeople)
        .GetComponent<engine::SpriteRenderer>()
        ->sortByDepth = true;
    // The train passes behind the streets, along the foot of the station.
    GameObject& train = P::Picture(&decos, scene, "Subway", "street/subway_train", {-8.0f, 2.95f}, Px(640, 110),
                                   {0.5f, 0.0f}, P::kBehindPaths);
    // The picture is 640 pixels or 8 units wide, and 4.96 after scaling. At x = -6.5 its right end
    // is at about -4.0, outside the backdrop's edge at -3, so a pass begins and ends out of sight.
    train.localScale = {0.62f, 0.62f};
    auto& anim = train.AddComponent<engine::Animator>();
    constexpr float kFrom = -6.5f, kTo = 6.5f, kPass = 7.0f;
    // Idle parks the train at x = -20, far off the street. The passes place it from their progress
    // t instead: t = 0.5 puts it at x = 0.
    anim.AddState({"Idle", 0.0f, false, [](GameObject& o, float) { o.localPosition.x = -20.0f; }, {}});
    anim.AddState({"Pass1",
                   kPass,
                   false,
                   [](GameObject& o, float t) {
                     o.localScale.x = 0.62f;
                     o.localPosition.x = kFrom + (kTo - kFrom) * t;
                   },
                   {}});
    anim.AddState({"Pass2",
                   kPass,
                   false,
                   [](GameObject& o, float t) {
                     // The negative scale mirrors the train for the run from right to left. Each
                     // pass sets the sign itself, because the pass before may have left the other
                     // one.
                     o.localScale.x = -0.62f;
                     o.localPosition.x = kTo + (kFrom - kTo) * t;
                   },
                   {}});
    // A pass can start only from Idle, through anim1 or anim2, and leads back only to Idle. No
    // transition joins the two passes, so a train under way is not turned around.
    anim.AddTransition({"Idle", "Pass1", "anim1", nullptr, false});
    anim.AddTransition({"Idle", "Pass2", "anim2", nullptr, false});
    anim.AddTransition({"Pass1", "Idle", "", nullptr, true});
    anim.AddTransition({"Pass2", "Idle", "", nullptr, true});
    train.AddComponent<Subway_Script>().anim = &anim;
  }
}

// A full-view overlay of one colour that tints the street (rain, heat).
GameObject& Tint(engine::Scene& scene, const char* name, engine::Color color) {
  // The canvas gets -10 where the HUD's gets 0, which keeps the tint below the controls. It takes
  // no pointer input, so taps reach what lies under it, and it starts hidden.
  GameObject& root = widgets::CanvasRoot(scene, name, -10);
  auto& img = root.AddComponent<engine::Image>();
  img.shape = engine::Shape::RoundRect;
  img.cornerRadius = 0.0f;
  img.color = color;
  img.raycastTarget = false;
  root.SetActive(false);
  return root;
}

// Returns a factory, not a cloud. The picture list and alpha are copied into it, since it is
// called after BuildWeather has ended. The list must not be empty, because each call reads its
// first entry.
engine::Prefab CloudPrefab(std::vector<std::string> pictures, float alpha) {
  return [pictures, alpha](engine::Scene& s) -> GameObject& {
    // Clouds float over the paths but behind the people, so they never hide a customer.
    GameObject& c = P::Picture(nullptr, s, "Wolke", pictures.front(), {}, Px(160, 80), {0.5f, 0.5f}, P::kPeople - 1);
    c.GetComponent<engine::SpriteRenderer>()->color.a = alpha;
    c.AddComponent<WolkeMovement>().WolkenSprite = pictures;
    return c;
  };
}

// The five weather effects: [0] heat, [1] clouds, [2] mild, [3] rain, [4] sunshine.
std::vector<GameObject*> BuildWeather(engine::Scene& scene, const StreetLocation& loc) {
  GameObject& root = scene.CreateObject("Wetter");
  // Night streets get fainter white clouds, alpha 0.55 instead of 0.95.
  auto white = CloudPrefab({"weather/cloud_1", "weather/cloud_2", "weather/cloud_3"}, loc.night ? 0.55f : 0.95f);
  // All three entries are the same picture, so a rain cloud is dark whichever entry is taken.
  auto dark = CloudPrefab({"weather/dark_cloud", "weather/dark_cloud", "weather/dark_cloud"}, 0.95f);
  // The sun peeks in at the top right corner, in front of the paths; night scenes have none.
  auto sun = [&](GameObject& parent, bool glare) {
    // At night the lambda adds nothing, and the effect simply has no "Sonne" child.
    if (loc.night) return;
    GameObject& holder = parent.CreateChild("Sonne");
    holder.localPosition = {2.55f, 3.75f};
    holder.localScale = {0.8f, 0.8f};
    P::Picture(&holder, scene, "Sun", "weather/sun", {}, {2.0f, 2.0f}, {0.5f, 0.5f}, P::kPeople - 1);
    auto& glow = holder.AddComponent<Sonnenschein>();
    // Only the heat effect asks for the glare; for the mild and sunny effects the pointer keeps
    // its default.
    if (glare)
      glow.glare =
          &P::Picture(&holder, scene, "Glare", "weather/glare", {}, {2.8f, 2.8f}, {0.5f, 0.5f}, P::kPeople - 1);
  };
  // Gives an effect its own cloud spawner. Rain has the shortest interval with 3.5 and sunshine
  // the longest with 14.
  auto clouds = [&](GameObject& parent, engine::Prefab prefab, float interval, int prewarm) {
    auto& sky = parent.CreateChild("Wolken").AddComponent<WolkenSpawner>();
    sky.Wolke = std::move(prefab);
    sky.interval = interval;
    sky.prewarm = prewarm;
  };

  GameObject& heat = root.CreateChild("Hitze");
  sun(heat, true);
  auto& shimmer = heat.CreateChild("Flimmern").AddComponent<Hitzeflimmern>();
  for (float y : {0.6f, -2.4f}) {
    GameObject& band = P::Picture(&shimmer.gameObject(), scene, "Band", "weather/heat_shimmer", {0.0f, y}, Px(480, 120),
                                  {0.5f, 0.5f}, P::kWeatherFront);
    shimmer.bands.push_back(band.GetComponent<engine::SpriteRenderer>());
  }
  GameObject& cloudy = root.CreateChild("Wolken");
  clouds(cloudy, white, 4.0f, 4);
  GameObject& mild = root.CreateChild("Mild");
  sun(mild, false);
  clouds(mild, white, 9.0f, 2);
  mild.CreateChild("Blaetter").AddComponent<Blaetterwind>();
  GameObject& rain = root.CreateChild("Regen");
  clouds(rain, dark, 3.5f, 4);
  rain.CreateChild("Tropfen").AddComponent<Regen>();
  // The tint has its own canvas root, so it does not switch on and off with the rain object by
  // itself; the Farbschleier on the rain object holds the link between them.
  rain.AddComponent<Farbschleier>().tint = &Tint(scene, "RegenTint", engine::Color::Hex("#1E3A5F").WithAlpha(0.22f));
  GameObject& sunny = root.CreateChild("Sonnenschein");
  sun(sunny, false);
  clouds(sunny, white, 14.0f, 1);

  // The order is a contract with StartWeatherAndMusic, which picks an effect by its index here.
  // Inserting or moving an entry means changing the numbers in its switch too.
  std::vector<GameObject*> effects = {&heat, &cloudy, &mild, &rain, &sunny};
  for (GameObject* e : effects) e->SetActive(false);
  heat.AddComponent<Farbschleier>().tint = &Tint(scene, "HitzeTint", engine::Color::Hex("#FF9F1C").WithAlpha(0.10f));
  return effects;
}

// The look and sound of the day: the weather's effect shows and the street's music starts
// (rain has its own track, the secret locations theirs).
void StartWeatherAndMusic(const std::vector<GameObject*>& effects, Music_Manager& music, const StreetLocation& loc) {
  engine::Random& looks = engine::Engine::Get().sceneryRandom();
  // A street track is drawn first and may then be replaced: rain puts its own track in, and the
  // Halloween and retro locations override even that. A rainy Halloween day thus shows rain but
  // plays a Halloween track.
  int track = looks.Range(Clip(Track::Street), Clip(Track::Street) + kStreetTracks);
  auto show = [&effects](size_t i) {
    if (i < effects.size() && effects[i]) effects[i]->SetActive(true);
  };
  // Weather kinds and effect indexes are numbered differently: kind 0 is sunshine at index 4, kind
  // 5 is heat at index 0, and kinds 3 and 4 share the rain at index 3.
  switch (Game_Variables::WetterArt) {
    case 0:
      show(4);
      break;
    case 1:
      show(1);
      break;
    case 2:
      show(2);
      break;
    case 3:
    case 4:
      show(3);
      track = Clip(Track::Rain);
      break;
    case 5:
      show(0);
      break;
    default:
      // An unknown kind leaves all effects hidden, but the music still starts.
      engine::Log().warn("unknown weather kind {}; no weather effect", Game_Variables::WetterArt);
      break;
  }
  if (loc.scene == SceneIndex::HelloweenTown)
    track = looks.Range(Clip(Track::Halloween), Clip(Track::Halloween) + kSecretTracks);
  if (loc.scene == SceneIndex::Retro) track = looks.Range(Clip(Track::Retro), Clip(Track::Retro) + kSecretTracks);
  music.Music(track);
}

// The customers' emotions show in their speech bubbles, and their outcomes sound.
void ConnectCustomers(GameObject& owner, SoundManager& sfx) {
  // The bubble is reached through the customer's ManMovement, and a missing link anywhere on the
  // way ends the hook quietly. A settled mood stops the bubble's idle before the emotion is set.
  Hook(owner, GameEvents::CustomerMood, [](GameObject& who, Emotion emotion, bool settled) {
    auto* customer = who.GetComponent<ManMovement>();
    auto* bubble = customer && customer->Speechbubble ? customer->Speechbubble->GetComponent<Emotion_Show>() : nullptr;
    if (!bubble) return;
    if (settled) bubble->StopIdle();
    bubble->EmotionANzeiger(static_cast<int>(emotion));
  });
  // Shared by the three unhappy outcomes below. Their hooks copy this lambda, because it is local
  // here and they run later; the SoundManager it refers to sits on the owner object.
  auto upset = [&sfx] {
    sfx.FX(engine::Engine::Get().sceneryRandom().Range(Clip(Sfx::Upset), Clip(Sfx::Upset) + kUpsetClips));
  };
  Hook(owner, GameEvents::CustomerServed, [&sfx](GameObject&, int) {
    sfx.FX(engine::Engine::Get().sceneryRandom().Range(Clip(Sfx::Sale), Clip(Sfx::Sale) + kSaleClips));
  });
  Hook(owner, GameEvents::CustomerRefused, [upset](GameObject&) { upset(); });
  Hook(owner, GameEvents::CustomerGaveUp, [upset](GameObject&) { upset(); });
  Hook(owner, GameEvents::CustomerTurnedAway, [upset](GameObject&, TurnAway why) {
    // A full queue sends people away without a sound; an empty stand upsets them.
    if (why == TurnAway::StandEmpty) upset();
  });
}

}  // namespace

// Searches the table in order. The result points into the static table, so a caller may keep it
// and must not delete it.
const StreetLocation* StreetLocationOf(int buildIndex) {
  for (const StreetLocation& l : Locations()) {
    if (BuildIndex(l.scene) == buildIndex) return &l;
  }
  return nullptr;
}

// `loc` must outlive the scene, since the DayOpened hook holds it by reference. A table row does;
// a temporary would not.
void BuildStreet(engine::Scene& scene, const StreetLocation& loc) {
  // The day's rule components come first: they start and update in this order.
  GameObject& day = scene.CreateObject("Spielzeit");
  auto& spielzeit = day.AddComponent<Spielzeit>();
  scene.CreateObject("LVL").AddComponent<lvl_Parameter>();
  auto& queue = scene.CreateObject("QueueRegistry").AddComponent<testScript>();
  auto& verkauf = scene.CreateObject("Verkauf").AddComponent<VerkaufsScript>();
  auto& geschmack = scene.CreateObject("Geschmack").AddComponent<Geschmacksprofil>();
  auto& sfx = scene.CreateObject("SFX").AddComponent<SoundManager>();
  auto& music = scene.CreateObject("Music").AddComponent<Music_Manager>();
  ConnectCustomers(sfx.gameObject(), sfx);
  Spawner_verteilung& planner = BuildWalking(scene);

  Still(P::Picture(nullptr, scene, "Backdrop", loc.backdrop, {}, {6.0f, 10.0f}, {0.5f, 0.5f}, P::kBackdrop));
  BuildPaths(scene, loc);
  StandParts stand = BuildStand(scene);
  // The stand creates this sign hidden, and VerkaufsScript gets the pointer to it.
  verkauf.OutofBusiness_Sign = stand.closedSign;
  BuildDecorations(scene, loc);
  BuildCars(scene);
  std::vector<GameObject*> weather = BuildWeather(scene, loc);
  // The effect list is copied into the hook because the local vector ends with this function, long
  // before the day opens. `music` and `loc` live on and can be referred to.
  Hook(day, GameEvents::DayOpened, [weather, &music, &loc] { StartWeatherAndMusic(weather, music, loc); });

  P::Hud hud = P::BuildHud(scene, loc);
  auto& speed = hud.buttons->AddComponent<Game_Speed>();
  speed.GamespeedText = hud.speedLabel;
  speed.blur = hud.blur;
  hud.skip->AddListener([&spielzeit] { spielzeit.Skipday(); });
  // The day's adverts: the booked video, and an interstitial on every third skip.
  auto& adverts = scene.CreateObject("Adverts").AddComponent<SkipDayAD>();
  adverts.day = &spielzeit;
  // Both listeners hang on the skip control itself, so any click on it, including the one the Yes
  // button makes below, skips the day and also calls ShowVideoAd.
  hud.skip->AddListener([&adverts] { adverts.ShowVideoAd(); });
  // The skip question holds the day while it is up; skipping goes through the skip control.
  auto held = std::make_shared<float>(1.0f);
  GameObject* question = hud.skipQuestion;
  engine::Button* skipNow = hud.skip;
  // The opening and closing listeners are separate copies, so the saved speed sits in a shared
  // float that both can reach. With the day at speed 2, opening stores 2 and sets 0, and closing
  // sets 2 again.
  hud.skipAsk->AddListener([question, held] {
    *held = engine::Time::timeScale();
    // The speed must be saved before this line, or 0 would be stored and the day would stay frozen
    // after the question.
    engine::Time::setTimeScale(0.0f);
    question->SetActive(true);
  });
  auto closeQuestion = [question, held] {
    question->SetActive(false);
    engine::Time::setTimeScale(*held);
  };
  hud.skipNo->AddListener(closeQuestion);
  // The question closes first, so the time scale is back to its saved value when the skip runs.
  // Click then goes through all listeners of the skip control instead of repeating them here.
  hud.skipYes->AddListener([closeQuestion, skipNow] {
    closeQuestion();
    skipNow->Click();
  });
  engine::BackPresses(*question, *hud.skipNo);
  // The back key and the raised focus priority both belong to No, the answer that just lets the
  // day go on.
  hud.skipNo->focusPriority = 1;
  hud.speed->AddListener([&speed] { speed.ChangeSpeed(); });
  hud.pause->AddListener([&speed] { speed.Pause(1); });
  hud.resume->AddListener([&speed] { speed.Pause(0); });
  // The back key pauses the day; on the pause it resumes, on the report it continues.
  engine::OnBack(
      *hud.buttons, [&speed] { speed.Pause(1); }, {}, engine::BackLayer::kScreen);
  engine::BackPresses(*hud.blur, *hud.resume);
  engine::BackPresses(*hud.infobox, *hud.next);
  hud.resume->focusPriority = 1;
  hud.next->focusPriority = 1;

  auto& outcomes = hud.infobox->AddComponent<SkipDayCostumer>();
  // The counters are indexed by outcome number, not by place on the screen; BuildHud fills all
  // eight entries from its two rows.
  for (int i = 0; i < 8; ++i) outcomes.Costumer[static_cast<size_t>(i)] = hud.counters[i];
  hud.infobox->AddComponent<GeschmacksFreischalter>().InfoboxGeschmackText = hud.tasteHint;

  spielzeit.Infobox = hud.infobox;
  spielzeit.Buttons = hud.buttons;
  spielzeit.InfoBoxText = hud.report;
  // Spielzeit takes the planner's object here, not the component.
  spielzeit.Spawner = &planner.gameObject();

  BuildDevConsole(scene, &queue);
  BuildTrailerKeys(scene, stand.script->Schirm, stand.script->BoomBox, stand.script->BretterStand,
                   stand.script->CoolerStand);
  BuildTransition(scene);
  geschmack.ImMenu = false;
  // Continue leaves the street through Geschmacksprofil, which starts the transition.
  hud.next->AddListener([&geschmack] { geschmack.StartTransition(); });
}

// `loc` is a reference to a row of the static table, so the builder may capture it by reference
// and run at any later time. If the loop variable were a copy, every builder would be left with a
// dangling reference.
void RegisterStreetScenes(engine::Engine& engine) {
  for (const StreetLocation& loc : Locations()) {
    engine.RegisterScene(BuildIndex(loc.scene), loc.sceneName, [&loc](engine::Scene& s) { BuildStreet(s, loc); });
  }
}
