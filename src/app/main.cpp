// The command line: `lemonade` plays in a window, `lemonade script FILE` runs a script
// headless, `lemonade simulate` plays whole games headless. CLI11 is included here only (it is slow to compile).
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/App.h"
#include "app/Simulate.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

// Parses the command line into two option sets, then hands over to the script runner, the
// simulator or the window, whose result becomes the exit status. A wrong command line or a missing
// asset folder ends with 2 before any of them starts.
int main(int argc, char** argv) {
  // Taken before any other work, so that parsing and the asset search count towards the start-up
  // time.
  const double startedAt = LaunchTime();
  CLI::App cli{
      "Lemonade: run a lemonade stand, one sunny street at a time.\n"
      "With no subcommand it opens the window and plays."};
  cli.set_version_flag("--version", VersionText());
  AppOptions options;
  // The defaults shown are the folders this program will really use.
  const std::string foundAssets = engine::Resources::FindAssetRoot(argv[0]);
  // The default appears in the help text only: without the option dataDir stays empty, which
  // simulate takes as a wish for temporary folders and no log file.
  cli.add_option("--data-dir", options.dataDir,
                 "Folder for settings, saves, highscores and the log (default: " + engine::DefaultDataFolder() +
                     "; a script run keeps its log only in a folder given here)")
      ->type_name("DIR");
  cli.add_option("--assets", options.assetRoot, "Folder with the game's assets (default: " + foundAssets + ")")
      ->type_name("DIR");
  // The option's handle is kept because the value alone cannot tell a seed the user typed from the
  // default.
  auto* seed = cli.add_option("--seed", options.seed,
                              "Seed of the random generators (default: a fresh seed each start of the window; "
                              "1 for a script)")
                   ->type_name("N");

  cli.add_flag("--exit-after-first-frame", options.exitAfterFirstFrame,
               "Quit once the first frame is shown and print the time it took since the start");
  cli.add_option("--bench-frames", options.benchFrames,
                 "Run N frames with vsync and the frame cap off, then print the median and 95th percentile of "
                 "update, draw and present")
      ->type_name("N");
  cli.add_option("--setup", options.setupFile, "Script lines that set the game up before the window plays")
      ->type_name("FILE");
  cli.add_flag("--frame-times", options.overlay, "Show the frame-time panel from the start (F3 toggles it)");

  auto* script = cli.add_subcommand("script", "Run the game headless from a script (one command per line)");
  std::string file = "-";
  script->add_option("file", file, "Script file, or - for standard input")->capture_default_str()->type_name("FILE");
  // Lets the program's own options follow the subcommand, as in `lemonade script FILE --seed 7`.
  script->fallthrough();

  auto* simulate =
      cli.add_subcommand("simulate", "Play whole games headless with a built-in player; one JSON summary per game");
  SimulateOptions sim;
  simulate->add_option("--games", sim.games, "Number of games")->capture_default_str()->type_name("N");
  simulate->add_option("--days", sim.days, "Days per game")->capture_default_str()->type_name("N");
  // Separate from the program-wide --seed: this one fills sim.seed and leaves options.seed alone.
  simulate->add_option("--seed", sim.seed, "Seed of the first game (game i uses seed + i)")
      ->capture_default_str()
      ->type_name("S");
  simulate->add_option("--strategy", sim.strategy, "Player: sensible, random or idle")
      ->capture_default_str()
      ->type_name("NAME");
  simulate->add_option("--mode", sim.mode, "Game mode: 0 reputation, 1 money, 2 lemon house")
      ->capture_default_str()
      ->type_name("0|1|2");
  simulate->add_option("--season", sim.season, "Season: 0 or 1")->capture_default_str()->type_name("0|1");
  simulate->add_option("--jobs", sim.jobs, "Games played at once, one process each (same output)")
      ->capture_default_str()
      ->type_name("N");
  simulate->add_flag("--skip", sim.skip, "Skip every day");
  // The leading exclamation mark makes this a negated flag: giving it sets sim.progress to false.
  simulate->add_flag("!--no-progress", sim.progress, "No progress bar on standard error");
  simulate->add_flag("--trace", sim.trace, "One line per day on standard error");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end here too, with status 0; a wrong command line is status 2.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  // Known only after parsing, when the count says how often --seed was given.
  options.seedGiven = seed->count() > 0;
  options.startedAt = startedAt;
  if (options.assetRoot.empty()) options.assetRoot = foundAssets;
  // Applies to a folder that was found as well as to one that was named, since both end up in
  // assetRoot.
  if (!engine::Resources::LooksLikeAssetRoot(options.assetRoot)) {
    std::cerr << "no game assets in " << options.assetRoot << " (a folder with I18n/ and sprites/ is needed; "
              << "name it with --assets DIR)\n";
    return 2;
  }

  // A subcommand converts to true when it was on the command line; with neither, control falls
  // through to the window.
  if (*script) return RunScript(options, file, std::cout, std::cerr);
  if (*simulate) {
    // Only what goes wrong reaches the terminal; the log file (with --data-dir) has the rest.
    engine::LogOptions log;
    if (!options.dataDir.empty()) log.filePath = options.dataDir + "/lemonade.log";
    log.consoleLevel = spdlog::level::err;
    engine::ConfigureLog(log);
    // The folders are options of the main program, so they are copied over by hand. assetRoot has
    // its default filled in by now, while dataDir may still be empty.
    sim.dataDir = options.dataDir;
    sim.assetRoot = options.assetRoot;
    return RunSimulate(sim, std::cout, std::cerr);
  }
  return RunWindowed(options);
}
