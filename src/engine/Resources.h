#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Read-only game resources by name, below the asset folder:
//   text resources:  "I18n/en"           -> <assets>/I18n/en.txt
//   pictures:        "stand_wood"        -> <assets>/sprites/stand_wood.svg
//   picture sheets:  "NPC_SPRITES/look2" -> every picture in <assets>/sprites/NPC_SPRITES/look2/
class Resources {
 public:
  Resources() = default;
  explicit Resources(std::string assetRoot) : root_(std::move(assetRoot)) {}

  const std::string& Root() const { return root_; }
  void SetRoot(std::string root);

  // The text of a text resource, or nothing when there is none. Cached.
  std::optional<std::string> Text(const std::string& name) const;

  bool HasPicture(const std::string& name) const;
  std::string PicturePath(const std::string& name) const;

  // Picture names of a sheet ("NPC_SPRITES/look2/head", ...), sorted; empty if none.
  const std::vector<std::string>& Sheet(const std::string& sheetName) const;

  // Finds the asset folder: $LEMONADE_ASSETS, then the folders beside the running program
  // (<bin>/assets, <bin>/../share/lemonade, <bin>/../assets), then the source tree's for a
  // program inside its build tree, then the install prefix's. `executablePath` (argv[0])
  // only counts when the system cannot tell the program's own file.
  static std::string FindAssetRoot(const std::string& executablePath);
  // A folder with the game's text tables and pictures.
  static bool LooksLikeAssetRoot(const std::string& folder);

 private:
  std::string root_;
  mutable std::map<std::string, std::optional<std::string>> textCache_;
  mutable std::map<std::string, std::vector<std::string>> sheetCache_;
  mutable std::map<std::string, bool> pictureCache_;
};

}  // namespace engine
