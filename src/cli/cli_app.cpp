/*
 * Declares the command line with CLI11, parses the arguments into one options structure per
 * subcommand, and hands the structure of the chosen one to its command. Rules about single values
 * and about options that need or exclude each other are declared on the parser, so a broken one
 * ends as a usage error before a command starts. What depends on the whole line, the colour and
 * the folders named twice, is settled after the parse. The options structures and the colour text
 * are bound by reference and must stay alive until the parse is over.
 */
#include "cli/cli_app.hpp"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <thread>

#include <CLI/CLI.hpp>

#include "cli/cli_words.hpp"
#include "cli/commands.hpp"
#include "cli/folder_identity.hpp"
#include "cli/help_formatter.hpp"
#include "cli/help_words.hpp"
#include "cli/usage_error.hpp"

namespace quindral::cli {
namespace {

// The texts of the help screens and the checks of values, in the user's language.
class Texts {
 public:
  // Holds just the language, so the validators below can capture a copy and still word their
  // errors after the function that made them has returned.
  explicit Texts(words::Language language) : language_(language) {}
  words::Language language() const { return language_; }
  std::string operator()(const words::Phrase& phrase, std::initializer_list<std::string_view> values = {}) const {
    return words::Say(language_, phrase, values);
  }

 private:
  words::Language language_;
};

// Gives a subcommand its own help flag and a footer with its own exit codes, as these differ
// between commands.
CLI::App* AddSubcommand(CLI::App& app, const Texts& say, const char* name, const words::Phrase& description,
                        const words::Phrase& exitCodes) {
  CLI::App* sub = app.add_subcommand(name, say(description));
  sub->group(say(kSubcommands));
  sub->set_help_flag("-h,--help", say(kHelpFlag));
  sub->footer(say(exitCodes));
  return sub;
}

// A name a folder must not be given empty.
CLI::Validator FolderNameCheck(const Texts& say) {
  // For CLI11 an empty result means the value passes, and other text is the error to show. The
  // message is worded now and kept inside the validator.
  return CLI::Validator(
      [empty = say(kEmptyFolderName)](const std::string& value) { return value.empty() ? empty : std::string(); }, "");
}

// Folders are checked when each is handled, so that a missing one fails alone and the others go on;
// an empty name is a mistake of the command line itself.
void AddFolders(CLI::App& sub, const Texts& say, std::vector<std::string>& folders, const words::Phrase& description) {
  // The empty type name keeps CLI11 from showing its own type word in the help.
  sub.add_option(say(kFolderName), folders, say(description))->required()->type_name("")->check(FolderNameCheck(say));
}

// A whole number, greater than zero when `positive`.
CLI::Validator CountCheck(const Texts& say, bool positive) {
  return CLI::Validator(
      [say, positive](std::string& value) {
        // Only digits pass: "12" does, while "", "-3", "+3" and "1.5" do not. Size is not judged
        // here.
        const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        if (positive) {
          // A positive number needs a digit other than 0, so "0" and "000" are refused and "10"
          // passes.
          return digits && value.find_first_not_of('0') != std::string::npos ? std::string()
                                                                             : say(kNotPositive, {value});
        }
        return digits ? std::string() : say(kNotWhole, {value});
      },
      "");
}

// The options of a command that handles many characters: its quiet and JSON outputs exclude each other.
struct CollectionFlags {
  // These refer to fields of the caller's options, which CLI11 fills during the parse.
  std::size_t& jobs;
  bool& quiet;
  bool& json;
};
struct CollectionTexts {
  const words::Phrase& jobs;
  const words::Phrase& quiet;
  const words::Phrase& json;
};
// Returned so that the caller can add exclusions that hold for its command alone.
struct CollectionOptions {
  CLI::Option* quiet;
  CLI::Option* json;
};

CollectionOptions AddCollectionOptions(CLI::App& sub, const Texts& say, const CollectionFlags& flags,
                                       const CollectionTexts& texts) {
  // The default is set before the parse and stays when -j is not given. hardware_concurrency may
  // return 0 when the number is unknown; the maximum turns that into 1 job.
  flags.jobs = std::max(1U, std::thread::hardware_concurrency());
  sub.add_option("-j,--jobs", flags.jobs, say(texts.jobs))->type_name("N")->check(CountCheck(say, true));
  CLI::Option* quiet = sub.add_flag("-q,--quiet", flags.quiet, say(texts.quiet));
  CLI::Option* json = sub.add_flag("--json", flags.json, say(texts.json))->excludes(quiet);
  return {quiet, json};
}

CLI::Validator ColorModes(const Texts& say) {
  // The words must match exactly, in lower case; "Always" is refused.
  return CLI::Validator(
      [say](const std::string& value) -> std::string {
        return value == "auto" || value == "always" || value == "never" ? "" : say(kColorModes, {value});
      },
      "");
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, bool colorOnAuto,
           words::Language language) {
  const Texts say(language);
  CLI::App app{say(kProgramDescription), kProgramName};
  app.formatter(std::make_shared<HelpFormatter>(language));
  // CLI11 calls this from app.exit below, so every usage error gets its wording in one place.
  app.failure_message([language](const CLI::App* failed, const CLI::Error& error) {
    return UsageErrorMessage(language, failed, error);
  });
  app.set_help_flag("-h,--help", say(kHelpFlag));
  app.set_version_flag("--version", std::string(kProgramName) + " " + QUINDRAL_VERSION, say(kVersionFlag));
  app.footer(say(kExitCodes));
  // Exactly one subcommand must be given; none or two is a usage error.
  app.require_subcommand(1);

  ConvertOptions convertOptions;
  convertOptions.language = language;
  // Kept as text until the parse is over, because "auto" depends on colorOnAuto.
  std::string color = "auto";
  CLI::App* convert = AddSubcommand(app, say, "convert", kConvertDescription, kExitCodes);
  AddFolders(*convert, say, convertOptions.folders, kSearchedFolder);
  CLI::Option* dryRun = convert->add_flag("--dry-run", convertOptions.dryRun, say(kDryRun));
  // A patch exists only as the output of a preview, hence the need for --dry-run.
  CLI::Option* patch = convert->add_flag("--patch", convertOptions.patch, say(kPatch))->needs(dryRun);
  CLI::Option* context = convert->add_option("-U,--unified", convertOptions.context, say(kUnified))
                             ->type_name("N")
                             ->check(CountCheck(say, false))
                             ->needs(dryRun);
  CLI::Option* ignoreSpace =
      convert->add_flag("-b,--ignore-space-change", convertOptions.ignoreSpaceChange, say(kIgnoreSpaceChange))
          ->needs(dryRun)
          ->excludes(patch);
  convert->add_option("--color", color, say(kColor))->type_name(say(kWhenName))->check(ColorModes(say));
  CLI::Option* force = convert->add_flag("--force", convertOptions.force, say(kForce));
  convert->add_option("-o,--output", convertOptions.output, say(kOutput))
      ->type_name(say(kDestinationName))
      ->check(FolderNameCheck(say))
      ->excludes(dryRun);
  // A destination inside a folder it converts would be written into the character, or found by the search.
  convert->callback([&convertOptions, say] {
    // Empty can only mean that --output was not given, as its check refuses an empty name.
    if (convertOptions.output.empty()) return;
    if (const std::string folder = FolderHolding(convertOptions.folders, convertOptions.output); !folder.empty()) {
      // The callback runs inside app.parse, so this error reaches the handler below and ends with
      // kExitUsage, before a folder is converted.
      throw CLI::ValidationError("--output", say(kOutputInside, {convertOptions.output, folder}));
    }
  });
  convert->add_flag("-r,--recursive", convertOptions.recursive, say(kConvertRecursive));
  // The two contradict each other: one leaves converted characters out, the other converts them
  // again.
  convert->add_flag("--skip-converted", convertOptions.skipConverted, say(kSkipConverted))->excludes(force);
  const CollectionOptions convertCollection =
      AddCollectionOptions(*convert, say, {convertOptions.jobs, convertOptions.quiet, convertOptions.json},
                           {kConvertJobs, kConvertQuiet, kCharacterJson});
  convertCollection.quiet->excludes(dryRun);
  // These three only shape the text of the diff, which the JSON output does not contain.
  convertCollection.json->excludes(patch)->excludes(context)->excludes(ignoreSpace);

  CheckOptions checkOptions;
  checkOptions.language = language;
  CLI::App* check = AddSubcommand(app, say, "check", kCheckDescription, kCheckExitCodes);
  AddFolders(*check, say, checkOptions.folders, kSearchedFolder);
  check->add_flag("-r,--recursive", checkOptions.recursive, say(kCheckRecursive));
  AddCollectionOptions(*check, say, {checkOptions.jobs, checkOptions.quiet, checkOptions.json},
                       {kCheckJobs, kCheckQuiet, kCharacterJson});

  RestoreOptions restoreOptions;
  restoreOptions.language = language;
  CLI::App* restore = AddSubcommand(app, say, "restore", kRestoreDescription, kRestoreExitCodes);
  AddFolders(*restore, say, restoreOptions.folders, kCharacterFolder);
  CLI::Option* original = restore->add_flag("--original", restoreOptions.original, say(kOriginal));
  CLI::Option* list = restore->add_flag("--list", restoreOptions.list, say(kList))->excludes(original);
  // --list stands alone, while --original and --json may be used together.
  restore->add_flag("--json", restoreOptions.json, say(kFolderJson))->excludes(list);

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // the order CLI11 expects
  try {
    app.parse(reversed);
  } catch (const CLI::CallForVersion&) {
    // CallForVersion derives from ParseError, so its handler must stay before the general one.
    out << app.version() << '\n';
    return kExitSuccess;
  } catch (const CLI::ParseError& e) {
    // Help goes to `out`; a usage error to `err`, worded by UsageErrorMessage.
    const int code = app.exit(e, out, err);
    // Asking for help also arrives as an exception, with code 0. CLI11's other codes are all
    // reduced to kExitUsage.
    return code == 0 ? kExitSuccess : kExitUsage;
  }
  // "always" wins over the terminal, "auto" follows colorOnAuto, and "never" matches neither part
  // and gives false.
  convertOptions.color = color == "always" || (color == "auto" && colorOnAuto);
  // A folder named twice, however written, is handled once: a second restore would undo one more conversion,
  // a second check would list its findings twice.
  convertOptions.folders = Distinct(convertOptions.folders);
  checkOptions.folders = Distinct(checkOptions.folders);
  restoreOptions.folders = Distinct(restoreOptions.folders);
  if (convert->parsed()) return ConvertCommand(convertOptions, out, err);
  if (check->parsed()) return CheckCommand(checkOptions, out, err);
  if (restore->parsed()) return RestoreCommand(restoreOptions, out, err);
  // A fallback: a parse that succeeds has found one of the three subcommands.
  return kExitUsage;
}

}  // namespace quindral::cli
