#include "text/DummerText.h"

#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

namespace {

struct Pair {
  const char* de;
  const char* en;
};

constexpr Pair kSayings[DummerText::kCount] = {
    {"Es ist überhaupt nicht zuviel Grün !", "It´s not too much green !"},
    {"Grün ist cool !", "Green is awesome !"},
    {"Ist Limonade besser als Bier ?", "Is Lemonade better than beer ?"},
    {"Kapitalismus rockt !", "capitalism rocks !"},
    {"Na Puppe, bock auf ne Limo ?", "hey babe, want a Lemonade ?"},
    {"Muss man dafür ein Gewerbe anmelden ?", "do you have to pay a tax for lemonade?"},
    {"verstecktes Geheim Level ?", "secret Level ?"},
    {"echt nur Limonade ?", "only Lemonade ?"},
    {"100% real world economy :)", "100% real world economy :)"},
    {"jetzt ohne Warteschlangen Bug :)", "now without waiting queue bug :)"},
    {"Tage überspringen Feature?", "Skip day feature ?"},
    {"Make lemonade not war !", "Make lemonade not war !"},
    {"Saure Edition", "Sour edition"},
    {"Endlich Season 2 !!!", "Finally Season 2 !!!"},
};

}  // namespace

const char* DummerText::Saying(int n, const std::string& language) {
  if (n < 1 || n > kCount) return nullptr;
  const Pair& p = kSayings[n - 1];
  if (language == "de") return p.de;
  if (language == "en") return p.en;
  return nullptr;
}

void DummerText::Start() {
  Neuerspruch();
  if (VersionsNummer) VersionsNummer->text = "V." + engine::Engine::Get().AppVersion();
}

void DummerText::Neuerspruch() {
  // A cosmetic pick: the scenery generator, so the menu never changes what a day yields.
  Zufallspruch = engine::Engine::Get().sceneryRandom().Range(1, kCount + 1);
  Sprachenfinder();
  sprache = Game_Variables::Language;
}

void DummerText::Sprachenfinder() {
  if (const char* line = Saying(Zufallspruch, Game_Variables::Language); line && text) text->text = line;
}

void DummerText::Update() {
  if (sprache == Game_Variables::Language) return;
  Sprachenfinder();
  sprache = Game_Variables::Language;
}
