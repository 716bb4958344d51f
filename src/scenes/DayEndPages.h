#pragma once

#include <string>
#include <vector>

#include "text/TextKeys.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// What the day-end report's pages show; the rules decide which page comes and what it
// does (freigeschalten_Logik), these fill it in.

// The announcement page: its picture, the faint copy behind it, the text and the title.
struct AnnouncementPageParts {
  engine::Image* icon = nullptr;
  engine::Image* back = nullptr;
  engine::Text* text = nullptr;
  engine::Text* title = nullptr;
};

// Fills the page of a benefit code: research results, unlocked locations and reached goals
// with the money they bring. A missing text leaves its line as it is.
void FillAnnouncementPage(const AnnouncementPageParts& page, int code);

// The win panel's title and its highscore line, after the game was won the way `key`
// names and entered into the highscores.
struct WinPanelParts {
  engine::Text* title = nullptr;
  engine::Text* highscoreLine = nullptr;
  engine::Text* placeLine = nullptr;  // the entry's own line, empty when it did not place
};
void FillWinPanel(const WinPanelParts& panel, TextKey key);

// The pictures of the announcements, by the index the pages use (0 and 28 are spare).
const std::vector<std::string>& AnnouncementPictures();
