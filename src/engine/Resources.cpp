/*
 * Finds the assets folder and looks up texts, pictures and sheets in it by name. Answers are
 * cached by name, failures included, so a file that appears later stays unseen until SetRoot is
 * called. The lookups are const but fill these caches.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool SafeResourceName(const std::string& name) {
  // Names are relative to the root: "sfx/7" passes, while an absolute path, a backslash or ".."
  // anywhere (even in "a..b") is refused.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  return name.find('\\') == std::string::npos;
}
}  // namespace

void Resources::SetRoot(std::string root) {
  root_ = std::move(root);
  // The caches are keyed by name alone, so entries from the old root would answer for the new one.
  // References returned by Sheet end here.
  textCache_.clear();
  sheetCache_.clear();
  pictureCache_.clear();
}

std::optional<std::string> Resources::Text(const std::string& name) const {
  auto it = textCache_.find(name);
  if (it != textCache_.end()) return it->second;
  std::optional<std::string> result;
  if (SafeResourceName(name)) {
    std::string why;
    result = ReadFileCapped(root_ + "/" + name + ".txt", kMaxStoredFileSize, &why);
    // A missing file is an ordinary answer and is not logged. The test compares the wording of the
    // reason, so it must match what ReadFileCapped writes.
    if (!result && why != "it does not exist") Log().error("text resource {} was not read: {}", name, why);
  }
  textCache_[name] = result;
  return result;
}

std::string Resources::PicturePath(const std::string& name) const { return root_ + "/sprites/" + name + ".svg"; }

bool Resources::HasPicture(const std::string& name) const {
  auto it = pictureCache_.find(name);
  if (it != pictureCache_.end()) return it->second;
  std::error_code ec;
  // The name is checked before the disk is touched; the error code makes a failed lookup count as
  // absent instead of throwing.
  bool ok = SafeResourceName(name) && fs::is_regular_file(PicturePath(name), ec);
  pictureCache_[name] = ok;
  return ok;
}

const std::vector<std::string>& Resources::Sheet(const std::string& sheetName) const {
  auto it = sheetCache_.find(sheetName);
  if (it != sheetCache_.end()) return it->second;
  std::vector<std::string> names;
  std::error_code ec;
  fs::path dir = fs::path(root_) / "sprites" / sheetName;
  if (SafeResourceName(sheetName) && fs::is_directory(dir, ec)) {
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      // Keeps the form the other lookups take: red.svg in sheet "birds" becomes "birds/red".
      if (entry.path().extension() == ".svg") names.push_back(sheetName + "/" + entry.path().stem().string());
    }
    // Directory order is unspecified; sorting gives the same list everywhere.
    std::sort(names.begin(), names.end());
  }
  return sheetCache_[sheetName] = std::move(names);
}

bool Resources::LooksLikeAssetRoot(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(fs::path(folder) / "I18n", ec) &&
         fs::is_directory(fs::path(folder) / "sprites", ec);
}

#if defined(LEMONADE_SOURCE_ASSETS) && defined(LEMONADE_BUILD_TREE)
namespace {
// Whether `path` lies inside the folder `root` (both made absolute first).
bool Inside(const fs::path& path, const fs::path& root) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(path, ec), r = fs::weakly_canonical(root, ec);
  // Compares whole path components, so /a/bc is not taken to lie inside /a/b.
  auto [rootEnd, _] = std::mismatch(r.begin(), r.end(), p.begin(), p.end());
  return !r.empty() && rootEnd == r.end();
}
}  // namespace
#endif

std::string Resources::FindAssetRoot(const std::string& executablePath) {
  // The variable comes first, but a folder without the expected subfolders is passed over and the
  // search goes on.
  if (const char* env = std::getenv("LEMONADE_ASSETS"); env && *env && LooksLikeAssetRoot(env)) return env;
  // argv[0] is a bare name when the program was found on PATH; the system knows better.
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link, the path given by the caller has to do.
  if (ec || exe.empty()) exe = fs::weakly_canonical(fs::path(executablePath), ec);
  fs::path dir = exe.parent_path();
  // Tried in order: beside the program, in a share folder next to its own folder, then in an
  // assets folder there.
  for (const fs::path& candidate : {dir / "assets", dir / ".." / "share" / "lemonade", dir / ".." / "assets"}) {
    if (LooksLikeAssetRoot(candidate.string())) return fs::weakly_canonical(candidate, ec).string();
  }
  // A program in its build tree plays the assets being edited, never an installed copy.
#if defined(LEMONADE_SOURCE_ASSETS) && defined(LEMONADE_BUILD_TREE)
  if (Inside(exe, LEMONADE_BUILD_TREE) && LooksLikeAssetRoot(LEMONADE_SOURCE_ASSETS)) return LEMONADE_SOURCE_ASSETS;
#endif
#ifdef LEMONADE_INSTALL_ASSETS
  if (LooksLikeAssetRoot(LEMONADE_INSTALL_ASSETS)) return LEMONADE_INSTALL_ASSETS;
#endif
  // The last resort is relative to the working directory and is returned without a check.
  return "assets";
}

}  // namespace engine
