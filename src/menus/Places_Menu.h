#pragma once

#include <vector>

#include "engine/Object.h"
#include "state/Catalogue.h"

namespace engine {
class Text;
class Image;
class Button;
class Animator;
}  // namespace engine

// The location menu: pages through the season's locations and chooses where the next day
// is played.
inline constexpr const char* kSecretPicture = "location/secret";

class Places_Menu : public engine::Component {
 public:
  std::vector<SO_Locations> Locations;
  engine::Image* TitleImage = nullptr;
  engine::Text* TitleName = nullptr;
  engine::Text* Description = nullptr;
  engine::Text* Stats = nullptr;
  engine::Button* SelectButton = nullptr;
  engine::GameObject* LockedText = nullptr;
  int Index = 0;
  engine::GameObject* content = nullptr;
  engine::Animator* anim = nullptr;

  void OnEnable() override;
  void Refresh(const SO_Locations& location);
  void MoreLess(bool more);
  void ChooseLvl();

  bool Locked() const;
  // Rent, people and prices of a location (season, index 3 to 9) as its card tells them.
  static std::string StatsText(int season, int welchesLVL);
};
