#pragma once

#include "engine/Object.h"

// The customer parameters of the location being played, loaded when its street scene
// starts, and the whole-game rules tied to locations: the daily rent and the folding of
// the day's reputation balance.
class lvl_Parameter : public engine::Component {
 public:
  static inline int NPC_IM_LVL = 20;
  static inline int LVL_Geschmack_Zitrone = 30;
  static inline int LVL_Geschmack_Zucker = 40;
  static inline int LVL_Geschmack_Eis = 20;
  static inline int LVL_Karrenz_Zitrone = 10;
  static inline int LVL_Karrenz_Zucker = 10;
  static inline int LVL_Karrenz_Eis = 10;
  static inline float LVL_Preis_Akzeptanz = 0.75f;
  static inline float LvL_Durchschnitts_Geduld = 5.0f;
  static inline float LVL_Reputationsboni = 0.0f;

  // Loads the row of the active scene; the day's plan (Spawner_verteilung) starts after it.
  void Start() override;

  // Loads the parameters of a street scene by build index (3-9, 12-18); false for others.
  static bool LoadForScene(int buildIndex);
  static void setLVL1();
  static void setLVL2();
  static void setLVL3();
  static void setLVL4();
  static void setLVL5();
  static void setLVL6();
  static void setLVL7();
  static void SetLVLS2(int BuildIndex);

  static void Standkosten();
  static void ReputationsSystem(float ExtraReputation);

  // The reputation field of a location (by season and location index), or nullptr.
  static int* ReputationField(int season, int welchesLVL);
  // The rent of a location, 0 for anything outside the tables.
  static int Rent(int season, int welchesLVL);
  // What the places menu tells a player of a location: its base number of people and the
  // price its customers accept. False for anything outside the tables.
  static bool Outlook(int season, int welchesLVL, int& people, float& price);
  // Back to the values before any street scene started (tests).
  static void ResetDefaults();
};
