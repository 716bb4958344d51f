#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UI.h"

// Builders for the interface in the game's one look (see the art guide): paper panels
// with a lemon title strip, rounded pressable buttons, labels, icons and bars. Every
// object they make uses pivot (0, 0): x and y are pixels from the parent's top left.
namespace widgets {

namespace palette {
inline const engine::Color kInk = engine::Color::Hex("#3B2F2F");
inline const engine::Color kLemon = engine::Color::Hex("#FFD93B");
inline const engine::Color kLemonShade = engine::Color::Hex("#F2B705");
inline const engine::Color kLeaf = engine::Color::Hex("#5DBB63");
inline const engine::Color kLeafShade = engine::Color::Hex("#2E7D32");
inline const engine::Color kSkyTop = engine::Color::Hex("#4FB3F6");
inline const engine::Color kSkyHorizon = engine::Color::Hex("#BFE8FF");
inline const engine::Color kPaper = engine::Color::Hex("#FFF8E7");
inline const engine::Color kPaperEdge = engine::Color::Hex("#EADFC6");
inline const engine::Color kPink = engine::Color::Hex("#FF6B8A");
inline const engine::Color kOrange = engine::Color::Hex("#FF9F1C");
inline const engine::Color kRed = engine::Color::Hex("#E5484D");
inline const engine::Color kWood = engine::Color::Hex("#C8874A");
inline const engine::Color kWoodShade = engine::Color::Hex("#8C5A2B");
inline const engine::Color kWhite = engine::Color::White();
}  // namespace palette

enum class Style { Primary, Secondary, Danger, Neutral, Paper };

// A plain rectangle object.
engine::GameObject& Box(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h);

// A full-screen canvas root.
engine::GameObject& CanvasRoot(engine::Scene& scene, const std::string& name, int order = 0);

// A rounded shape filling the object.
engine::Image& Shape(engine::GameObject& o, engine::Color color, float radius = 14.0f, float outline = 3.0f);

// A paper card with a lemon title strip and, when `closable`, a close control "Close" at
// the top right. The card blocks taps to what lies below.
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                          const std::string& title, bool closable = true);

// A pressable rounded button with a label child "Label".
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                           const std::string& label, Style style = Style::Primary, float fontSize = 18.0f);

// A round button showing a picture (child "Icon").
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, float x, float y, float size,
                           const std::string& picture, Style style = Style::Secondary);

engine::Text& Label(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                    const std::string& text, float size = 18.0f, engine::FontKind font = engine::FontKind::Body,
                    engine::HAlign align = engine::HAlign::Center, engine::Color color = palette::kInk);

// A title or big number in the display font, white with an ink outline (for text on
// pictures) when `onPicture`.
engine::Text& Title(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                    const std::string& text, float size = 28.0f, bool onPicture = false);

engine::Image& Icon(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                    const std::string& picture);

// A horizontal progress bar: a track with a child "Fill" whose fill amount is the value.
engine::Image& Bar(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                   engine::Color fill, float value = 0.0f);

// A check box with a label; the check mark is the child "Box/Check".
engine::Toggle& CheckBox(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                         const std::string& label, bool on = false);

// A full-screen dim layer that blocks taps (behind a modal panel).
engine::GameObject& Dimmer(engine::GameObject& parent, const std::string& name, float alpha = 0.45f);

engine::Color StyleColor(Style style);

}  // namespace widgets
