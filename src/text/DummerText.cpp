/*
 * Shows a randomly picked saying and the application version. Start makes the first pick; Update
 * compares the language last shown with the current one and, on a change, writes the same saying
 * again in the new language without a new pick.
 */
#include "text/DummerText.h"

#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

TextKey DummerText::SayingKey(int n) {
  static constexpr TextKey kSayings[kCount] = {"saying1"_k,  "saying2"_k,  "saying3"_k,  "saying4"_k, "saying5"_k,
                                               "saying6"_k,  "saying7"_k,  "saying8"_k,  "saying9"_k, "saying10"_k,
                                               "saying11"_k, "saying12"_k, "saying13"_k, "saying14"_k};
  // Sayings count from 1 and the array from 0. For the empty key Sprachenfinder leaves the shown
  // text alone.
  if (n < 1 || n > kCount) return {};
  return kSayings[n - 1];
}

void DummerText::Start() {
  Neuerspruch();
  if (VersionsNummer) VersionsNummer->text = "V." + engine::Engine::Get().AppVersion();
}

void DummerText::Neuerspruch() {
  // A cosmetic pick: the scenery generator, so the menu never changes what a day yields.
  Zufallspruch = engine::Engine::Get().sceneryRandom().Range(1, kCount + 1);
  Sprachenfinder();
  // Noted here so that the next Update does not write the same text again.
  sprache = Game_Variables::Language;
}

void DummerText::Sprachenfinder() {
  // One saying names a percentage ({0}: 100).
  if (const TextKey key = SayingKey(Zufallspruch); !key.empty() && text)
    text->text = I18n::Format(key, {TextValue::Share(100.0f)});
}

void DummerText::Update() {
  if (sprache == Game_Variables::Language) return;
  Sprachenfinder();
  sprache = Game_Variables::Language;
}
