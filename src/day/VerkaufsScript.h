#pragma once

#include "engine/Object.h"

// The selling component of a street scene: mixes a pitcher from lemons and sugar whenever
// it is empty, and holds the class-wide selling rules (price check, sale, taste score)
// that served and skipped customers go through.
class VerkaufsScript : public engine::Component {
 public:
  // The day's recipe on the scale of the location's taste values (x 10).
  static inline int Rezept_Zitrone = 0;
  static inline int Rezept_Zucker = 0;
  static inline int Rezept_Eis = 0;
  static inline bool Limomachen = false;
  static inline float MakeLimoTime = 0.0f;

  // Shown exactly while the stand is out of business.
  engine::GameObject* OutofBusiness_Sign = nullptr;

  void Start() override;
  void Update() override;
  void Limonade_Auffüllen();

  static bool PreisAkzeptiert(int NpcWert);
  static bool wirdbedient(bool b);
  static int ZufriedenheitsScript(int Individualgeschmack);
  static void Kundenbewertung(int Individualgeschmack);

  // Sets Limomachen together with the pitcher display's copy.
  static void SetLimomachen(bool value);
};
