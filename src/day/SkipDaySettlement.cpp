/*
 * Books the rest of a day in one pass, with no customers walking. Settle takes the planned buyers
 * less those served or lost so far, and a random percentage splits them into those who reach the
 * counter and those who give up. Each one at the counter goes through the pitcher, the price, the
 * stock and the sale in that order. The results land in the shared game variables and the outcome
 * counters, so the report has to be written afterwards.
 */
#include "day/SkipDaySettlement.h"

#include "day/SkipDayCostumer.h"
#include "day/VerkaufsScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"

using GV = Game_Variables;

void SkipDaySettlement::RefillPitcher() {
  if (GV::Limonade != 0) return;
  // Both ingredients are checked before either is taken, so a failed mix leaves the stock as it
  // was.
  if (GV::Menge_Zitronen < GV::Rezept_Zitrone || GV::Menge_Zucker < GV::Rezept_Zucker) {
    GV::OutofBuisiness = true;
    GV::outofBusinessgegangen += 1;
  } else {
    GV::Menge_Zitronen -= GV::Rezept_Zitrone;
    GV::Menge_Zucker -= GV::Rezept_Zucker;
    GV::Limonade = GV::CupsPerPitcher;
    VerkaufsScript::SetLimomachen(false);
    GameEvents::StockChanged.Raise();
  }
}

void SkipDaySettlement::Settle() {
  engine::Random& rng = engine::Engine::Get().random();
  auto& counter = SkipDayCostumer::CostumerEmotionCounter;
  using O = SkipDayCostumer::Outcome;
  RefillPitcher();
  // Buyers who already walked away (refused, gave up, turned away) are settled; only the
  // others are left to estimate.
  int settled = counter[O::kGaveUp] + counter[O::kRefused] + counter[O::kStandEmpty] + counter[O::kQueueFull];
  int remaining = GV::PotentielleKunden - GV::bedienteKunden - settled;
  if (remaining < 0) {
    engine::Log().warn("more customers served ({}) or settled ({}) than planned ({}); nobody is left to settle",
                       GV::bedienteKunden, settled, GV::PotentielleKunden);
    remaining = 0;
  }
  int p = Zufallbedienen();
  // With 7 buyers left and a share of 85, 5.95 is cut to 5 who reach the counter; the difference,
  // 2, gives up, so the two groups add up to the 7.
  int n = Truncate(static_cast<float>(remaining) / 100.0f * static_cast<float>(p));
  int w = remaining - n;
  counter[O::kGaveUp] += w;
  GV::Kunden_Warten += w;
  GV::Schlechtbewertung += w;
  GV::ReputationsSaldo -= static_cast<float>(w);
  engine::Log().debug("skip day: {} reach the counter, {} waited too long ({} %)", n, w, p);
  auto turnedAway = [&] {
    GV::ReputationsSaldo -= 0.5f;
    GV::outofBusinessgegangen += 1;
    GV::Schlechtbewertung += 1;
    counter[O::kStandEmpty] += 1;
  };
  for (int i = 0; i < n; ++i) {
    RefillPitcher();
    rng.Range(0, 4);
    int t = rng.Range(0, 10);
    int v = rng.Range(0, 10);
    // The price comes before the stock, so a buyer who refuses it counts as refused even when the
    // stand is empty.
    if (!VerkaufsScript::PreisAkzeptiert(v)) {
      counter[O::kRefused] += 1;
      continue;
    }
    if (GV::OutofBuisiness) {
      turnedAway();
      continue;
    }
    if (GV::Menge_Becher > 0 && GV::Menge_Eis >= GV::Rezept_Eis) {
      if (VerkaufsScript::wirdbedient(true)) {
        int score = VerkaufsScript::ZufriedenheitsScript(t);
        // The score is used directly as the counter index, so it must stay within 0 to 3 or it
        // would land in the counters of the lost buyers.
        counter[static_cast<size_t>(score)] += 1;
      }
      continue;
    }
    GV::OutofBuisiness = true;
    turnedAway();
  }
  VerkaufsScript::SetLimomachen(false);
}

int SkipDaySettlement::Zufallbedienen() {
  int lo = 80, hi = 130;
  for (bool owned : {GV::Entsafter, GV::BoomBox, GV::Sonnenschirm, GV::Kassensystem, GV::HighendAbfüllsystem,
                     GV::HighendEntsafter}) {
    if (owned) {
      lo += 5;
      hi -= 5;
    }
  }
  float level = static_cast<float>(GV::WelchesLVL);
  int a = Truncate(static_cast<float>(lo) / 100.0f * level);
  int b = Truncate(static_cast<float>(hi) / 100.0f * level);
  // Without equipment at location index 3, the bounds 80 and 130 move by 2 (from 2.4) and 3 (from
  // 3.9) to 78 and 133; a draw above 100 counts as 100.
  int draw = engine::Engine::Get().random().Range(lo - a, hi + b);
  if (draw < 0) {
    // Only a location index far outside 3 to 9 gets here.
    engine::Log().warn("counter share {} at location index {}; nobody reaches the counter", draw, GV::WelchesLVL);
    draw = 0;
  }
  return draw > 100 ? 100 : draw;
}
