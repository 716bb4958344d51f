#include "menus/Advertising_Menu.h"

#include "audio/SoundManager.h"
#include "day/AdvertisingDay.h"
#include "engine/UI.h"
#include "frontend/Infobox.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

struct Campaign {
  const char* word;
  int price;
  int run;
  int* left;
};

const Campaign* CampaignOf(const std::string& word) {
  static const Campaign kCampaigns[] = {{"Flyer", 1, 1, &GV::Flyerleft},
                                        {"SocialMedia", 5, 5, &GV::SocialMedialeft},
                                        {"Newspaper", 5, 2, &GV::Newspaperleft},
                                        {"Radio", 10, 3, &GV::Radioleft},
                                        {"TV", 20, 5, &GV::TVleft}};
  for (const Campaign& c : kCampaigns)
    if (word == c.word) return &c;
  return nullptr;
}

}  // namespace

void Advertising_Menu::ADD_Laden() {
  if (Infobox::LoadRewardedAdvert) Infobox::LoadRewardedAdvert();
}

void Advertising_Menu::Start() {
  Name = gameObject().name;
  GetInfo();
}

void Advertising_Menu::GetInfo() {
  if (Name == "InADD") Laufzeit = GV::InADD;
  if (Name == "Flyer") Laufzeit = GV::Flyerleft;
  if (Name == "Social_Media") Laufzeit = GV::SocialMedialeft;
  if (Name == "NewsPaper") Laufzeit = GV::Newspaperleft;
  if (Name == "Radio") Laufzeit = GV::Radioleft;
  if (Name == "TV_Spot") Laufzeit = GV::TVleft;
  if (Laufzeit <= 0) {
    if (Beschreibung) Beschreibung->SetActive(true);
    if (Running) Running->SetActive(false);
    return;
  }
  ShowRunning();
  ADD_Laden();
}

void Advertising_Menu::ShowRunning() {
  if (Beschreibung) Beschreibung->SetActive(false);
  if (Running) Running->SetActive(true);
  if (LaufzeitText)
    LaufzeitText->text = I18n::T("WerbungLaufzeit") + " " + std::to_string(Laufzeit) + " " + I18n::T("Days");
  if (slider) slider->SetValue(static_cast<float>(Laufzeit), false);
}

void Advertising_Menu::InAddActive() {
  Laufzeit = GV::InADD;
  ShowRunning();
}

void Advertising_Menu::SetInfo(const std::string& Werbung) {
  if (Werbung == "InADD") {
    if (GV::Geld >= 0.0f) {
      GV::InADD = 1;
      GV::geschalteneWerbung += 1;
      GV::Werbevideo += 1;
      if (GV::WerbungsWarnungsAnzeigeDeaktivieren) InAddActive();
    }
  } else if (const Campaign* c = CampaignOf(Werbung)) {
    if (GV::Geld >= static_cast<float>(c->price)) {
      *c->left = c->run;
      GV::Geld -= static_cast<float>(c->price);
      GV::geschalteneWerbung += 1;
      GameEvents::MoneyChanged.Raise(-static_cast<float>(c->price));
      SoundManager::Play(Sfx::Purchase);
    }
  }
  GetInfo();
}

void Advertising_Menu::WerbungNewDay() { AdvertisingDay::WerbungNewDay(); }

void Advertising_Menu::WerbungAufrechnen() { AdvertisingDay::WerbungAufrechnen(); }

void Werbung_Freigeschalten::Start() {
  int level = GV::Forschung_Vermarktung;
  if (Social) Social->SetActive(level >= 1);
  if (Zeitung) Zeitung->SetActive(level >= 2);
  if (Radio) Radio->SetActive(level >= 3);
  if (TV) TV->SetActive(level >= 4);
  CheckMoneyButton();
}

void Werbung_Freigeschalten::CheckMoneyButton() {
  const std::pair<engine::Button*, float> buttons[] = {
      {FlyerButton, 1.0f}, {SocialMediaButton, 5.0f}, {ZeitungButton, 5.0f}, {RadioButton, 10.0f}, {TvButton, 20.0f}};
  for (const auto& [button, price] : buttons)
    if (button) button->interactable = GV::Geld >= price;
}
