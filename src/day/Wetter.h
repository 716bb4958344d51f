#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "text/TextKeys.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// The forecast of the management scene: draws the coming day's weather, shows it with the
// day number, the chosen location's reputation and the goal count.
class Wetter : public engine::Component {
 public:
  engine::Text* WeaterForcast = nullptr;
  engine::Text* Reputationstext = nullptr;
  engine::Text* Tag = nullptr;
  engine::Text* GameGoalstext = nullptr;
  int temperatur = 0;
  engine::Image* slider = nullptr;
  engine::Image* Weather_Icon = nullptr;
  std::vector<std::string> Weather_Icon_array = {"weather_icon/sunny", "weather_icon/cloudy", "weather_icon/mild",
                                                 "weather_icon/rainy", "weather_icon/hot"};
  int Season = 0;
  bool test = false;
  // A large temperature beside the icon (our addition; it follows the chosen unit).
  engine::Text* TemperaturText = nullptr;
  // The tutorial's picture of the screen: its forecast is the coming day's, drawn as the
  // management scene would draw it and kept for that scene's next start.
  bool keepsForecast = false;

  // Set when a loaded game brought the forecast of its coming day (the window closed between
  // days): the next management start shows that forecast instead of drawing a new one.
  static inline bool ForecastKept = false;

  void Start() override;
  void Update() override;

  void WetterRandom();
  // Shows a weather kind and a temperature offset on the card.
  void ShowWeather(int kind, int offset);
  // Whether a kind and temperature offset are a forecast the draw can give.
  static bool IsForecast(int kind, int offset);
  void ShowText();
  void ReputationsAnzeige();
  void Tagesanzeige();
  // A temperature in degrees Celsius as shown, in the chosen unit ("24 °C", "75 °F").
  static std::string tempUnit(int temp);
  // Degrees Celsius as shown ("24 °C").
  static std::string CelsiusText(int temp);

  // The forecast sentence and icon index of a weather kind 0-5.
  static TextKey ForecastKey(int kind);
  static int IconIndex(int kind);
};
