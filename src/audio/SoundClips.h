#pragma once

// The sound effects by clip number ("sfx/N" of a scene's SoundManager).
enum class Sfx : int {
  Sale = 0,           // a cup is sold: the first of kSaleClips, one drawn at random
  TutorialPage = 1,   // the tutorial turns a page
  Upset = 3,          // a customer refuses, gives up or is turned away: the first of kUpsetClips
  Refused = 7,        // a purchase, a quantity change or the day start is refused
  FreePurchase = 9,   // a purchase with a total of 0 is confirmed
  VolumeSample = 9,   // the same clip: a volume step plays it at the new volume
  Purchase = 10,      // a purchase with a cost, research or a campaign; a purchase notice
  MenuOpens = 11,     // the management scene's main panel opens (delayed, at half volume)
  Announcement = 13,  // each announcement page of the day report
  MenuChoice = 9,     // a control of the main menu is chosen (the light confirm clip)
  MenuBack = 11,      // a main-menu panel closes, or a box asks a question
};
constexpr int kSaleClips = 3;
constexpr int kUpsetClips = 3;

// The music tracks by clip number ("music/N" of a scene's Music_Manager).
enum class Track : int {
  Street = 3,       // a street day: the first of kStreetTracks, one drawn at random
  Rain = 16,        // a street day in the rain
  Management = 17,  // the management scene: the first of kManagementTracks
  MainMenu = 23,    // the main menu
  Tutorial = 24,    // the tutorial
  Halloween = 25,   // the street of the first secret location: the first of three
  Retro = 28,       // the street of the second secret location: the first of three
};
constexpr int kStreetTracks = 13;
constexpr int kManagementTracks = 6;
constexpr int kSecretTracks = 3;

constexpr int Clip(Sfx sfx) { return static_cast<int>(sfx); }
constexpr int Clip(Track track) { return static_cast<int>(track); }
