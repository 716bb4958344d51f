#include "day/AdvertisingDay.h"

#include "state/Game_Variables.h"

using GV = Game_Variables;

void AdvertisingDay::WerbungNewDay() {
  if (GV::InADDBoni > 0.0) {
    GV::InADDBoni = 0.0;
    // The video was shown (which cleared the booking) and paid: nothing stays booked. It
    // never goes below 0, which would block the skip-day adverts for good.
    if (GV::InADD > 0) GV::InADD -= 1;
  }
  for (int* left : {&GV::Flyerleft, &GV::SocialMedialeft, &GV::Newspaperleft, &GV::Radioleft, &GV::TVleft}) {
    if (*left > 0) *left -= 1;
  }
}

void AdvertisingDay::WerbungAufrechnen() {
  GV::Werbung = 0;
  if (GV::Flyerleft > 0) GV::Werbung = 2;
  if (GV::SocialMedialeft > 0) GV::Werbung += 1;
  if (GV::Newspaperleft > 0) GV::Werbung += 4;
  if (GV::Radioleft > 0) GV::Werbung += 6;
  if (GV::TVleft > 0) GV::Werbung += 7;
  if (GV::Werbung > 20) GV::Werbung = 20;
  if (GV::Werbung == 20 && !GV::AllAdvertisingOneDay) GV::AllWerbung = true;
}
