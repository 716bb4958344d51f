#pragma once

#include <string>

#include "engine/Scene.h"

// Pieces the street scenes are assembled from.
namespace street_parts {

// Drawing orders of the world, back to front. People, cars and decorations share one
// order and are drawn by depth (further up the screen first).
constexpr int kBackdrop = 0;
constexpr int kBehindPaths = 1;  // the subway train, clouds and the sun
constexpr int kSidewalk = 3;
constexpr int kRoad = 4;
constexpr int kCrosswalk = 5;
constexpr int kCorridor = 6;
constexpr int kStand = 20;
constexpr int kPeople = 30;
constexpr int kSaleParticles = 50;
constexpr int kWeatherFront = 80;

// A walker: rig of body parts, shadow, patience bar and speech bubble; walks, queues and
// buys by the customer rules.
engine::GameObject& Customer(engine::Scene& scene);

// Car number 1 to 4 (its picture set).
engine::GameObject& Car(engine::Scene& scene, int number);

// A world picture: `size` in units, `pivot` as a fraction from the left and the bottom.
engine::GameObject& Picture(engine::GameObject* parent, engine::Scene& scene, const std::string& name,
                            const std::string& picture, engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot,
                            int order);

}  // namespace street_parts

namespace engine {
class Text;
class Image;
class Button;
}  // namespace engine
struct StreetLocation;

namespace street_parts {

// The screen of a street: the stock-and-money bar, the location banner, the in-day
// controls, the pitcher gauge, the pause overlay and the report box.
struct Hud {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* buttons = nullptr;
  engine::Button* skip = nullptr;     // skips at once (the control scripts press)
  engine::Button* skipAsk = nullptr;  // over it: a player's tap asks first
  engine::GameObject* skipQuestion = nullptr;
  engine::Button* skipYes = nullptr;
  engine::Button* skipNo = nullptr;
  engine::Button* speed = nullptr;
  engine::Text* speedLabel = nullptr;
  engine::Button* pause = nullptr;
  engine::GameObject* blur = nullptr;
  engine::Button* resume = nullptr;
  engine::GameObject* infobox = nullptr;
  engine::Text* report = nullptr;
  engine::Text* counters[8] = {};
  engine::Text* tasteHint = nullptr;
  engine::Button* next = nullptr;
};
Hud BuildHud(engine::Scene& scene, const StreetLocation& location);

}  // namespace street_parts
