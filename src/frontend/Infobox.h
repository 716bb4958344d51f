#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "text/I18n.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// The scene's small modal boxes: warning, question, the advert offers, the purchase
// notice, the too-much-stock notice and the taste hint. While one is open, the screens
// listed in `Blocked` take no taps.
class Infobox : public engine::Component {
 public:
  engine::GameObject* Infobox_Warning = nullptr;
  engine::Text* Infotext_Warning = nullptr;
  // The warning box's title (our addition): "boxWarningTitle", or another for a notice.
  engine::Text* Infotitle_Warning = nullptr;
  engine::GameObject* Infobox_question = nullptr;
  engine::Text* Infotext_question = nullptr;
  engine::GameObject* InfoBoxAdvertising = nullptr;
  engine::Text* AdvertisingQuestion = nullptr;
  engine::GameObject* AdvertisingMainMenu = nullptr;
  engine::Text* AdvertisingMainMenuQuestion = nullptr;
  engine::GameObject* gekauftMenu = nullptr;
  engine::Text* gekauftMenuText = nullptr;
  engine::Text* UpgradeName = nullptr;
  engine::Image* IndexAnzeiger = nullptr;
  std::vector<std::string> Bilderindex;
  std::vector<TextKey> Keyindex;
  engine::GameObject* InfoboxzuViel = nullptr;
  engine::Text* InfoboxzuVielText = nullptr;
  engine::GameObject* InfoboxGeschmack = nullptr;
  engine::Text* InfoboxGeschmackText = nullptr;
  engine::GameObject* ScrollviewContent = nullptr;
  engine::Vec2 Scrollsize;
  std::vector<engine::GameObject*> Blocked;

  // The current rewarded advert was asked for by the money button.
  static inline bool MainMenuWerbung = false;
  // A warning (text key) for the next info box that starts: what happened while the
  // scene changed, such as a failed save, is told in the scene that comes.
  static inline TextKey PendingWarning;
  // The scene's advert manager plugs in here: show a rewarded advert, true when one is
  // showing. Unset (no manager) or false: no video is available and nothing is paid.
  std::function<bool()> ShowRewardedAdvert;
  // Asked before the money advert is offered, so the service can start loading.
  std::function<void()> LoadRewardedAdvert;

  void Start() override;
  void Update() override;

  // Each box shows the text of a key, its placeholders filled with `values`.
  void Warning(TextKey Warning);
  // The warning box with another title: good news, such as the end of a game.
  void Notice(TextKey title, TextKey text);
  void Question(TextKey Question, const std::vector<TextValue>& values = {});
  void Advertising(TextKey AdvertisingText, const std::vector<TextValue>& values = {});
  void WerbungsWarnungsAnzeigedeaktivieren(bool value);
  void AdvertisingMain(TextKey Question, const std::vector<TextValue>& values = {});
  void MainMenuWerbungschauen();
  void ResizeScrollView(TextKey s);
  void Infoboxgekauft(int Index);
  std::string Itemname(int Index) const;
  void InfoboxItemsZuViel(int ZitronenZuviel, int EisZuviel, int ZuckerzuViel, int BecherZuviel);
  // Shows the taste hint box with the text it holds.
  void ShowTasteHint() { Open(InfoboxGeschmack); }

  // Hides a box (its close and answer controls call this).
  void Close(engine::GameObject* box);
  bool AnyOpen() const;
  // Closes the box opened last (the back key). A too-much-stock notice closed this way
  // keeps the old stand, so nothing is lost.
  void CloseTop();
  // Runs when the too-much-stock notice is closed without an answer.
  std::function<void()> onZuVielDismissed;

  // The scene's info box, or nullptr.
  static Infobox* Find();
  static void ShowWarning(TextKey key);

  // The text of the too-much-stock notice.
  static std::string ZuVielText(int lemons, int ice, int sugar, int cups);

 private:
  void Open(engine::GameObject* box);
  void ApplyLock();
  std::vector<engine::GameObject*> order_;
};

// The help panel with its scrolling text.
class Helpbox : public engine::Component {
 public:
  engine::GameObject* Panel = nullptr;
  engine::GameObject* ScrollviewContent = nullptr;
  engine::Vec2 Scrollsize;
  engine::Text* HelpText = nullptr;

  void Start() override;
  void ShowHelpBox(const std::string& Helpkey, float Scrollviewheight);

 private:
  void Measure();
  bool measured_ = false;
};
