/*
 * Drives two independent street displays: a banner that fills its texts once and then fades on
 * real time, and a day gauge recomputed from the day clock every frame.
 */
#include "day/Ortsschild.h"

#include <algorithm>

#include "day/Spielzeit.h"
#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"
#include "text/I18n.h"

void Ortsschild::Start() {
  if (!group) group = gameObject().GetComponent<engine::CanvasGroup>();
  if (Name) Name->text = I18n::T(NameKey);
  if (Hint) Hint->text = I18n::T(HintKey);
  const int rent = lvl_Parameter::Rent(Game_Variables::Season, Game_Variables::WelchesLVL);
  if (Rent) Rent->text = I18n::T("reportMoneyRent"_k) + " " + I18n::Money(-static_cast<float>(rent));
  if (RentBadge) RentBadge->SetActive(rent > 0);
}

void Ortsschild::Update() {
  time_ += engine::Time::unscaledDeltaTime();
  // With stay 4.5 and fade 0.6, alpha at 4.8 s is 1 - 0.3 / 0.6 = 0.5.
  float alpha = time_ < stay ? std::min(1.0f, time_ / 0.25f) : 1.0f - (time_ - stay) / fade;
  if (group) group->alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha <= 0.0f) gameObject().SetActive(false);
}

void Tagesuhr::Update() {
  float day = Game_Variables::Spielzeit;
  // A day length of zero shows as a full bar instead of dividing by zero.
  float t = day > 0.0f ? std::clamp(Spielzeit::Zeitzaehler / day, 0.0f, 1.0f) : 1.0f;
  if (bar)
    if (auto* img = bar->GetComponent<engine::Image>()) img->fillAmount = t;
  if (marker) marker->localPosition.x = markerFrom + (markerTo - markerFrom) * t;
}
