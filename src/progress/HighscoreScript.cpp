#include "progress/HighscoreScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "persist/SaveLoadScript.h"
#include "state/GameFields.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

const std::array<std::string, 3> HighscoreScript::kBuiltIn = {
    "Sveno%Wert%19871%Wert%19582%Score%Lenz%Wert%17853%Wert%19411%Score%Bodric%Wert%17027%Wert%19009%Score%"
    "Runa%Wert%15411%Wert%17889%Score%Wendla%Wert%14989%Wert%15000",
    "Wilke%Wert%209%Wert%15000%Score%Runa%Wert%141%Wert%17889%Score%Tavi%Wert%135%Wert%19009%Score%"
    "Bodric%Wert%121%Wert%19411%Score%Jorin%Wert%110%Wert%19582",
    "Quirin%Wert%209%Wert%15000%Score%Pim%Wert%141%Wert%17889%Score%Fenja%Wert%135%Wert%19009%Score%"
    "Ilvy%Wert%121%Wert%19411%Score%Emmet%Wert%110%Wert%19582",
};

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

namespace {

struct Entry {
  std::string name, points, money;
};

// The stored points and money keep the rules of the fields they come from.
const GameField& PointsField() {
  static const GameField* f = FindGameField("GamePoints");
  return *f;
}
const GameField& MoneyField() {
  static const GameField* f = FindGameField("Geld");
  return *f;
}

// An entry is readable when it has its three fields, whole-number points and a money
// value, both within their rules.
bool ReadEntry(const std::string& text, Entry& out) {
  std::vector<std::string> f = SplitAt(text, HighscoreScript::kWert);
  if (f.size() != 3 || !CheckFieldText(PointsField(), f[1]) || !CheckFieldText(MoneyField(), f[2])) return false;
  // A name in front of the file must not read as a byte-order mark the next time.
  out = {std::string(engine::WithoutByteOrderMark(f[0])), f[1], f[2]};
  return true;
}

std::string EntryText(const Entry& e) {
  return e.name + HighscoreScript::kWert + e.points + HighscoreScript::kWert + e.money;
}

int PointsOf(const Entry& e) {
  int points = 0;
  ParseIntText(e.points, points);
  return points;
}

// A list ranks by points, highest first, as a new entry is placed. Files of earlier
// versions began two lists with their fewest points (so that any game took place 1 there):
// such a list is put in order, equal points keeping their order.
bool PutInOrder(std::vector<Entry>& entries) {
  auto higher = [](const Entry& a, const Entry& b) { return PointsOf(a) > PointsOf(b); };
  if (std::is_sorted(entries.begin(), entries.end(), higher)) return false;
  std::stable_sort(entries.begin(), entries.end(), higher);
  return true;
}

// The entries of a list text; `whole` tells whether it had exactly five readable ones (the
// entry form may end with a separator).
std::vector<Entry> ReadEntries(const std::string& list, bool& whole) {
  std::vector<std::string> parts = SplitAt(list, HighscoreScript::kScore);
  if (parts.size() == 6 && parts.back().empty()) parts.pop_back();
  whole = parts.size() == 5;
  std::vector<Entry> entries;
  for (const std::string& p : parts) {
    Entry e;
    if (ReadEntry(p, e)) {
      if (entries.size() < 5) entries.push_back(e);
    } else {
      whole = false;
    }
  }
  return entries;
}

engine::Engine* E() { return engine::Engine::TryGet(); }

std::string T(TextKey key) { return I18n::T(key); }

void Show(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

std::array<std::string, 3> HighscoreScript::ReadLists(std::string_view text, std::vector<std::string>* damage) {
  auto note = [&](std::string line) {
    if (damage) damage->push_back(std::move(line));
  };
  // An editor may have added a byte-order mark and a line end; the game writes neither.
  std::vector<std::string> parts = SplitAt(engine::StoredTextBody(text), kListe);
  if (parts.size() != 3) note("the file holds " + std::to_string(parts.size()) + " lists instead of 3");
  std::array<std::string, 3> lists;
  for (size_t i = 0; i < 3; ++i) {
    bool whole = false;
    std::vector<Entry> entries;
    if (i < parts.size()) entries = ReadEntries(parts[i], whole);
    const bool reordered = PutInOrder(entries);
    if (whole && !reordered) {
      lists[i] = parts[i];
      continue;
    }
    if (whole) {
      for (const Entry& e : entries) lists[i] += EntryText(e) + kScore;
      continue;
    }
    if (i < parts.size()) {
      note("list " + std::to_string(i) + " is damaged; " + std::to_string(entries.size()) + " entries kept");
    }
    if (entries.empty()) {
      lists[i] = kBuiltIn[i];
      continue;
    }
    // Top up the places that were lost with the built-in entries of those places.
    bool unused = false;
    std::vector<Entry> builtIn = ReadEntries(kBuiltIn[i], unused);
    for (size_t k = entries.size(); k < 5; ++k) entries.push_back(builtIn[k]);
    PutInOrder(entries);
    for (const Entry& e : entries) lists[i] += EntryText(e) + kScore;
  }
  return lists;
}

std::string HighscoreScript::FileText(const std::vector<std::string>& lists) {
  std::string text;
  for (size_t i = 0; i < lists.size(); ++i) {
    if (i) text += kListe;
    text += lists[i];
  }
  return text;
}

void HighscoreScript::Write() {
  engine::Engine* e = E();
  if (!e || !e->data().WriteText(FileName, FileText(Listen))) {
    engine::Log().error("the highscore file {} could not be written", FileName);
  }
}

void HighscoreScript::Start() {
  if (!ImMainMenu) return;
  engine::Engine* e = E();
  if (e && e->data().Exists(FileName)) {
    engine::Log().info("Highscore-Datei gefunden");
    InitialisierenHighscore();
  } else {
    CreateHighScoreList();
  }
}

void HighscoreScript::CreateHighScoreList() {
  Listen.assign(kBuiltIn.begin(), kBuiltIn.end());
  Write();
  InitialisierenHighscore();
}

void HighscoreScript::InitialisierenHighscore() {
  engine::Engine* e = E();
  std::optional<std::string> text = e ? e->data().ReadText(FileName) : std::nullopt;
  if (!text) {
    engine::Log().warn("the highscore file {} could not be read; it is written anew", FileName);
    text = FileText({kBuiltIn.begin(), kBuiltIn.end()});
  }
  std::vector<std::string> damage;
  std::array<std::string, 3> lists = ReadLists(*text, &damage);
  Listen.assign(lists.begin(), lists.end());
  if (!damage.empty()) {
    for (const std::string& d : damage) engine::Log().warn("highscore file: {}", d);
    engine::Log().warn("the highscore file was damaged and has been rebuilt");
    Write();
  }
}

void HighscoreScript::EnsureLoaded() {
  if (Listen.size() == 3) return;
  engine::Engine* e = E();
  if (e && e->data().Exists(FileName)) {
    InitialisierenHighscore();
  } else {
    CreateHighScoreList();
  }
}

void HighscoreScript::Highscoreanzeige(int Anzeige) {
  if (Anzeige < 0 || Anzeige > 2) {
    engine::Log().error("there is no highscore list {}", Anzeige);
    return;
  }
  EnsureLoaded();
  static constexpr int kDays[] = {100, 200, 300};
  Show(Title, I18n::Plural("highscoreListTitle"_plural, kDays[Anzeige]));
  Highscore = SplitAt(Listen[static_cast<size_t>(Anzeige)], kScore);
  for (size_t i = 0; i < 5 && i < Highscore.size(); ++i) {
    Werte = SplitAt(Highscore[i], kWert);
    Show(Namen[i], Werte[0]);
    Show(Punkte[i], I18n::Format("highscorePoints"_k, {Werte.size() > 1 ? Werte[1] : std::string()}));
  }
}

void HighscoreScript::Eintragen(engine::Text* HighscoreText) {
  const int M = GV::Spielmodi;
  const int P = GV::GamePoints;
  if (M < 0 || M > 2) {
    // No list belongs to this mode: nothing is entered and nothing written.
    engine::Log().error("there is no highscore list for game mode {}; the game is not entered", M);
    HighscorePlazierung = 5;
    HighscoreEintrag = false;
    return;
  }
  EnsureLoaded();
  Highscore = SplitAt(Listen[static_cast<size_t>(M)], kScore);
  std::array<std::string, 5> name, points, money;
  for (size_t i = 0; i < 5; ++i) {
    Werte = SplitAt(i < Highscore.size() ? Highscore[i] : std::string(), kWert);
    Werte.resize(3);
    name[i] = Werte[0];
    points[i] = Werte[1];
    money[i] = Werte[2];
    engine::Log().debug("{} {} {}", name[i], points[i], money[i]);
  }

  HighscorePlazierung = 5;
  for (int j = 0; j < 5; ++j) {
    int have = 0;
    ParseIntText(points[static_cast<size_t>(j)], have);
    if (P > have) {
      HighscorePlazierung = j;
      HighscoreEintrag = true;
      engine::Log().info("Highscore : Platz {}", j + 1);
      break;
    }
  }

  if (HighscoreEintrag) {
    for (int m = 4; m > HighscorePlazierung; --m) {
      name[static_cast<size_t>(m)] = name[static_cast<size_t>(m - 1)];
      points[static_cast<size_t>(m)] = points[static_cast<size_t>(m - 1)];
      money[static_cast<size_t>(m)] = money[static_cast<size_t>(m - 1)];
    }
    auto place = static_cast<size_t>(HighscorePlazierung);
    // A name carrying a separator would break the file apart.
    name[place] = SaveLoadScript::StoredName(GV::SaveGameName);
    points[place] = StoredFieldText(PointsField());
    money[place] = FormatDot0(static_cast<float>(ClampToRule(MoneyField().rule, GV::Geld)));
    std::string list;
    for (size_t i = 0; i < 5; ++i) list += name[i] + kWert + points[i] + kWert + money[i] + kScore;
    Listen[static_cast<size_t>(M)] = list;
    Write();
    HighscoreEintrag = false;
  }

  // The texts come last, so that a missing text can never cost the entry.
  if (HighscorePlazierung < 5) {
    Show(HighscoreText, I18n::Plural("HighscoreYes"_plural, GV::Spieltag, {HighscorePlazierung + 1, GV::Spieltag}));
  } else {
    Show(HighscoreText, T("HighscoreNO"_k));
  }
}

void HighscoreScript::ResetClassState() {
  Listen.clear();
  Highscore.clear();
  Werte.clear();
  HighscoreEintrag = false;
  HighscorePlazierung = 0;
  Auswahl = 0;
}
