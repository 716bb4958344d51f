// The `idle` and `random` strategies: the least a player can do, and a player who presses
// whatever can be pressed.
#include <random>

#include "app/Player.h"
#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;

// Makes no choices: keeps the first recipe and price, invests nothing, and only buys the
// smallest pack of a supply that has run out (else no day could start).
class IdlePlayer : public QueuePlayer {
 private:
  void Morning() override {
    const struct {
      bool out;
      const char* tab;
      const char* pack;
    } kSupplies[] = {
        {GV::Menge_Zitronen < GV::Rezept_Zitrone, "Zitrone", "Zitronen_Menu/Zitronen1"},
        {GV::Menge_Zucker < GV::Rezept_Zucker, "Zucker", "Zucker_Menu/Zucker1"},
        {GV::Menge_Eis < GV::Rezept_Eis, "Eis", "Eiswuerfel_Menu/Eis1"},
        {GV::Menge_Becher <= 0, "Becher", "Becher_Menu/Becher1"},
    };
    bool shop = false;
    for (const auto& s : kSupplies) {
      if (!s.out) continue;
      if (!shop) Tap("Canvas/Button_task/Kaufen");
      shop = true;
      Tap(std::string("Canvas/KaufMenu/Tabs/") + s.tab);
      Tap(std::string("Canvas/KaufMenu/") + s.pack + "/more");
    }
    if (shop) Tap("Canvas/KaufMenu/Overview/Kaufen");
    Tap("Canvas/Button_task/StartDay");
  }
};

// Presses a random control that a finger could reach, now and then, through the pointer
// as the window's touches do. Its choices come from its own generator.
class RandomPlayer : public Player {
 public:
  explicit RandomPlayer(uint64_t seed) : rng_(seed ^ 0xA5A5F00DBEEF1234ULL) {}

  void Act(engine::Engine& engine) override {
    if (--cooldown_ > 0) return;
    cooldown_ = 4 + static_cast<int>(rng_() % 24);
    engine::Scene* scene = engine.ActiveScene();
    if (!scene) return;
    std::vector<engine::Selectable*> controls = engine::ui::Reachable(*scene);
    if (controls.empty()) return;
    engine::Selectable* c = controls[rng_() % controls.size()];
    engine::Rect r = engine::ui::ScreenRect(c->gameObject());
    engine::Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    engine.input().QueuePointer(at, true);
    engine.input().QueuePointer(at, false);
    ++taps_;
  }

 private:
  std::mt19937_64 rng_;
  int cooldown_ = 1;
};

}  // namespace

std::unique_ptr<Player> MakeIdlePlayer() { return std::make_unique<IdlePlayer>(); }
std::unique_ptr<Player> MakeRandomPlayer(uint64_t seed) { return std::make_unique<RandomPlayer>(seed); }
