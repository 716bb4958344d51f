#include "frontend/MenuValues.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

std::string MenuValues::MoneyText() { return FormatDot00(GV::Geld) + I18n::T("currency"); }

void MenuValues::Update() {
  if (Geld) Geld->text = MoneyText();
  if (Zitronen) Zitronen->text = std::to_string(GV::Menge_Zitronen);
  if (Zucker) Zucker->text = std::to_string(GV::Menge_Zucker);
  if (Eis) Eis->text = std::to_string(GV::Menge_Eis);
  if (Becher) Becher->text = std::to_string(GV::Menge_Becher);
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
    child->localPosition.x += dx * (0.6f + 0.2f * static_cast<float>(child->name.size() % 3));
    if (child->localPosition.x > engine::kViewWidth + 20.0f) child->localPosition.x = -child->size.x - 20.0f;
  }
}
