// The main menu's panels for a game: the two slot lists, the overwrite warning, the
// season carousel, the name entry with the game mode, and the highscore lists.
#include <algorithm>
#include <cmath>

#include "audio/SoundClips.h"
#include "audio/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "frontend/Infobox.h"
#include "frontend/MainMenuHandler.h"
#include "frontend/PanelMotion.h"
#include "frontend/TextEntry.h"
#include "frontend/UiEffects.h"
#include "frontend/UiKit.h"
#include "persist/LoadButtonScript.h"
#include "persist/SaveLoadScript.h"
#include "progress/HighscoreScript.h"
#include "progress/Unlocks.h"
#include "scenes/EventLinks.h"
#include "scenes/MainMenuParts.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using namespace engine;
using namespace widgets;
using namespace uikit;
using GV = Game_Variables;

namespace {

Animator* MotionOf(GameObject& panel) { return panel.GetComponent<Animator>(); }

// ------------------------------------------------------------------ slot lists

// One list of the three slots; `newGame` lists the slots for a new game.
LoadButtonScript& SlotList(MainMenu& m, bool newGame) {
  const char* name = newGame ? "NewGameMenu" : "LoadMenu";
  auto close = newGame ? &MainMenuHandler::NewGameMenuOpen : &MainMenuHandler::LoadMenuOpen;
  GameObject& panel = MenuSheet(m, name, newGame ? "mmNewGameTitle"_k : "mmLoadTitle"_k, 120.0f, 560.0f, close);
  // The list fills when the menu starts and follows the language while the panel hides.
  auto& list = m.logic->AddComponent<LoadButtonScript>();
  list.Speichermenu = newGame;
  KeyLabel(panel, "Hint", 16.0f, 62.0f, kRowW, 40.0f, newGame ? "mmNewGameHint"_k : "mmLoadHint"_k, 16.0f);
  MainMenuHandler* h = m.handler;
  SaveLoadScript* saver = m.saver;
  for (int k = 1; k <= 3; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    Button& slot = MakeButton(panel, "Slot" + std::to_string(k), 16.0f, 104.0f + static_cast<float>(i) * 144.0f, kRowW,
                              132.0f, "", Style::Paper);
    GameObject& o = slot.gameObject();
    if (GameObject* l = o.FindChild("Label")) l->SetActive(false);
    // The name comes first: it is what the list shows of the slot.
    Text& title = Label(o, "Name", 74.0f, 10.0f, kRowW - 140.0f, 32.0f, "", 20.0f, FontKind::Bold, HAlign::Left);
    title.wrap = false;
    title.richText = false;  // a name as it was typed
    title.clipToRect = true;
    Text& summary = Label(o, "Summary", 74.0f, 44.0f, kRowW - 140.0f, 80.0f, "", 16.0f, FontKind::Body, HAlign::Left);
    summary.valign = VAlign::Top;
    GameObject& badge = Box(o, "Number", 14.0f, 14.0f, 48.0f, 48.0f);
    widgets::Shape(badge, palette::kLemon, 24.0f, 3.0f).shape = engine::Shape::Circle;
    Label(badge, "Text", 0.0f, 0.0f, 48.0f, 46.0f, std::to_string(k), 24.0f, FontKind::Display);
    Image& icon = Icon(o, "Icon", kRowW - 60.0f, 42.0f, 44.0f, 44.0f, newGame ? "icon/plus" : "icon/play");
    list.SaveGames[i] = &slot;
    list.SaveGameNames[i] = &title;
    list.SaveGameBeschreibung[i] = &summary;
    list.SlotIcons[i] = &icon;
    const std::string key = SaveLoadScript::kSlots[i];
    if (newGame) {
      slot.AddListener([h, k, key] {
        SoundManager::Play(Clip(Sfx::MenuChoice));
        h->SavegamePlatz(k);
        SaveLoadScript::setSaveGamenr(key);
        h->NameMenuOpen(1);
      });
    } else {
      slot.AddListener([saver, key] {
        SoundManager::Play(Clip(Sfx::MenuChoice));
        saver->LoadGame(key);
      });
    }
  }
  (newGame ? m.handler->NewGameMenu : m.handler->LoadMenu) = MotionOf(panel);
  return list;
}

void Warning(MainMenu& m) {
  GameObject& box = MenuDialog(m, "SaveGameWarning", 300.0f);
  const float w = box.size.x;
  Icon(box, "Icon", (w - 64.0f) * 0.5f, 16.0f, 64.0f, 64.0f, "ui/warning");
  Tr(Title(box, "Title", 16.0f, 84.0f, w - 32.0f, 36.0f, "", 26.0f), "mmWarningTitle"_k);
  KeyLabel(box, "Text", 20.0f, 122.0f, w - 40.0f, 80.0f, "mmWarningText"_k, 17.0f);
  MainMenuHandler* h = m.handler;
  KeyButton(
      box, "Cancel", 16.0f, 218.0f, (w - 44.0f) * 0.5f, 60.0f, "mmCancel"_k, Style::Neutral,
      [h] {
        SoundManager::Play(Clip(Sfx::MenuBack));
        h->CloseWarning();
      },
      20.0f);
  KeyButton(
      box, "Overwrite", 28.0f + (w - 44.0f) * 0.5f, 218.0f, (w - 44.0f) * 0.5f, 60.0f, "mmOverwrite"_k, Style::Danger,
      [h] {
        SoundManager::Play(Clip(Sfx::MenuChoice));
        h->NameMenuOpenTrotzdem();
      },
      20.0f);
  m.handler->SaveGameWarning = &box;
  m.handler->WarningPop = box.GetComponent<UI_PannelSwitchAnim>();
}

// ------------------------------------------------------------------ season carousel

// Fades the carousel's arrow out where there is no page to turn to. It stays tappable (a tap
// there turns nothing, as before), so a script that taps it at the end still works.
class CarouselEnds : public Component {
 public:
  Scroll_SnapToPoint* carousel = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  void LateUpdate() override {
    if (!carousel) return;
    const int page = carousel->Page();
    Fade(left, page > 0);
    Fade(right, page < carousel->Items - 1);
  }

 private:
  static void Fade(GameObject* arrow, bool useful) {
    if (!arrow) return;
    auto* g = arrow->GetComponent<CanvasGroup>();
    if (!g) g = &arrow->AddComponent<CanvasGroup>();
    g->alpha = useful ? 1.0f : 0.3f;
  }
};

GameObject& SeasonPage(GameObject& content, int index) {
  const float pageW = content.size.x / 2.0f;
  GameObject& page = Box(content, "Season" + std::to_string(index + 1), pageW * static_cast<float>(index), 0.0f, pageW,
                         content.size.y);
  const float cw = 300.0f, ch = 380.0f, cx = (pageW - cw) * 0.5f;
  Image& card = Icon(page, "Card", cx, 0.0f, cw, ch, index == 0 ? "ui/season1_card" : "ui/season2_card");
  card.preserveAspect = false;
  Text& title = Title(page, "Name", cx + 16.0f, 8.0f, cw - 32.0f, 44.0f, "", 24.0f);
  Tr(title, index == 0 ? "mmSeason1Name"_k : "mmSeason2Name"_k);
  title.wrap = false;
  Text& desc = Label(page, "Description", cx + 14.0f, 280.0f, cw - 28.0f, 34.0f, "", 14.0f);
  auto& look = page.AddComponent<LockedSeason>();
  look.SeasonIndex = index;
  look.description = &desc;
  look.LockedTextString = "mmSeasonLocked"_k;
  look.UnlockedTextString = index == 0 ? "mmSeason1Desc"_k : "mmSeason2Desc"_k;
  look.SeasonImage = &card;
  look.UnlockedImage = card.sprite;
  look.LockedImage = "ui/season2_card_locked";
  Text& level = Label(page, "Difficulty", cx + 16.0f, 348.0f, cw - 32.0f, 26.0f, "", 15.0f, FontKind::Bold);
  Tr(level, index == 0 ? "mmDifficulty1"_k : "mmDifficulty2"_k);
  look.difficulty = &level.gameObject();
  // The locked picture carries its padlock; the word says it once more.
  Text& lockText = Label(page, "Locked", cx + 16.0f, 348.0f, cw - 32.0f, 26.0f, "", 15.0f, FontKind::Bold);
  Tr(lockText, "locked"_k);
  lockText.color = palette::kRed;
  look.locked = &lockText.gameObject();
  return page;
}

void SeasonMenu(MainMenu& m) {
  GameObject& panel = MenuSheet(m, "SeasonMenu", "mmSeasonTitle"_k, 70.0f, 660.0f, &MainMenuHandler::SeasonMenuOpen);
  m.handler->SeasonMenu = MotionOf(panel);
  const float viewW = 360.0f, viewH = 390.0f, viewX = (kSheetW - viewW) * 0.5f;
  GameObject& view = Box(panel, "Pages", viewX, 70.0f, viewW, viewH);
  auto& scroll = view.AddComponent<ScrollView>();
  scroll.vertical = false;
  scroll.horizontal = true;
  GameObject& content = Box(view, "Content", 0.0f, 0.0f, viewW * 2.0f, viewH);
  scroll.content = &content;
  SeasonPage(content, 0);
  SeasonPage(content, 1);

  GameObject& dots = Box(panel, "Dots", 0.0f, 470.0f, kSheetW, 28.0f);
  GameObject& dot = Box(dots, "DotTemplate", 0.0f, 0.0f, 16.0f, 16.0f);
  widgets::Shape(dot, palette::kPaperEdge, 8.0f, 3.0f).shape = engine::Shape::Circle;

  auto& chooser = panel.AddComponent<ChangeSeason>();
  Text& seasonLine =
      Title(panel, "Chapter", 16.0f, 500.0f, kSheetW - 32.0f, 40.0f, I18n::Format("seasonNumber"_k, {1}), 26.0f);
  chooser.SeasonText = &seasonLine;

  MainMenuHandler* h = m.handler;
  Button& choose = KeyButton(
      panel, "Choose", 40.0f, 560.0f, kSheetW - 80.0f, 76.0f, "mmSeasonChoose"_k, Style::Primary,
      [h] {
        SoundManager::Play(Clip(Sfx::MenuChoice));
        h->NewGameMenuOpen(1);
      },
      24.0f);
  auto& pulse = choose.gameObject().AddComponent<Button_ChangeColor>();
  pulse.TargetColor = Color::Hex("#86D98B");
  pulse.changeSpeed = 0.35f;
  choose.focusPriority = 1;

  auto& snap = view.AddComponent<Scroll_SnapToPoint>();
  snap.scroll = &scroll;
  snap.content = &content;
  snap.Movespeed = 4.0f;
  snap.dotPoint = &dot;
  snap.Parent_DotPoint = &dots;
  snap.select = palette::kLemon;
  snap.notSelect = palette::kPaperEdge;
  snap.next = &choose;
  ChangeSeason* line = &chooser;
  snap.onPage = [line](int) { line->ChangeSeasonText(); };
  Scroll_SnapToPoint* carousel = &snap;
  // Seasons opened by the developer console show at once, also on the open sheet.
  GameObject* sheet = &panel;
  Hook(panel, GameEvents::SeasonsChanged, [carousel, sheet, &content] {
    for (const auto& page : content.children())
      if (auto* look = page->GetComponent<LockedSeason>()) look->Refresh();
    // A closed sheet chooses its page when it opens.
    if (sheet->activeInHierarchy()) carousel->ChangeButton(carousel->Page());
  });
  // The wheel turns a page per notch; a touchpad's small steps add up to one.
  scroll.onWheel = [carousel, turned = 0.0f](float notches) mutable {
    turned += notches;
    if (std::fabs(turned) < 1.0f) return true;
    int step = turned > 0.0f ? 1 : -1;
    turned = 0.0f;
    if (carousel->Page() + step >= 0 && carousel->Page() + step < carousel->Items) {
      SoundManager::Play(Clip(Sfx::MenuChoice));
      carousel->SnapTo(carousel->Page() + step);
    }
    return true;
  };
  Button& left = PicButton(panel, "PageLeft", 8.0f, 240.0f, 52.0f, "icon/arrow_left", Style::Paper, [carousel] {
    SoundManager::Play(Clip(Sfx::MenuChoice));
    carousel->SnapTo(carousel->Page() - 1);
  });
  Button& right =
      PicButton(panel, "PageRight", kSheetW - 60.0f, 240.0f, 52.0f, "icon/arrow_right", Style::Paper, [carousel] {
        SoundManager::Play(Clip(Sfx::MenuChoice));
        carousel->SnapTo(carousel->Page() + 1);
      });
  // An arrow fades where there is no page to turn to.
  auto& ends = panel.AddComponent<CarouselEnds>();
  ends.carousel = carousel;
  ends.left = &left.gameObject();
  ends.right = &right.gameObject();
  // A tap on a page turns to it; a locked page wiggles.
  for (int i = 0; i < 2; ++i) {
    GameObject* page = content.FindChild("Season" + std::to_string(i + 1));
    auto& wiggle = page->AddComponent<ButtonWiggle>();
    wiggle.wiggleFactor = 0.95f;
    wiggle.wiggleSpeed = 1.5f;
    page->AddComponent<Button>().AddListener([carousel, i, &wiggle] {
      if (carousel->Page() != i) {
        carousel->SnapTo(i);
      } else if (GV::UnlockedSeasons < i) {
        wiggle.StartWiggle();
        SoundManager::Play(Clip(Sfx::MenuBack));
      }
    });
  }
  // The greyed button of a locked season: the card wiggles and the note says why.
  choose.onRefusedTap = [carousel, &content] {
    GameObject* page = content.FindChild("Season" + std::to_string(carousel->Page() + 1));
    if (auto* w = page ? page->GetComponent<ButtonWiggle>() : nullptr) w->StartWiggle();
    SoundManager::Play(Clip(Sfx::MenuBack));
    if (Toast* note = Toast::Find()) note->Show(I18n::T("mmSeasonLocked"_k));
  };
  // The carousel opens on the season in force, so the page shown is the one played.
  auto& opened = panel.AddComponent<OnShown>();
  opened.shown = [carousel] { carousel->JumpTo(std::clamp(GV::Season, 0, 1)); };
}

// ------------------------------------------------------------------ name entry

void NameMenu(MainMenu& m) {
  // Below the slot list by as much as the slot list lies below the seasons, so each step
  // of the stack shows its whole title strip.
  GameObject& panel = MenuSheet(m, "NameMenu", "mmNameTitle"_k, 170.0f, 520.0f, &MainMenuHandler::NameMenuOpen);
  m.handler->NameMenu = MotionOf(panel);
  SaveLoadScript* saver = m.saver;
  KeyLabel(panel, "NameLabel", 20.0f, 66.0f, kRowW, 30.0f, "mmNameLabel"_k, 18.0f, FontKind::Bold, HAlign::Left);
  InputField& field = TextField(panel, "Name", 16.0f, 100.0f, kRowW, 60.0f, "mmNamePlaceholder"_k);
  field.characterLimit = SaveLoadScript::kTypedNameLimit;
  InputField* entry = &field;
  field.onValueChanged = [saver, entry](const std::string& t) {
    // The field shows what the game will store: the save's separators cannot be typed.
    // (A separator's start at the end may still become a word: a letter after it keeps it.)
    std::string kept = SaveLoadScript::StoredName(t + "a");
    kept.pop_back();
    if (kept != t) {
      entry->SetText(kept, false);
      return;
    }
    saver->SaveGamename(t);
  };
  field.onEndEdit = [saver](const std::string& t) { saver->SaveGamename(t); };

  KeyLabel(panel, "ModeLabel", 20.0f, 180.0f, kRowW, 30.0f, "mmModeLabel"_k, 18.0f, FontKind::Bold, HAlign::Left);
  Text& winning = Label(panel, "WinningText", 20.0f, 280.0f, kRowW - 8.0f, 100.0f, "", 17.0f);
  winning.valign = VAlign::Top;

  // The lemon points at the way into the game.
  Icon(panel, "Mascot", 8.0f, 384.0f, 112.0f, 124.0f, "ui/mascot_point");
  InputField* typed = &field;
  Button& start = KeyButton(
      panel, "Start", 128.0f, 410.0f, kRowW - 112.0f, 80.0f, "mmStart"_k, Style::Primary,
      [saver, typed] {
        saver->SaveGamename(typed->text);
        SoundManager::Play(Clip(Sfx::MenuChoice));
        // The next scene's info box tells the player when the first save failed.
        if (!saver->NeuesSpiel()) Infobox::PendingWarning = "warnungSpeichernFehlgeschlagen"_k;
      },
      28.0f);
  Icon(start.gameObject(), "Icon", 18.0f, 16.0f, 46.0f, 46.0f, "icon/play");
  if (GameObject* l = start.gameObject().FindChild("Label")) {
    l->localPosition.x = 60.0f;
    l->size.x = start.gameObject().size.x - 70.0f;
  }
  // Enter after a name starts the game, as the Start button does.
  Button* go = &start;
  field.onSubmit = [go](const std::string& name) {
    if (!name.empty() && go->IsInteractable()) go->Click();
  };
  auto& pulse = start.gameObject().AddComponent<Button_ChangeColor>();
  pulse.TargetColor = Color::Hex("#86D98B");
  pulse.changeSpeed = 0.35f;

  // Made last, so that its open list lies over everything of the panel.
  Dropdown& mode = Choice(panel, "Mode", 16.0f, 214.0f, kRowW, 56.0f, {"Reputation"_k, "Money"_k, "zitronenhaus"_k});
  auto& modes = mode.gameObject().AddComponent<Spielmodie>();
  modes.dropdown = &mode;
  modes.Winningtext = &winning;
  Spielmodie* pick = &modes;
  mode.onValueChanged = [pick](int) { pick->ValueChange(); };

  // The field takes the keyboard as soon as the panel shows, and gives it back after.
  auto& keyboard = panel.AddComponent<OnShown>();
  keyboard.shown = [typed, pick] {
    typed->OnTap({});
    // The game starts in the mode the choice shows: the one the player chose last.
    pick->ZeigeGewählt();
  };
  keyboard.hidden = [typed] { EndTextEntry(*typed); };
}

// ------------------------------------------------------------------ highscores

void HighscoreMenu(MainMenu& m) {
  GameObject& panel =
      MenuSheet(m, "HighscoreMenu", "mmHighscoreTitle"_k, 90.0f, 620.0f, &MainMenuHandler::HighscoreOpen);
  m.handler->HighscoreMenu = MotionOf(panel);
  auto& scores = m.logic->AddComponent<HighscoreScript>();
  scores.ImMainMenu = true;
  HighscoreScript* hs = &scores;

  static constexpr TextKey kTabs[3] = {"Reputation"_k, "Money"_k, "zitronenhaus"_k};
  std::vector<Image*> tabs;
  // The lemon house's name is two words in most languages: its tab takes more room.
  static constexpr float kTabShare[3] = {0.3f, 0.3f, 0.4f};
  float tabX = 16.0f;
  for (int i = 0; i < 3; ++i) {
    const float tabW = (kRowW - 16.0f) * kTabShare[i];
    Button& tab = KeyButton(panel, "List" + std::to_string(i), tabX, 64.0f, tabW, 52.0f, kTabs[i], Style::Neutral,
                            nullptr, 16.0f);
    tabX += tabW + 8.0f;
    OneLine(tab);
    tabs.push_back(tab.gameObject().GetComponent<Image>());
  }
  Text& title = Title(panel, "Title", 16.0f, 126.0f, kRowW, 40.0f, "", 26.0f);
  scores.Title = &title;
  GameObject& rows = Box(panel, "Rows", 16.0f, 172.0f, kRowW, 430.0f);
  const char* kMedals[5] = {"#FFD93B", "#D9DDE3", "#E0A36A", "#FFF8E7", "#FFF8E7"};
  for (int r = 0; r < 5; ++r) {
    GameObject& row = Card(rows, "Row" + std::to_string(r + 1), 0.0f, static_cast<float>(r) * 86.0f, kRowW, 78.0f);
    GameObject& rank = Box(row, "Rank", 12.0f, 13.0f, 52.0f, 52.0f);
    widgets::Shape(rank, Color::Hex(kMedals[r]), 26.0f, 3.0f).shape = engine::Shape::Circle;
    Label(rank, "Text", 0.0f, 0.0f, 52.0f, 50.0f, std::to_string(r + 1), 24.0f, FontKind::Display);
    Text& name = Label(row, "Name", 76.0f, 0.0f, kRowW - 220.0f, 78.0f, "", 20.0f, FontKind::Bold, HAlign::Left);
    name.wrap = false;
    name.richText = false;
    name.clipToRect = true;
    Text& points = Label(row, "Points", kRowW - 140.0f, 6.0f, 128.0f, 66.0f, "", 17.0f, FontKind::Bold, HAlign::Right);
    scores.Namen[static_cast<size_t>(r)] = &name;
    scores.Punkte[static_cast<size_t>(r)] = &points;
  }
  auto show = [hs, tabs](int list) {
    hs->Highscoreanzeige(list);
    for (size_t i = 0; i < tabs.size(); ++i)
      if (tabs[i]) tabs[i]->color = static_cast<int>(i) == list ? palette::kLemon : palette::kPaperEdge;
  };
  for (int i = 0; i < 3; ++i) {
    if (GameObject* t = panel.FindChild("List" + std::to_string(i)))
      t->GetComponent<Button>()->AddListener([show, i] {
        SoundManager::Play(Clip(Sfx::MenuChoice));
        show(i);
      });
  }
  // Opens on the list of the mode in force.
  panel.AddComponent<OnShown>().shown = [show] { show(GV::Spielmodi >= 0 && GV::Spielmodi <= 2 ? GV::Spielmodi : 0); };
}

}  // namespace

void BuildSlotLists(MainMenu& m) {
  m.newGameList = &SlotList(m, true);
  m.loadList = &SlotList(m, false);
  Warning(m);
}
void BuildSeasonMenu(MainMenu& m) { SeasonMenu(m); }
void BuildNameMenu(MainMenu& m) { NameMenu(m); }
void BuildHighscoreMenu(MainMenu& m) { HighscoreMenu(m); }
