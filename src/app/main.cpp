// The command line: `lemonade` plays in a window, `lemonade script FILE` runs a script
// headless. CLI11 is included here only (it is slow to compile).
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/App.h"
#include "engine/Log.h"
#include "engine/Resources.h"

int main(int argc, char** argv) {
  CLI::App cli{"Lemonade: run a lemonade stand, one sunny street at a time."};
  cli.set_version_flag("--version", std::string("lemonade ") + LEMONADE_VERSION);
  AppOptions options;
  cli.add_option("--data-dir", options.dataDir, "Folder for settings, saves and highscores (default: XDG data folder)");
  cli.add_option("--assets", options.assetRoot, "Folder with the game's assets (default: found next to the program)");
  auto* seed = cli.add_option("--seed", options.seed, "Seed of the random generators (default 1)");

  auto* script = cli.add_subcommand("script", "Run the game headless from a script (one command per line)");
  std::string file = "-";
  script->add_option("file", file, "Script file, or - for standard input")->capture_default_str();
  script->fallthrough();

  CLI11_PARSE(cli, argc, argv);
  options.seedGiven = seed->count() > 0;
  if (options.assetRoot.empty()) options.assetRoot = engine::Resources::FindAssetRoot(argv[0]);

  engine::LogOptions log;
  if (!options.dataDir.empty()) log.filePath = options.dataDir + "/lemonade.log";
  engine::ConfigureLog(log);

  if (*script) return RunScript(options, file, std::cout, std::cerr);
  return RunWindowed(options);
}
