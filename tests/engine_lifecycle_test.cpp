// The engine's object model: lifecycle order, activation, templates, removal, triggers,
// timed routines and animation state machines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/backend/headless/HeadlessPlatform.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Call log shared by the test components below, which append in the order the engine calls them,
// so one comparison checks both which hooks ran and their order. SetUp empties it, and tests clear
// it again whenever earlier calls should stay out of the next comparison.
std::vector<std::string> gCalls;

// Logs each hook as "tag.Hook". The tag is fixed at construction and independent of the object's
// name, so renaming an object does not alter its entries; a contact entry instead reads the other
// object's current name.
class Probe : public engine::Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { gCalls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { gCalls.push_back(tag_ + ".OnEnable"); }
  void Start() override { gCalls.push_back(tag_ + ".Start"); }
  void Update() override {
    gCalls.push_back(tag_ + ".Update");
    // Runs after the log entry is written, so whatever the callback causes is logged behind
    // "tag.Update", and a callback that throws still leaves that entry.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { gCalls.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(tag_ + ".OnDestroy"); }
  void OnTriggerEnter(GameObject& other) override { gCalls.push_back(tag_ + ".Enter:" + other.name); }
  std::function<void()> onUpdate;

 private:
  std::string tag_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    engine::EngineConfig config;
    // The process id gives each test process its own data folder, so parallel runs do not share
    // stored files.
    config.dataDir = ::testing::TempDir() + "/engine-lifecycle-" + std::to_string(::getpid());
    engine_ = std::make_unique<engine::Engine>(config, &platform_);
  }
  // Destroys the engine while platform_, whose address it was given, still exists. The member
  // order gives the same guarantee, since platform_ is declared first and so destroyed last.
  void TearDown() override { engine_.reset(); }

  // Registers a scene built by `build` as index 50 and loads it.
  Scene& LoadWith(std::function<void(Scene&)> build) {
    engine_->RegisterScene(50, "test", std::move(build));
    engine_->LoadSceneNow(50);
    return *engine_->ActiveScene();
  }
  // Advances by a fixed 1/60 s, so tests can turn game time into an exact number of frames.
  void Frame() { engine_->Frame(1.0f / 60.0f); }

  engine::HeadlessPlatform platform_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(EngineTest, SceneObjectsWakeInCreationOrderThenStartBeforeTheirFirstUpdate) {
  LoadWith([](Scene& s) {
    s.CreateObject("a").AddComponent<Probe>("a");
    s.CreateObject("b").AddComponent<Probe>("b");
  });
  // No frame has run yet: loading alone wakes and enables the objects, finishing "a" before it
  // begins "b".
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  gCalls.clear();
  Frame();
  Frame();
  // Hooks run in passes over all objects: both Starts, then both Updates, then both LateUpdates.
  // The second frame has no Starts.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                              "b.LateUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectsWakeWhenFirstActivatedAndDisableWhenHidden) {
  GameObject* hidden = nullptr;
  LoadWith([&](Scene& s) {
    GameObject& parent = s.CreateObject("parent");
    hidden = &parent.CreateChild("child");
    hidden->AddComponent<Probe>("c");
    // Hiding the parent after the Probe was added, but still inside the build function, shows that
    // waking waits until the scene is built; otherwise the log would already hold "c.Awake".
    parent.SetActive(false);
  });
  Frame();
  EXPECT_TRUE(gCalls.empty());
  // Activation wakes the child within this call, as the check that follows runs no frame in
  // between.
  hidden->parent()->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  gCalls.clear();
  Frame();
  hidden->parent()->SetActive(false);
  // A frame while hidden must add nothing, so OnDisable and OnEnable end up next to each other in
  // the expected log.
  Frame();
  hidden->parent()->SetActive(true);
  Frame();
  // Start runs once; Awake never again.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate", "c.OnDisable", "c.OnEnable",
                                              "c.Update", "c.LateUpdate"}));
}

TEST_F(EngineTest, ObjectsMadeDuringAFrameStartInTheNextOneAndRemovalsHappenAtItsEnd) {
  engine::Prefab prefab = [](Scene& s) -> GameObject& {
    GameObject& o = s.CreateObject("spawned");
    o.AddComponent<Probe>("n");
    return o;
  };
  Probe* spawner = nullptr;
  Scene& scene = LoadWith([&](Scene& s) { spawner = &s.CreateObject("spawner").AddComponent<Probe>("s"); });
  Frame();
  GameObject* made = nullptr;
  // Stays -1 if the configure callback never runs, which the later comparison with 1 would catch.
  int configuredBeforeAwake = -1;
  spawner->onUpdate = [&] {
    if (made) return;
    made = &scene.Instantiate(prefab, {1, 2}, [&](GameObject& o) {
      // The log size shows when configuring happens: only "s.Update" has been written by then,
      // giving 1. Had Awake and OnEnable come first, it would be 3.
      configuredBeforeAwake = static_cast<int>(gCalls.size());
      o.name = "configured";
    });
  };
  gCalls.clear();
  Frame();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "configured");
  EXPECT_EQ(made->Position(), (engine::Vec2{1, 2}));
  // Configured first, then woken, then started one frame later.
  EXPECT_EQ(configuredBeforeAwake, 1);
  // The newcomer is woken inside the spawner's Update but gets no Start, Update or LateUpdate in
  // this frame.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}));
  gCalls.clear();
  bool destroyOnce = true;
  spawner->onUpdate = [&] {
    if (destroyOnce) scene.Destroy(*made);
    destroyOnce = false;
  };
  Frame();
  // Destroy is called during "s.Update", yet OnDisable and OnDestroy follow "s.LateUpdate". The
  // doomed object still gets its pending Start at the top of the frame, but no Update once it is
  // marked for removal.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"n.Start", "s.Update", "s.LateUpdate", "n.OnDisable", "n.OnDestroy"}));
  // Searches by name because the object behind made has been removed and the pointer must not be
  // followed any more.
  EXPECT_EQ(scene.Find("configured"), nullptr);
}

TEST_F(EngineTest, ABodyReportsEachNewContactWithAZoneOnce) {
  GameObject* walker = nullptr;
  LoadWith([&](Scene& s) {
    GameObject& zone = s.CreateObject("Gate");
    zone.localPosition = {2, 0};
    zone.AddComponent<engine::TriggerZone>(engine::Vec2{1, 1});
    zone.AddComponent<Probe>("gate");
    walker = &s.CreateObject("walker");
    walker->AddComponent<engine::TriggerZone>(engine::Vec2{0.2f, 0.2f}, true);
    walker->AddComponent<Probe>("w");
  });
  Frame();
  // Keeps only the contact entries, as both Probes also log Update and LateUpdate in every frame.
  auto contacts = [] {
    std::vector<std::string> c;
    for (const auto& s : gCalls)
      if (s.find(".Enter:") != std::string::npos) c.push_back(s);
    return c;
  };
  gCalls.clear();
  for (float x : {0.0f, 1.8f, 2.0f, 2.2f, 4.0f, 2.0f}) {
    walker->localPosition = {x, 0};
    Frame();
  }
  // Entering at 1.8, staying until 2.2, leaving, and entering again.
  EXPECT_EQ(contacts(),
            (std::vector<std::string>{"w.Enter:Gate", "gate.Enter:walker", "w.Enter:Gate", "gate.Enter:walker"}));
}

TEST_F(EngineTest, RoutinesResumeAfterTheirWaitInGameTimeAndStopWithTheirObject) {
  Probe* owner = nullptr;
  LoadWith([&](Scene& s) { owner = &s.CreateObject("o").AddComponent<Probe>("o"); });
  Frame();
  std::vector<int> steps;
  int step = 0;
  owner->StartRoutine([&]() -> engine::Wait {
    // Records the step before the switch increments it, so steps lists exactly which resumptions
    // ran.
    steps.push_back(step);
    switch (step++) {
      case 0:
        return engine::Wait::NextFrame();
      case 1:
        return engine::Wait::Seconds(0.5f);
      default:
        return engine::Wait::Done();
    }
  });
  EXPECT_EQ(steps, (std::vector<int>{0}));  // the first step runs at once
  Frame();
  EXPECT_EQ(steps, (std::vector<int>{0, 1}));
  engine_->SetTimeScale(2.0f);  // 0.5 s of game time is 15 frames at double speed
  // Fourteen frames give 14 × 2/60 ≈ 0.467 s, short of the 0.5 s wait; the fifteenth reaches it.
  for (int i = 0; i < 14; ++i) Frame();
  EXPECT_EQ(steps.size(), 2u);
  Frame();
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));

  int ticks = 0;
  owner->StartRoutine([&]() -> engine::Wait {
    ++ticks;
    return engine::Wait::NextFrame();
  });
  Frame();
  owner->gameObject().SetActive(false);
  Frame();
  owner->gameObject().SetActive(true);
  Frame();
  // One tick comes from StartRoutine itself and one from the frame before hiding. Showing the
  // object again does not revive the routine, so the count stays at 2.
  EXPECT_EQ(ticks, 2);
}

TEST_F(EngineTest, AnimatorTakesTriggeredTransitionsAndRunsExitHooks) {
  engine::Animator* anim = nullptr;
  LoadWith([&](Scene& s) { anim = &s.CreateObject("fade").AddComponent<engine::Animator>(); });
  std::vector<std::string> log;
  anim->AddState({"Idle", 0.0f, false, nullptr, {}});
  anim->AddState({"Out",
                  0.5f,
                  false,
                  [&](GameObject&, float t) { log.push_back("pose " + std::to_string(static_cast<int>(t * 100))); },
                  {}});
  anim->AddState({"Done", 0.0f, false, nullptr, {}});
  anim->AddTransition({"Idle", "Out", "Go", nullptr, false});
  // With an empty trigger name this transition needs no SetTrigger call; Out moves on to Done by
  // itself after it has played.
  anim->AddTransition({"Out", "Done", "", nullptr, true});
  anim->OnStateExit("Out", [&] { log.push_back("exit"); });
  anim->OnStateEvent("Out", 0.5f, [&] { log.push_back("half"); });
  Frame();
  EXPECT_EQ(anim->CurrentState(), "Idle");
  anim->SetTrigger("Go");
  // Forty frames are about 0.67 s, enough to play through Out's 0.5 and settle in Done.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(anim->CurrentState(), "Done");
  EXPECT_FALSE(anim->IsTriggerSet("Go"));  // consumed
  // Must stop the test when it fails, because front() and back() are undefined on an empty vector.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front(), "pose 0");
  EXPECT_NE(std::find(log.begin(), log.end(), "half"), log.end());
  // The exit hook being last also proves that Out is not posed again after it has been left.
  EXPECT_EQ(log.back(), "exit");
  EXPECT_EQ(std::count(log.begin(), log.end(), "exit"), 1);
}

TEST_F(EngineTest, AnExceptionInOneComponentStopsOnlyThatStep) {
  Probe* bad = nullptr;
  LoadWith([&](Scene& s) {
    bad = &s.CreateObject("bad").AddComponent<Probe>("bad");
    s.CreateObject("good").AddComponent<Probe>("good");
  });
  bad->onUpdate = [] { throw std::runtime_error("boom"); };
  // The callback already throws in this frame. Checking the next one shows that the failing
  // component stays in the loop and that "good", which comes after it, still gets its turn.
  Frame();
  gCalls.clear();
  Frame();
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "good.Update"), gCalls.end());
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "bad.LateUpdate"), gCalls.end());
}

// Only Update and LateUpdate: the frame loop must keep calling them in creation order
// while components without hooks drop out of its lists, and removals and newcomers join
// in the right places.
class UpdateOnly : public engine::Component {
 public:
  explicit UpdateOnly(std::string tag) : tag_(std::move(tag)) {}
  // Logs the bare tag and nothing for other hooks, so the number of entries equals the number of
  // Updates.
  void Update() override { gCalls.push_back(tag_); }

 private:
  std::string tag_;
};

TEST_F(EngineTest, TheFrameLoopKeepsCreationOrderWhileHooklessComponentsDropOut) {
  GameObject* doomed = nullptr;
  Scene& scene = LoadWith([&](Scene& s) {
    for (const char* tag : {"a", "b", "c", "d"}) {
      GameObject& o = s.CreateObject(tag);
      o.AddComponent<engine::TriggerZone>();  // has no hooks at all
      o.AddComponent<UpdateOnly>(tag);
      if (std::string(tag) == "b") doomed = &o;
    }
  });
  // Gives the loop time to drop the hookless zones before the list of objects changes.
  for (int i = 0; i < 3; ++i) Frame();
  gCalls.clear();
  scene.Destroy(*doomed);
  scene.CreateObject("e").AddComponent<UpdateOnly>("e");
  Frame();
  Frame();
  // Changes made between frames count from the very next one: "b" is gone at once and "e" joins at
  // the end.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "c", "d", "e", "a", "c", "d", "e"}));
}

TEST_F(EngineTest, ActiveInHierarchyFollowsEveryAncestor) {
  GameObject *top = nullptr, *mid = nullptr, *leaf = nullptr;
  Scene& scene = LoadWith([&](Scene& s) {
    top = &s.CreateObject("top");
    mid = &top->CreateChild("mid");
    leaf = &mid->CreateChild("leaf");
    leaf->AddComponent<UpdateOnly>("leaf");
  });
  Frame();
  struct Step {
    GameObject** target;
    bool active;
    bool leafActive;
  };
  // Each step changes one object's own flag. Showing top while mid is still off leaves the leaf
  // hidden, and switching the leaf back on under a hidden top takes effect only when top returns.
  for (const Step& step :
       {Step{&top, false, false}, Step{&mid, false, false}, Step{&top, true, false}, Step{&mid, true, true},
        Step{&leaf, false, false}, Step{&top, false, false}, Step{&leaf, true, false}, Step{&top, true, true}}) {
    (*step.target)->SetActive(step.active);
    gCalls.clear();
    Frame();
    EXPECT_EQ(leaf->activeInHierarchy(), step.leafActive) << (*step.target)->name << " " << step.active;
    EXPECT_EQ(gCalls.size(), step.leafActive ? 1u : 0u);
  }
  // A child made below a hidden object starts hidden; a removed object is inactive.
  mid->SetActive(false);
  EXPECT_FALSE(mid->CreateChild("late").activeInHierarchy());
  mid->SetActive(true);
  EXPECT_TRUE(mid->FindChild("late")->activeInHierarchy());
  scene.Destroy(*mid);
  // The leaf turns inactive as soon as its ancestor is destroyed. Reading it is still valid here
  // because no frame has run to carry out the removal.
  EXPECT_FALSE(leaf->activeInHierarchy());
}

TEST_F(EngineTest, ContactsFollowTheZonesOrderAndSeeZonesMovedByAContact) {
  GameObject *walker = nullptr, *late = nullptr;
  LoadWith([&](Scene& s) {
    for (const char* name : {"Far", "A", "B"}) {
      GameObject& zone = s.CreateObject(name);
      // Far stays out of reach at -5, while A and B share the spot at 2, so only the order of the
      // zones decides which is reported first.
      zone.localPosition = {std::string(name) == "Far" ? -5.0f : 2.0f, 0.0f};
      zone.AddComponent<engine::TriggerZone>(engine::Vec2{1, 1});
    }
    // A zone that the contact with B moves onto the walker.
    late = &s.CreateObject("Late");
    late->localPosition = {9, 9};
    late->AddComponent<engine::TriggerZone>(engine::Vec2{0.5f, 0.5f});
    walker = &s.CreateObject("walker");
    walker->AddComponent<engine::TriggerZone>(engine::Vec2{0.2f, 0.2f}, true);
    walker->AddComponent<Probe>("w");
  });
  Frame();
  class Mover : public engine::Component {
   public:
    GameObject* target = nullptr;
    // Puts the target 0.1 from the walker's position at (2, 0), so the two zones overlap while
    // contacts are still being worked through.
    void OnTriggerEnter(GameObject&) override { target->localPosition = {2.0f, 0.1f}; }
  };
  engine_->ActiveScene()->Find("B")->AddComponent<Mover>().target = late;
  Frame();
  gCalls.clear();
  walker->localPosition = {2, 0};
  Frame();
  // Late was created after B, so its turn comes after B's contact has moved it, and it is reported
  // in the same frame. Contacts fall between Update and LateUpdate.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"w.Update", "w.Enter:A", "w.Enter:B", "w.Enter:Late", "w.LateUpdate"}));
}

}  // namespace
