#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {
class Text;
class Slider;
class Button;
}  // namespace engine

// One campaign panel of the advertising menu (its object name says which campaign), and
// the class-wide advertising rules: the day's strength from the running campaigns and the
// countdown at each day close.
class Advertising_Menu : public engine::Component {
 public:
  engine::GameObject* Beschreibung = nullptr;
  engine::GameObject* Running = nullptr;
  std::string Name;
  int Laufzeit = 0;
  engine::Text* LaufzeitText = nullptr;
  engine::Slider* slider = nullptr;
  // The booking button's label (our addition): "Book" while idle, "Booked" while the
  // campaign has its whole run ahead, "Renew" when booking again would start it over.
  engine::Text* BookLabel = nullptr;

  void Start() override;
  void GetInfo();
  void SetInfo(const std::string& Werbung);
  void InAddActive();

  // The day close's countdown of the campaigns (AdvertisingDay).
  static void WerbungNewDay();
  // The day's advertising strength, computed when a day is started (AdvertisingDay).
  static void WerbungAufrechnen();
  // Whether the booking word can be booked now: a paid campaign when the money covers it
  // and booking adds days (a campaign with its whole run still ahead would be paid for
  // nothing); the video when none is booked yet and money is not negative.
  static bool CanBook(std::string_view word);
  // Asked when a running campaign is shown, so the advert service can start loading.
  static void ADD_Laden();

 private:
  void ShowRunning();
  void ShowBookLabel();
};

// Shows the campaign panels that marketing research has unlocked and enables the booking
// buttons by money and by what is already running.
class Werbung_Freigeschalten : public engine::Component {
 public:
  engine::GameObject* Social = nullptr;
  engine::GameObject* Zeitung = nullptr;
  engine::GameObject* Radio = nullptr;
  engine::GameObject* TV = nullptr;
  engine::Button* SocialMediaButton = nullptr;
  engine::Button* ZeitungButton = nullptr;
  engine::Button* RadioButton = nullptr;
  engine::Button* TvButton = nullptr;
  engine::Button* FlyerButton = nullptr;
  engine::Button* InAddButton = nullptr;  // our addition: the video's booking button

  void Start() override;
  // The scene checks the money every frame, since any purchase may change it.
  void Update() override { CheckMoneyButton(); }
  void CheckMoneyButton();
};
