/*
 * Turns the program's arguments into an Options value or a single error message, and holds the
 * help text. Parsing has two stages: a loop reads the arguments from left to right and stops at
 * the first bad one, then checks on combinations run, since those can be judged only when the
 * whole line has been read. Nothing is printed and no file is opened here. Callers look at the
 * error first, because the options may be only partly filled when it is set.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdint>

namespace tolvarin {
namespace {

// Accepts only text that is a number from its first to its last character. std::from_chars skips
// no blanks and takes no plus sign, so " 5" and "+5" fail, and for an unsigned type so does "-1".
// The result may be written even when the answer is false: "12x" leaves 12 in it, so callers parse
// into a local first.
template <typename T>
bool ParseWhole(const std::string& text, T& out) {
  if (text.empty()) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Both tests are needed: the error code catches overflow, such as 4294967296 for a uint32_t, and
  // the end pointer catches trailing characters.
  return ec == std::errc{} && ptr == text.data() + text.size();
}

}  // namespace

// The parser doesn't read this text, so a new or changed option has to be entered here by hand as
// well.
const char* UsageText() {
  return "Usage: tolvarin [options]\n"
         "  --data DIR          the data folder\n"
         "  --save-dir DIR      the folder for save files\n"
         "  --save NAME         skip the setup dialog: resume NAME if its save file exists,\n"
         "                      otherwise start a new game that saves as NAME\n"
         "  --no-save           skip the setup dialog: a new game without a save file\n"
         "  --save-name TEXT    skip the setup dialog and hand over TEXT exactly as the dialog\n"
         "                      would (empty, \"*name\" or \"name\")\n"
         "  --no-music          music off\n"
         "  --windowed          a window instead of full screen (Alt+Enter toggles at any time)\n"
         "  --look LOOK         shaped: edges where the ground changes (the window's default),\n"
         "                      classic: the tiles alone (the default headless)\n"
         "  --seed N            seed the random number generator with N instead of the clock\n"
         "  --headless          no window, no sound device, no dialog (needs --turns or --script)\n"
         "  --turns N           stop after N turns of the main loop (0: after the start-up)\n"
         "  --script FILE       headless: scripted input (a recording's seed, save name and\n"
         "                      music apply unless the command line gives its own)\n"
         "  --dump FILE         write the game state as JSON when the run stops (in a window:\n"
         "                      what the game holds, without the headless front's records)\n"
         "  --record FILE       write the window's session as it is played into FILE, a\n"
         "                      script that --headless --script or --replay plays again\n"
         "  --replay FILE       play a recorded session back in a window at the game's speed\n"
         "  --help, --version\n"
         "Exit status: 0 the run ended as asked or the game ended; 2 a bad command line, or a\n"
         "new game that would save over an existing save file; 3 bad or missing data; 4 a save\n"
         "could not be written (play went on); 5 the recording could not be written in full;\n"
         "6 a state dump could not be written. Of several, the lowest.\n"
         "A window ended by SIGHUP, SIGINT or SIGTERM stops at once and exits with 128 + the\n"
         "signal (129, 130, 143).\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  // Counts uses, not distinct options, so giving --save twice is refused just like --save with
  // --no-save.
  int saveOptions = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the value whatever it looks like, even one starting with dashes.
    // It moves the loop's own index: for "--turns 5" at 0, i becomes 1 and the loop goes on at 2.
    // arg was bound before the move, so later messages still name the option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--data") {
      if (!value(o.dataDir)) return result;
    } else if (arg == "--save-dir") {
      if (!value(o.saveDir)) return result;
    } else if (arg == "--save") {
      if (!value(o.saveText)) return result;
      o.saveChoice = Options::SaveChoice::Resume;
      ++saveOptions;
    } else if (arg == "--no-save") {
      o.saveChoice = Options::SaveChoice::NoSave;
      ++saveOptions;
    } else if (arg == "--save-name") {
      if (!value(o.saveText)) return result;
      // The choice is stored apart from the text because an empty text is allowed here and
      // couldn't show that the option was given.
      o.saveChoice = Options::SaveChoice::Exact;
      ++saveOptions;
    } else if (arg == "--no-music") {
      o.noMusic = true;
    } else if (arg == "--windowed") {
      o.windowed = true;
    } else if (arg == "--look") {
      if (!value(v)) return result;
      if (v != "shaped" && v != "classic") {
        result.error = "--look needs shaped or classic, not \"" + v + "\"";
        return result;
      }
      // Other words were refused above, so whatever isn't shaped is classic.
      o.look = v == "shaped" ? Look::Shaped : Look::Classic;
    } else if (arg == "--seed") {
      uint32_t seed = 0;
      if (!value(v)) return result;
      if (!ParseWhole(v, seed)) {
        result.error = "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
        return result;
      }
      o.seed = seed;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--turns") {
      int turns = 0;
      if (!value(v)) return result;
      // The sign is checked separately because from_chars accepts "-3" for an int.
      if (!ParseWhole(v, turns) || turns < 0) {
        result.error = "--turns needs a whole number of 0 or more, not \"" + v + "\"";
        return result;
      }
      o.turns = turns;
    } else if (arg == "--script") {
      if (!value(o.scriptFile)) return result;
    } else if (arg == "--dump" || arg == "--record") {
      // Two options share one branch; the reference picks the field, so the check for an empty
      // name covers both.
      std::string& file = arg == "--dump" ? o.dumpFile : o.recordFile;
      if (!value(file)) return result;
      // An empty name would write nothing and say nothing.
      if (file.empty()) {
        result.error = arg + " needs a file name, not an empty text";
        return result;
      }
    } else if (arg == "--replay") {
      if (!value(o.replayFile)) return result;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else {
      result.error = "unknown option \"" + arg + "\"";
      return result;
    }
  }
  // Help and version skip the combination checks, so "--headless --help" is fine, but a bad
  // argument anywhere on the line has already returned its error.
  if (o.help || o.version) return result;
  // The first rule that matches gives the message, so one error is reported even when several
  // rules are broken. !o.turns asks whether --turns was given, not whether it is 0: "--headless
  // --turns 0" passes.
  if (saveOptions > 1) {
    result.error = "give only one of --save, --no-save and --save-name";
  } else if (o.headless && !o.turns && o.scriptFile.empty()) {
    result.error = "--headless needs --turns or --script";
  } else if (!o.headless && !o.scriptFile.empty()) {
    result.error = "--script works only with --headless (--replay plays a script in a window)";
  } else if (o.headless && (!o.recordFile.empty() || !o.replayFile.empty())) {
    result.error = "--record and --replay work only in a window";
  } else if (!o.recordFile.empty() && !o.replayFile.empty()) {
    result.error = "give only one of --record and --replay";
  }
  return result;
}

}  // namespace tolvarin
