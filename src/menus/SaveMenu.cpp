#include "menus/SaveMenu.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "frontend/Infobox.h"
#include "progress/GameFlow.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

void SaveMenu::OnEnable() {
  if (Summary) {
    auto line = [](TextKey label, const std::string& value) {
      return I18n::Format("statLine"_k, {I18n::T(label), value});
    };
    Summary->text = I18n::Format("dayNumber"_k, {GV::Spieltag}) + "\n" + line("Money"_k, I18n::Money(GV::Geld)) + "\n" +
                    line("Reputation"_k, I18n::Percent(static_cast<float>(GV::Reputation)));
  }
  if (SlotText) SlotText->text = GV::SaveGameName;
  if (ContinueWithoutSaving) ContinueWithoutSaving->SetActive(false);
}

void SaveMenu::Speichern() {
  // Saved before the fade, so that a failed write can be told and tried again.
  if (!GameFlow::Save()) {
    Infobox::ShowWarning("warnungSpeichernFehlgeschlagen"_k);
    if (ContinueWithoutSaving) ContinueWithoutSaving->SetActive(true);
    return;
  }
  Weiter();
}

void SaveMenu::Weiter() {
  if (Continue) {
    Continue();
  } else {
    GameFlow::Leave();
  }
}

void SaveMenu::OhneSpeichern() {
  // The fade's end tries once more; it goes on to the next day either way.
  engine::Log().warn("the day ends although the game could not be saved");
  Weiter();
}
