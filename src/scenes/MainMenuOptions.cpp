// The main menu's options panel: temperature unit, background, save mode, the language
// with its flag, and the two controls that erase stored progress (each asks first).
#include <functional>
#include <memory>

#include "audio/SoundClips.h"
#include "audio/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "frontend/LanguageMenu.h"
#include "frontend/MainMenuHandler.h"
#include "frontend/OptionsMenu.h"
#include "frontend/TextEntry.h"
#include "frontend/UiEffects.h"
#include "frontend/UiKit.h"
#include "persist/LoadButtonScript.h"
#include "persist/SaveLoadScript.h"
#include "progress/GameFlow.h"
#include "scenes/MainMenuParts.h"
#include "scenes/VolumeRows.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using namespace engine;
using namespace widgets;
using namespace uikit;
using GV = Game_Variables;

namespace {

// The question box before an erase: its text and its confirm label are set when it opens.
struct Confirm {
  GameObject* box = nullptr;
  Text* text = nullptr;
  I18nTextTranslator* textKey = nullptr;
  I18nTextTranslator* yesKey = nullptr;
  // Shared on purpose: a Confirm is copied into the callbacks of the erase buttons, and all copies
  // must reach the one function that the Yes button runs.
  std::shared_ptr<std::function<void()>> action = std::make_shared<std::function<void()>>();

  // Loads the box with a question, a label and an action, then opens it. The action of an earlier
  // question that was cancelled is simply replaced.
  void Ask(TextKey questionKey, TextKey yesLabelKey, std::function<void()> then) {
    *action = std::move(then);
    textKey->TextId = questionKey;
    textKey->TextSprache.clear();  // shows the new key at the next frame at the latest
    // Written directly as well as through the key, so the box does not open with the previous
    // question still showing for a frame. The key stays needed for later language changes.
    if (text) text->text = I18n::T(questionKey);
    yesKey->TextId = yesLabelKey;
    yesKey->TextSprache.clear();
    if (auto* t = yesKey->gameObject().GetComponent<Text>()) t->text = I18n::T(yesLabelKey);
    box->SetActive(true);
    if (auto* pop = box->GetComponent<UI_PannelSwitchAnim>()) pop->StartAnim();
    SoundManager::Play(Clip(Sfx::MenuBack));
  }
};

// Builds the one box that both erase buttons share. It is returned by value, so the listeners
// capture the object and the shared action, not the local struct.
Confirm BuildConfirm(MainMenu& m) {
  GameObject& box = MenuDialog(m, "ConfirmBox", 320.0f);
  const float w = box.size.x;
  Confirm c;
  c.box = &box;
  Icon(box, "Icon", (w - 64.0f) * 0.5f, 16.0f, 64.0f, 64.0f, "ui/warning");
  Tr(Title(box, "Title", 16.0f, 84.0f, w - 32.0f, 36.0f, "", 26.0f), "mmConfirmTitle"_k);
  Text& text = Label(box, "Text", 20.0f, 122.0f, w - 40.0f, 104.0f, "", 17.0f);
  c.text = &text;
  // This key only holds the place; Ask sets the real one before the box is shown.
  c.textKey = &text.gameObject().AddComponent<I18nTextTranslator>("mmEraseSavesAsk"_k);
  GameObject* o = &box;
  // Cancelling just hides the box. The stored action stays where it is but can't run, since Yes is
  // hidden with it.
  KeyButton(
      box, "No", 16.0f, 236.0f, (w - 44.0f) * 0.5f, 60.0f, "mmCancel"_k, Style::Neutral,
      [o] {
        SoundManager::Play(Clip(Sfx::MenuBack));
        o->SetActive(false);
      },
      20.0f);
  // Margins of 16 and a gap of 12 make the 44 taken off the width, so this button starts at 28
  // plus one button width and ends 16 before the edge.
  Button& yes = KeyButton(box, "Yes", 28.0f + (w - 44.0f) * 0.5f, 236.0f, (w - 44.0f) * 0.5f, 60.0f, "mmErase"_k,
                          Style::Danger, nullptr, 20.0f);
  // Relies on KeyButton naming its text "Label" and putting the translator on it; Ask uses this
  // pointer without looking it up again.
  c.yesKey = yes.gameObject().FindChild("Label")->GetComponent<I18nTextTranslator>();
  // Copies the shared pointer, not the function, so the listener finds the action of the latest
  // Ask when it is tapped.
  auto action = c.action;
  yes.AddListener([o, action] {
    // Hidden before the action runs, because an action may start the menu again.
    o->SetActive(false);
    SoundManager::Play(Clip(Sfx::MenuChoice));
    // Calling an empty std::function throws, so an unset action is passed over.
    if (*action) (*action)();
  });
  return c;
}

// A card with an icon centred in its height, for example 16 from the top in a row of 76, and a
// label; the caller adds the control on the right.
GameObject& Row(GameObject& parent, const std::string& name, float y, float h, const char* icon, TextKey key) {
  GameObject& row = Card(parent, name, 16.0f, y, kRowW, h);
  Icon(row, "Icon", 12.0f, (h - 44.0f) * 0.5f, 44.0f, 44.0f, icon);
  KeyLabel(row, "Label", 66.0f, 0.0f, 180.0f, h, key, 18.0f, FontKind::Bold, HAlign::Left);
  return row;
}

}  // namespace

// Needs the handler, the language chooser, the background and both slot lists in the MainMenu
// already, because their pointers are copied while the panel is built. A background or list that
// is still null is left out and will not react later.
void BuildSettingsMenu(MainMenu& m) {
  GameObject& panel = MenuSheet(m, "SettingsMenu", "settingsTitle"_k, 40.0f, 720.0f, &MainMenuHandler::SettingsOpen);
  m.handler->SettingsMenu = panel.GetComponent<Animator>();
  auto& options = panel.AddComponent<OptionsMenu>();
  options.isMainMenu = true;
  OptionsMenu* o = &options;
  if (m.background) options.BG_Anim.push_back(m.background);

  // The rows scroll; each time the panel opens they start at the top.
  GameObject& view = Box(panel, "Scroll", 0.0f, 62.0f, kSheetW, 648.0f);
  auto& scroll = view.AddComponent<ScrollView>();
  // The height is 0 for now and is set at the end, when the rows have been laid out.
  GameObject& rows = Box(view, "Rows", 0.0f, 0.0f, kSheetW, 0.0f);
  scroll.content = &rows;
  rows.AddComponent<setToBeginningScrollView>();

  float y = 4.0f;
  // Hands out the position of the next row and moves on by its height plus a gap of 10. The first
  // rows land at 4, 90, 270 and 390, so a new row pushes down those after it without any other
  // change.
  auto next = [&y](float h) {
    float at = y;
    y += h + 10.0f;
    return at;
  };
  GameObject& temp = Row(rows, "TemperatureRow", next(76.0f), 76.0f, "icon/thermometer", "settingsTemperature"_k);
  Button& unit = MakeButton(temp, "Temperature", kRowW - 130.0f, 12.0f, 116.0f, 52.0f, "", Style::Secondary, 22.0f);
  unit.AddListener([o] {
    SoundManager::Play(Clip(Sfx::MenuChoice));
    o->ToggleTemperature();
  });
  options.TempText = unit.gameObject().FindChild("Label")->GetComponent<Text>();

  // Two pictures of the street; the chosen one carries the check mark.
  GameObject& bg = Card(rows, "BackgroundRow", 16.0f, next(170.0f), kRowW, 170.0f);
  KeyLabel(bg, "Label", 16.0f, 4.0f, kRowW - 32.0f, 32.0f, "mmBackground"_k, 18.0f, FontKind::Bold, HAlign::Left);
  GameObject* checks[2] = {nullptr, nullptr};
  const struct {
    const char* name;
    const char* picture;
    TextKey key;
  } kVariants[2] = {{"Day", "ui/menu_thumb_day", "mmBgDay"_k}, {"Evening", "ui/menu_thumb_evening", "mmBgEvening"_k}};
  // Three spaces of 16, left, between and right, are the 48 taken off before halving.
  const float tw = (kRowW - 48.0f) * 0.5f;
  for (int v = 0; v < 2; ++v) {
    Button& pick = MakeButton(bg, kVariants[v].name, 16.0f + static_cast<float>(v) * (tw + 16.0f), 40.0f, tw, 118.0f,
                              "", Style::Paper);
    GameObject& p = pick.gameObject();
    Image& thumb = Icon(p, "Picture", 6.0f, 6.0f, tw - 12.0f, 72.0f, kVariants[v].picture);
    thumb.preserveAspect = false;
    if (GameObject* l = p.FindChild("Label")) {
      l->localPosition = {6.0f, 80.0f};
      l->size = {tw - 12.0f, 30.0f};
      Tr(*l->GetComponent<Text>(), kVariants[v].key);
      l->GetComponent<Text>()->fontSize = 16.0f;
    }
    checks[v] = &Icon(p, "Check", tw - 40.0f, -8.0f, 40.0f, 40.0f, "icon/check").gameObject();
  }
  // The options component gets only the check of the day picture; the evening's is kept in step by
  // mark below.
  options.BG_Anim_Toggle = checks[0];
  GameObject* evening = checks[1];
  // Reads the stored choice instead of tracking its own: above 0 is the evening, and 0 or nothing
  // stored is the day.
  auto mark = [evening] { evening->SetActive(Engine::Get().settings().GetInt("BG_Anim", 0) > 0); };
  for (int v = 0; v < 2; ++v) {
    bg.FindChild(kVariants[v].name)->GetComponent<Button>()->AddListener([o, v, mark] {
      SoundManager::Play(Clip(Sfx::MenuChoice));
      bool dayShown = Engine::Get().settings().GetInt("BG_Anim", 0) <= 0;
      // ToggleBGAnim only flips, so it may be called only when the other picture was tapped. With
      // 0 stored, a tap on Evening compares true with true and flips; a tap on Day compares true
      // with false and changes nothing.
      if (dayShown == (v == 1)) o->ToggleBGAnim();
      // Has to follow the toggle, since it reads the setting again.
      mark();
    });
  }

  // Save mode: switching restarts the menu, whose lists then read the other store.
  GameObject& save = Card(rows, "SaveModeRow", 16.0f, next(110.0f), kRowW, 110.0f);
  Toggle& mode = CheckBox(save, "SaveMode", 14.0f, 10.0f, kRowW - 28.0f, 48.0f, "");
  Tr(*mode.gameObject().FindChild("Label")->GetComponent<Text>(), "mmSaveMode"_k);
  mode.gameObject().FindChild("Label")->GetComponent<Text>()->font = FontKind::Bold;
  options.AlternativeSave = mode.gameObject().Find("Box/Check")->GetComponent<Image>();
  // The check image was just handed to the options component, so the toggle must let go of it or
  // both would drive the same picture.
  mode.graphic = nullptr;
  // The toggle's own value is ignored: ToggleAlternate switches the mode.
  mode.onValueChanged = [o](bool) {
    SoundManager::Play(Clip(Sfx::MenuChoice));
    o->ToggleAlternate();
  };
  KeyLabel(save, "Hint", 16.0f, 60.0f, kRowW - 32.0f, 44.0f, "mmSaveModeHint"_k, 15.0f, FontKind::Body, HAlign::Left);
  // Shown in the hint's place once the mode was switched (the menu started again for it).
  Text& kept = KeyLabel(save, "Kept", 16.0f, 60.0f, kRowW - 32.0f, 44.0f, "mmSaveModeKept"_k, 15.0f, FontKind::Bold,
                        HAlign::Left);
  kept.color = palette::kLeafShade;
  kept.gameObject().SetActive(false);

  GameObject& lang = Card(rows, "LanguageRow", 16.0f, next(76.0f), kRowW, 76.0f);
  options.Flag = &Icon(lang, "Flag", 12.0f, 14.0f, 72.0f, 48.0f, "ui/flag_en");
  options.LangText =
      &Label(lang, "LangText", 96.0f, 0.0f, kRowW - 240.0f, 76.0f, "English", 20.0f, FontKind::Bold, HAlign::Left);
  setLangSaveLang* chooser = m.language;
  KeyButton(
      lang, "Change", kRowW - 138.0f, 12.0f, 124.0f, 52.0f, "mmChangeLanguage"_k, Style::Secondary,
      [chooser] {
        SoundManager::Play(Clip(Sfx::MenuChoice));
        chooser->ResetFirstStart();
      },
      17.0f);

  // The volume rows start at the current y, and the height they return is then reserved like that
  // of a single row.
  next(BuildVolumeRows(rows, 16.0f, y, kRowW));

  GameObject& full = Card(rows, "FullscreenRow", 16.0f, next(76.0f), kRowW, 76.0f);
  Icon(full, "Icon", 12.0f, 16.0f, 44.0f, 44.0f, "icon/fullscreen");
  Toggle& screen = CheckBox(full, "Fullscreen", 66.0f, 14.0f, kRowW - 80.0f, 48.0f, "");
  Text& screenLabel = *screen.gameObject().FindChild("Label")->GetComponent<Text>();
  Tr(screenLabel, "settingsFullscreen"_k);
  screenLabel.font = FontKind::Bold;
  full.AddComponent<FullscreenSwitch>().toggle = &screen;

  // What erases progress sits apart, in red, and asks before it acts.
  Confirm confirm = BuildConfirm(m);
  GameObject& danger = Card(rows, "DangerRow", 16.0f, next(160.0f), kRowW, 160.0f, Color::Hex("#FFE9E4"));
  KeyLabel(danger, "Label", 16.0f, 4.0f, kRowW - 32.0f, 30.0f, "mmDangerZone"_k, 16.0f, FontKind::Bold, HAlign::Left);
  // Copied by value into the callbacks, which run long after this function has returned.
  LoadButtonScript* lists[2] = {m.loadList, m.newGameList};
  KeyButton(
      danger, "EraseSettingsSaves", 14.0f, 38.0f, kRowW - 28.0f, 54.0f, "mmEraseSaves"_k, Style::Danger,
      [confirm, lists]() mutable {
        // Ask is not const, so the lambda holding its own copy of confirm must be mutable. The
        // copy still reaches the shared box and action.
        confirm.Ask("mmEraseSavesAsk"_k, "mmErase"_k, [lists] {
          // The saves go first; the lists are filled again afterwards, so that they no longer show
          // what was erased.
          LoadButtonScript::KillAllSettingsStoreSaves();
          for (LoadButtonScript* l : lists)
            if (l) l->SaveGameLoader();
        });
      },
      17.0f);
  KeyButton(
      danger, "ResetSeasons", 14.0f, 98.0f, kRowW - 28.0f, 54.0f, "mmResetSeasons"_k, Style::Danger,
      [confirm]() mutable {
        confirm.Ask("mmResetSeasonsAsk"_k, "mmReset"_k, [] {
          SaveLoadScript::killSeasonProgress();
          // The menu starts again, so every season card shows the stored state.
          GameFlow::ToMainMenu();
        });
      },
      17.0f);
  // Gives the scroll view its full length, so it must come after the last row. Here y is 742 plus
  // the height of the volume rows, more than the 648 of the view.
  rows.size.y = y;
  // The evening's check is not set while building, so it is brought in line with the stored choice
  // whenever the panel is shown.
  panel.AddComponent<OnShown>().shown = mark;
}
