#pragma once

// The scenes of the game by build index: the engine registers and loads scenes by these
// numbers, and the script runner's `scene N` takes them as they stand.
enum class SceneIndex : int {
  MainMenu = 0,         // the main menu: save slots, new game, options
  Management = 1,       // between days, season 1
  DayEnd = 2,           // the day-end report pages and the save
  Nachbarschaft = 3,    // season-1 street, location index 3: the neighbourhood
  Skatepark = 4,        // season-1 street, location index 4: the skate park
  Innenstadt = 5,       // season-1 street, location index 5: the city centre
  Einkaufszentrum = 6,  // season-1 street, location index 6: the mall
  Strand = 7,           // season-1 street, location index 7: the beach
  HelloweenTown = 8,    // season-1 street, location index 8: the first secret location
  Retro = 9,            // season-1 street, location index 9: the second secret location
  Tutorial = 10,        // where a new season-1 game begins
  ManagementS2 = 11,    // between days, season 2
  School = 12,          // season-2 street, location index 3
  Street = 13,          // season-2 street, location index 4: main street
  Subway = 14,          // season-2 street, location index 5
  Park = 15,            // season-2 street, location index 6
  Football = 16,        // season-2 street, location index 7
  Marina = 17,          // season-2 street, location index 8
  Arcade = 18,          // season-2 street, location index 9: the season-2 secret location
};

// The number the engine takes.
constexpr int BuildIndex(SceneIndex scene) { return static_cast<int>(scene); }

// The location indexes (`WelchesLVL`) of a season.
constexpr int kFirstLocation = 3;
constexpr int kLastLocation = 9;

// The management scene of a season (0 or 1), -1 for any other value.
constexpr int ManagementScene(int season) {
  if (season == 0) return BuildIndex(SceneIndex::Management);
  if (season == 1) return BuildIndex(SceneIndex::ManagementS2);
  return -1;
}

constexpr bool IsManagementScene(int buildIndex) {
  return buildIndex == BuildIndex(SceneIndex::Management) || buildIndex == BuildIndex(SceneIndex::ManagementS2);
}

// The street scene of a location: season 2's streets lie nine numbers above season 1's
// (a season other than 1 counts as season 1's). -1 for a location index outside 3 to 9.
constexpr int StreetScene(int season, int welchesLVL) {
  if (welchesLVL < kFirstLocation || welchesLVL > kLastLocation) return -1;
  constexpr int kSeason2Offset = BuildIndex(SceneIndex::School) - BuildIndex(SceneIndex::Nachbarschaft);
  return season == 1 ? welchesLVL + kSeason2Offset : welchesLVL;
}

// The location a street scene belongs to: its season (0 or 1) and location index; false
// for a scene that is no street.
constexpr bool LocationOfStreet(int buildIndex, int& season, int& welchesLVL) {
  for (int s = 0; s <= 1; ++s) {
    const int first = StreetScene(s, kFirstLocation);
    if (buildIndex >= first && buildIndex <= first + kLastLocation - kFirstLocation) {
      season = s;
      welchesLVL = buildIndex - first + kFirstLocation;
      return true;
    }
  }
  return false;
}

static_assert(StreetScene(0, 3) == BuildIndex(SceneIndex::Nachbarschaft) &&
              StreetScene(0, 9) == BuildIndex(SceneIndex::Retro));
static_assert(StreetScene(1, 3) == BuildIndex(SceneIndex::School) &&
              StreetScene(1, 9) == BuildIndex(SceneIndex::Arcade));
