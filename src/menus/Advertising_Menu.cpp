/*
 * Shows each advertising campaign as idle or running and lets the player book it. A panel takes
 * its campaign from its object name at Start; GetInfo then copies the days left out of the global
 * game state and redraws. SetInfo takes a booking word instead, asks CanBook, changes the shared
 * state and ends in GetInfo, so the panel is redrawn after a refusal as well as a booking. The
 * second component enables its buttons through the same CanBook, so button and booking follow one
 * rule.
 */
#include "menus/Advertising_Menu.h"

#include "audio/SoundManager.h"
#include "day/AdvertisingDay.h"
#include "engine/UI.h"
#include "frontend/Infobox.h"
#include "state/Catalogue.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

// The field that counts a campaign's days left, by its booking word.
int* DaysLeftOf(std::string_view word) {
  if (word == "Flyer") return &GV::Flyerleft;
  if (word == "SocialMedia") return &GV::SocialMedialeft;
  if (word == "Newspaper") return &GV::Newspaperleft;
  if (word == "Radio") return &GV::Radioleft;
  if (word == "TV") return &GV::TVleft;
  // The video word "InADD" ends here too, since its counter is handled apart from the paid
  // campaigns.
  return nullptr;
}

// The booking word of a panel, by the panel's object name.
std::string_view WordOf(std::string_view panel) {
  // Only panels whose name differs from the booking word are listed; "Flyer", "Radio" and "InADD"
  // pass through unchanged. The result may view the caller's string, so that string must outlive
  // it.
  if (panel == "Social_Media") return "SocialMedia";
  if (panel == "NewsPaper") return "Newspaper";
  if (panel == "TV_Spot") return "TV";
  return panel;
}

int LevelOf(std::string_view word) {
  const AdCampaign* c = Catalogue::FindCampaign(word);
  // A word without a campaign record counts as level 0, which shows its panel from research level
  // 0 on.
  return c ? c->level : 0;
}

}  // namespace

void Advertising_Menu::ADD_Laden() {
  if (Infobox* box = Infobox::Find(); box && box->LoadRewardedAdvert) box->LoadRewardedAdvert();
}

void Advertising_Menu::Start() {
  Name = gameObject().name;
  GetInfo();
}

// Laufzeit is a copy, so this must run again after the shared counters change. A name that matches
// no campaign keeps the old value.
void Advertising_Menu::GetInfo() {
  if (Name == "InADD") Laufzeit = GV::InADD;
  if (Name == "Flyer") Laufzeit = GV::Flyerleft;
  if (Name == "Social_Media") Laufzeit = GV::SocialMedialeft;
  if (Name == "NewsPaper") Laufzeit = GV::Newspaperleft;
  if (Name == "Radio") Laufzeit = GV::Radioleft;
  if (Name == "TV_Spot") Laufzeit = GV::TVleft;
  ShowBookLabel();
  if (Laufzeit <= 0) {
    if (Beschreibung) Beschreibung->SetActive(true);
    if (Running) Running->SetActive(false);
    return;
  }
  ShowRunning();
  ADD_Laden();
}

void Advertising_Menu::ShowBookLabel() {
  if (!BookLabel) return;
  const std::string_view word = WordOf(Name);
  const AdCampaign* c = Catalogue::FindCampaign(word);
  const int run = c ? c->days : 1;
  TextKey key = word == "InADD" ? "adBookVideo"_k : "adBook"_k;
  // With a run of 7 days, 7 left reads as booked, 3 left as renew, and 0 keeps the booking text.
  // Without a record the run counts as 1, so a single day left already reads as booked.
  if (Laufzeit >= run) {
    key = "adBooked"_k;
  } else if (Laufzeit > 0) {
    key = "adRenew"_k;
  }
  // Shown at once; the translator keeps it in the language chosen later.
  if (auto* t = BookLabel->gameObject().GetComponent<I18nTextTranslator>()) t->TextId = key;
  BookLabel->text = I18n::T(key);
}

bool Advertising_Menu::CanBook(std::string_view word) {
  if (word == "InADD") return GV::Geld >= 0.0f && GV::InADD <= 0;
  const AdCampaign* c = Catalogue::FindCampaign(word);
  const int* left = DaysLeftOf(word);
  // The null tests stand before the reads they guard. SetInfo relies on a true result to write
  // through the days-left pointer without testing it again.
  return c && left && GV::Geld >= static_cast<float>(c->price) && *left < c->days;
}

void Advertising_Menu::ShowRunning() {
  if (Beschreibung) Beschreibung->SetActive(false);
  if (Running) Running->SetActive(true);
  if (LaufzeitText) LaufzeitText->text = I18n::Plural("WerbungLaufzeit"_plural, Laufzeit);
  if (slider) slider->SetValue(static_cast<float>(Laufzeit), false);
}

void Advertising_Menu::InAddActive() {
  Laufzeit = GV::InADD;
  ShowRunning();
}

void Advertising_Menu::SetInfo(const std::string& Werbung) {
  // Short money, or a booking that would add nothing: nothing happens.
  if (!CanBook(Werbung)) {
    GetInfo();
    return;
  }
  if (Werbung == "InADD") {
    GV::InADD = 1;
    GV::geschalteneWerbung += 1;
    GV::Werbevideo += 1;
    if (GV::WerbungsWarnungsAnzeigeDeaktivieren) InAddActive();
  } else if (const AdCampaign* c = Catalogue::FindCampaign(Werbung)) {
    // A running campaign starts over; its days are not added.
    *DaysLeftOf(Werbung) = c->days;
    // The balance is lowered before the event is raised, so a listener that reads it sees the new
    // amount. The event carries the change itself, negative for spending.
    GV::Geld -= static_cast<float>(c->price);
    GV::geschalteneWerbung += 1;
    GameEvents::MoneyChanged.Raise(-static_cast<float>(c->price));
    SoundManager::Play(Sfx::Purchase);
  }
  GetInfo();
}

void Advertising_Menu::WerbungNewDay() { AdvertisingDay::WerbungNewDay(); }

void Advertising_Menu::WerbungAufrechnen() { AdvertisingDay::WerbungAufrechnen(); }

void Werbung_Freigeschalten::Start() {
  int level = GV::Forschung_Vermarktung;
  if (Social) Social->SetActive(level >= LevelOf("SocialMedia"));
  if (Zeitung) Zeitung->SetActive(level >= LevelOf("Newspaper"));
  if (Radio) Radio->SetActive(level >= LevelOf("Radio"));
  if (TV) TV->SetActive(level >= LevelOf("TV"));
  CheckMoneyButton();
}

void Werbung_Freigeschalten::CheckMoneyButton() {
  const std::pair<engine::Button*, const char*> buttons[] = {{FlyerButton, "Flyer"},
                                                             {SocialMediaButton, "SocialMedia"},
                                                             {ZeitungButton, "Newspaper"},
                                                             {RadioButton, "Radio"},
                                                             {TvButton, "TV"}};
  for (const auto& [button, word] : buttons)
    if (button) button->interactable = Advertising_Menu::CanBook(word);
  if (InAddButton) InAddButton->interactable = Advertising_Menu::CanBook("InADD");
}
