/*
 * Shows the game's message boxes and blocks the controls behind them while one is open. The
 * showing methods fill in a box's text and pass it to Open, which records the opening order so
 * that CloseTop can dismiss the newest first. Opening, closing and each frame recompute the lock
 * from the boxes' active flags. Widgets are optional: a missing one is skipped. The help panel at
 * the end is separate and only sizes its scroll area and shows itself.
 */
#include "frontend/Infobox.h"

#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

// Counts characters rather than bytes by skipping continuation bytes, which have the form
// 10xxxxxx: "ä" takes two bytes but counts once.
size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

Infobox* Infobox::Find() {
  engine::Scene* scene = engine::Engine::Get().ActiveScene();
  return scene ? scene->FindObjectOfType<Infobox>(true) : nullptr;
}

void Infobox::ShowWarning(TextKey key) {
  if (Infobox* box = Find()) {
    box->Warning(key);
  } else {
    engine::Log().warn("warning '{}' with no info box in the scene", key.name());
  }
}

void Infobox::Start() {
  if (ScrollviewContent) Scrollsize = ScrollviewContent->size;
  // The flag lives outside the box and is cleared once shown, so the notice does not return with
  // the next scene.
  if (GV::WinningAnzeige) {
    Notice("Congratulations"_k, "warningSpielEnde"_k);
    GV::WinningAnzeige = false;
  }
  if (!PendingWarning.empty()) {
    Warning(PendingWarning);
    PendingWarning = {};
  }
  ApplyLock();
}

// Repeated each frame because a box may also be shown or hidden through SetActive, bypassing Open
// and Close.
void Infobox::Update() { ApplyLock(); }

bool Infobox::AnyOpen() const {
  for (engine::GameObject* box : {Infobox_Warning, Infobox_question, InfoBoxAdvertising, AdvertisingMainMenu,
                                  gekauftMenu, InfoboxzuViel, InfoboxGeschmack}) {
    if (box && box->activeSelf()) return true;
  }
  return false;
}

void Infobox::ApplyLock() {
  bool open = AnyOpen();
  for (engine::GameObject* o : Blocked) {
    if (!o) continue;
    auto* group = o->GetComponent<engine::CanvasGroup>();
    // An object without a group gets one the first time, and later calls find it again.
    if (!group) group = &o->AddComponent<engine::CanvasGroup>();
    group->interactable = !open;
  }
}

void Infobox::Open(engine::GameObject* box) {
  if (!box) return;
  box->SetActive(true);
  // Reopening moves a box to the top instead of listing it twice: after A, B, A the order is B, A.
  std::erase(order_, box);
  order_.push_back(box);
  ApplyLock();
}

void Infobox::Close(engine::GameObject* box) {
  if (box) box->SetActive(false);
  std::erase(order_, box);
  ApplyLock();
}

void Infobox::CloseTop() {
  // Boxes hidden by other means are still listed; without this step the call could spend itself on
  // one that is already invisible.
  std::erase_if(order_, [](engine::GameObject* b) { return !b->activeSelf(); });
  if (order_.empty()) return;
  engine::GameObject* top = order_.back();
  Close(top);
  // Runs after the box is closed and off the list, so the callback can open another box without it
  // being closed here.
  if (top == InfoboxzuViel && onZuVielDismissed) onZuVielDismissed();
}

void Infobox::Warning(TextKey key) { Notice("boxWarningTitle"_k, key); }

void Infobox::Notice(TextKey title, TextKey text) {
  if (Infotitle_Warning) {
    // Shown at once; the translator keeps it in the language chosen later.
    if (auto* t = Infotitle_Warning->gameObject().GetComponent<I18nTextTranslator>()) t->TextId = title;
    Infotitle_Warning->text = I18n::T(title);
  }
  if (Infotext_Warning) Infotext_Warning->text = I18n::T(text);
  Open(Infobox_Warning);
}

void Infobox::Question(TextKey key, const std::vector<TextValue>& values) {
  if (Infotext_question) Infotext_question->text = I18n::Format(key, values);
  Open(Infobox_question);
  ResizeScrollView(key);
}

void Infobox::Advertising(TextKey key, const std::vector<TextValue>& values) {
  // The player's choice to switch these questions off is kept in the game variables, and the call
  // then does nothing.
  if (GV::WerbungsWarnungsAnzeigeDeaktivieren) return;
  if (AdvertisingQuestion) AdvertisingQuestion->text = I18n::Format(key, values);
  Open(InfoBoxAdvertising);
}

void Infobox::WerbungsWarnungsAnzeigedeaktivieren(bool value) {
  GV::WerbungsWarnungsAnzeigeDeaktivieren = value;
  engine::Log().info("advert question switched {}", value ? "off" : "on");
}

void Infobox::AdvertisingMain(TextKey key, const std::vector<TextValue>& values) {
  if (LoadRewardedAdvert) LoadRewardedAdvert();
  Open(AdvertisingMainMenu);
  if (AdvertisingMainMenuQuestion) AdvertisingMainMenuQuestion->text = I18n::Format(key, values);
}

void Infobox::MainMenuWerbungschauen() {
  // Set before the advert is requested, so it already holds while the advert starts; it is taken
  // back if none can be shown.
  MainMenuWerbung = true;
  Close(AdvertisingMainMenu);
  if (ShowRewardedAdvert && ShowRewardedAdvert()) return;
  // Nothing to show: no reward is pending, and the player is told so.
  MainMenuWerbung = false;
  engine::Log().info("no rewarded video is available");
  Warning("noVideoAvailable"_k);
}

void Infobox::ResizeScrollView(TextKey key) {
  // Measures the translated template, before any values are filled in.
  size_t length = Utf8Length(I18n::T(key));
  engine::Log().debug("{}", length);
  if (length <= 600) return;
  // Each two characters beyond 600 add one unit of height to a base of 200: 800 characters give
  // 300.
  Scrollsize.y = static_cast<float>((length - 600) / 2 + 200);
  if (ScrollviewContent) ScrollviewContent->size = Scrollsize;
}

void Infobox::Infoboxgekauft(int Index) {
  if (gekauftMenuText) gekauftMenuText->text = I18n::T("duhastgekauft"_k);
  Open(gekauftMenu);
  auto at = static_cast<size_t>(Index);
  // The picture and the name are checked separately, since their lists may differ in length. A bad
  // index leaves the old picture and name, but the box still opens and the sound still plays.
  if (Index >= 0 && at < Bilderindex.size() && IndexAnzeiger) IndexAnzeiger->sprite = Bilderindex[at];
  if (Index >= 0 && at < Keyindex.size() && UpgradeName) UpgradeName->text = I18n::T(Keyindex[at]);
  SoundManager::Play(Sfx::Purchase);
}

// Returns the text key, not the translated name, and an empty string for an index outside the
// list.
std::string Infobox::Itemname(int Index) const {
  if (Index < 0 || static_cast<size_t>(Index) >= Keyindex.size()) return "";
  return Keyindex[static_cast<size_t>(Index)].str();
}

std::string Infobox::ZuVielText(int lemons, int ice, int sugar, int cups) {
  std::string text = I18n::T("WarningItemszuViel"_k);
  const struct {
    int amount;
    PluralKey key;
  } lines[] = {{lemons, "countLemons"_plural},
               {ice, "countIce"_plural},
               {sugar, "countSugar"_plural},
               {cups, "countCups"_plural}};
  for (const auto& line : lines) {
    // Only goods with a surplus get a line: 3 lemons and 1 cup give two lines, each in its own
    // plural form.
    if (line.amount > 0) text += "- " + I18n::Plural(line.key, line.amount) + "\n";
  }
  return text;
}

void Infobox::InfoboxItemsZuViel(int ZitronenZuviel, int EisZuviel, int ZuckerzuViel, int BecherZuviel) {
  std::string text = ZuVielText(ZitronenZuviel, EisZuviel, ZuckerzuViel, BecherZuviel);
  if (InfoboxzuVielText) InfoboxzuVielText->text = text;
  Open(InfoboxzuViel);
}

void Helpbox::Start() { Measure(); }

// The panel is first shown before its first frame, so the content's own size is read by
// whichever comes first; read later it would be the size a call had already set.
void Helpbox::Measure() {
  // Without a content object nothing is marked as measured, so a later call can still read the
  // size.
  if (measured_ || !ScrollviewContent) return;
  Scrollsize = ScrollviewContent->size;
  measured_ = true;
}

void Helpbox::ShowHelpBox(const std::string& /*Helpkey*/, float Scrollviewheight) {
  // Comes before the height is added, so that the first call builds on the content's own size.
  Measure();
  Scrollsize.y += Scrollviewheight;
  if (ScrollviewContent) ScrollviewContent->size = Scrollsize;
  if (Panel) Panel->SetActive(true);
}
