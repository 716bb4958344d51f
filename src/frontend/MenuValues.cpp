/*
 * Brings the game's global values to the screen by polling, so code that changes money, stock or
 * the stand has nobody to notify. Money and stock texts are rebuilt on a change, while the stand's
 * picture and extras are set on each update. The clouds move by frame time.
 */
#include "frontend/MenuValues.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

std::string MenuValues::MoneyText() { return I18n::Money(GV::Geld); }

void MenuValues::Update() {
  const std::string& currency = I18n::T("moneyPattern"_k);
  // The money pattern is compared as well, because another language can change the text while the
  // amount stays the same. Until shown_ is set, values equal to the initial zeros are written too.
  if (Geld && (!shown_ || money_ != GV::Geld || currency_ != currency)) {
    money_ = GV::Geld;
    currency_ = currency;
    Geld->text = MoneyText();
  }
  engine::Text* labels[] = {Zitronen, Zucker, Eis, Becher};
  const int values[] = {GV::Menge_Zitronen, GV::Menge_Zucker, GV::Menge_Eis, GV::Menge_Becher};
  for (int i = 0; i < 4; ++i) {
    if (labels[i] && (!shown_ || stock_[i] != values[i])) {
      stock_[i] = values[i];
      labels[i]->text = std::to_string(values[i]);
    }
  }
  shown_ = true;
}

const char* StandPreview::Picture(int stand) {
  switch (stand) {
    case 2:
      return "stand/cool";
    case 3:
      return "stand/pavilion";
    case 4:
      return "stand/lemonhouse";
    case 5:
      return "stand/foodtruck";
    // Stand 1 and any number not listed get the wooden stand.
    default:
      return "stand/wood";
  }
}

void StandPreview::Update() {
  if (Stand) Stand->sprite = Picture(GV::WelcherStand);
  if (Schirm) Schirm->SetActive(GV::Sonnenschirm);
  if (BoomBox) BoomBox->SetActive(GV::BoomBox);
  if (Neon) Neon->SetActive(GV::NeonSign);
}

void MenuBackground::Update() {
  auto* anim = gameObject().GetComponent<engine::Animator>();
  if (anim && anim->GetInteger("BgAnim") > 0) return;
  float dx = speed * engine::Time::unscaledDeltaTime();
  for (const auto& child : gameObject().children()) {
    if (child->name.rfind("Cloud", 0) != 0) continue;
    // The length of the name sets the pace, so clouds drift apart: "Cloud1" has 6 letters and
    // moves at 0.6 of speed, 7.2 pixels a second at 12; "Cloud10" has 7 and moves at 0.8.
    child->localPosition.x += dx * (0.6f + 0.2f * static_cast<float>(child->name.size() % 3));
    if (child->localPosition.x > engine::kViewWidth + 20.0f) child->localPosition.x = -child->size.x - 20.0f;
  }
}
