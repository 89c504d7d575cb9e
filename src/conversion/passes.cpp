#include "conversion/passes.hpp"

#include <exception>
#include <memory>
#include <optional>
#include <semaphore>
#include <system_error>
#include <thread>
#include <utility>

#include "conversion/character_files.hpp"
#include "conversion/line_pass.hpp"
#include "conversion/safe_write.hpp"
#include "text/text_search.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

Status RunPass(FileSystem& files, const fs::path& folder, FileKind kind, const FileHandler& handle) {
  const FileKindTraits& traits = TraitsOf(kind);
  Result<std::vector<std::string>> names = ListCharacterFiles(files, folder, traits.extension);
  if (!names) return names.failure();
  std::unique_ptr<KindStep> step = MakeKindStep(kind);
  PassState state;
  for (const std::string& name : names.value()) {
    if (Status handled = handle(folder / name, traits, *step, state); !handled) return handled;
  }
  return Ok();
}

namespace {

// The files of one pass, with their places in the run.
struct PassFiles {
  FileKind kind;
  std::vector<std::pair<fs::path, std::size_t>> files;
};

Status ListPasses(ConversionContext& context, std::vector<PassFiles>& passes) {
  for (FileKind kind : kPassOrder) {
    Result<std::vector<std::string>> names = ListCharacterFiles(context.files, context.folder, TraitsOf(kind).extension);
    if (!names) return names.failure();
    PassFiles& pass = passes.emplace_back(PassFiles{kind, {}});
    for (const std::string& name : names.value()) {
      const fs::path file = context.folder / name;
      pass.files.emplace_back(file, context.replacements.Add(file));
    }
  }
  return Ok();
}

Status ConvertFile(ConversionContext& context, const fs::path& file, const FileKindTraits& traits, KindStep& step,
                   PassState& state, ChangeCounter& counter) {
  // The file is read as it stands: its copy in Backup, made meanwhile, holds the same bytes.
  return WriteTemporaryFile(context.files, file, [&](std::ostream& out) -> Status {
    std::error_code error;
    std::unique_ptr<std::istream> in = context.files.OpenForReading(file, error);
    if (!in) return Failure("abrir o arquivo", file, error);
    switch (ConvertLines(traits, step, *in, out, state, &counter)) {
      case StreamFault::None: break;
      case StreamFault::Read: return Failure("ler o arquivo", file, StreamError());
      case StreamFault::Write: return Failure("gravar o arquivo", file, StreamError());
    }
    return Ok();
  });
}

// Files converting at once, over all the passes: each conversion holds a few
// megabytes, and this many keep the run's memory within that of a handful.
constexpr std::ptrdiff_t kConversionsAtOnce = 4;
using ConversionSlots = std::counting_semaphore<kConversionsAtOnce>;

// One of the slots, held while a file converts.
class HeldSlot {
 public:
  explicit HeldSlot(ConversionSlots& slots) : slots_(slots) { slots_.acquire(); }
  HeldSlot(const HeldSlot&) = delete;
  HeldSlot& operator=(const HeldSlot&) = delete;
  ~HeldSlot() { slots_.release(); }

 private:
  ConversionSlots& slots_;
};

// One file converted, and the step and state it leaves for the next file of its pass.
struct FileConversion {
  Status outcome = Ok();
  std::size_t changedLines = 0;
  std::unique_ptr<KindStep> step;
  PassState state;
};

FileConversion ConvertWith(ConversionContext& context, ConversionSlots& slots, const fs::path& file,
                           const FileKindTraits& traits, std::unique_ptr<KindStep> step, PassState state) {
  FileConversion done{Ok(), 0, std::move(step), std::move(state)};
  ChangeCounter counter;
  {
    const HeldSlot slot(slots);
    done.outcome = ConvertFile(context, file, traits, *done.step, done.state, counter);
  }
  done.changedLines = counter.Finish();
  return done;
}

// The previous line a file converting ahead starts from: trimmed lines never
// begin with a blank, so its first line is never taken as a repeat.
constexpr std::string_view kNoLineBefore = " ";

// A later file of a pass, converted on a thread of its own while the files
// before it convert, from a new step and kNoLineBefore.
class ConversionAhead {
 public:
  ConversionAhead(ConversionContext& context, ConversionSlots& slots, const fs::path& file, FileKind kind,
                  std::size_t position)
      : position_(position), thread_([this, &context, &slots, file, kind] {
          try {
            done_ = ConvertWith(context, slots, file, TraitsOf(kind), MakeKindStep(kind),
                                PassState{.previousLine = std::string(kNoLineBefore), .firstLine = {}});
          } catch (...) {
            error_ = std::current_exception();
          }
        }) {}
  ConversionAhead(const ConversionAhead&) = delete;
  ConversionAhead& operator=(const ConversionAhead&) = delete;
  ~ConversionAhead() {
    if (thread_.joinable()) thread_.join();
  }

  std::size_t Position() const { return position_; }
  FileConversion Take() {
    thread_.join();
    if (error_) std::rethrow_exception(error_);
    return std::move(done_);
  }

 private:
  std::size_t position_;  // in its pass
  FileConversion done_;
  std::exception_ptr error_;
  std::thread thread_;  // last, so that it starts once the rest is in place
};

// Whether a file converted ahead came out as from `step` and `state`: the
// step carries nothing on, and the file's first line is no repeat of the line
// before (the file converted ahead never took it as one).
bool SameAsFrom(const FileConversion& ahead, const KindStep& step, const PassState& state) {
  const std::optional<std::string>& first = ahead.state.firstLine;
  return step.AtRest() && first && !text::SameTextNoCase(*first, state.previousLine);
}

// One pass, its files in order with one step and one state. While a file
// converts, the next converts ahead from a new step; that conversion stands
// when it proves the same as from the pass's own step and state, and the file
// converts again otherwise.
void ConvertPass(ConversionContext& context, ConversionSlots& slots, const PassFiles& pass) {
  const FileKindTraits& traits = TraitsOf(pass.kind);
  std::unique_ptr<KindStep> step = MakeKindStep(pass.kind);
  PassState state;
  std::unique_ptr<ConversionAhead> ahead;
  for (std::size_t k = 0; k < pass.files.size(); ++k) {
    const auto& [file, index] = pass.files[k];
    if (!context.replacements.Begin(index)) return;
    std::optional<FileConversion> guessed;
    if (ahead && ahead->Position() == k) guessed = ahead->Take();
    ahead.reset();
    if (k + 1 < pass.files.size() && context.replacements.OnItsOwnThread()) {
      try {
        ahead = std::make_unique<ConversionAhead>(context, slots, pass.files[k + 1].first, pass.kind, k + 1);
      } catch (const std::system_error&) {
        // No thread to spare: the next file converts after this one.
      }
    }
    FileConversion done = guessed && SameAsFrom(*guessed, *step, state)
                              ? std::move(*guessed)
                              : ConvertWith(context, slots, file, traits, std::move(step), std::move(state));
    step = std::move(done.step);
    state = std::move(done.state);
    const bool ok = done.outcome.ok();
    context.replacements.Converted(index, std::move(done.outcome), done.changedLines);
    if (!ok) return;
  }
}

}  // namespace

Status ConvertAllPasses(ConversionContext& context) {
  std::vector<PassFiles> passes;
  const Status listed = ListPasses(context, passes);
  ConversionSlots slots(kConversionsAtOnce);
  if (!context.replacements.OnItsOwnThread()) {
    for (const PassFiles& pass : passes) ConvertPass(context, slots, pass);
    return listed;
  }
  std::vector<std::thread> threads;
  threads.reserve(passes.size());
  std::vector<std::exception_ptr> errors(passes.size());
  for (std::size_t k = 0; k < passes.size(); ++k) {
    auto convert = [&context, &slots, &pass = passes[k], &error = errors[k]] {
      try {
        ConvertPass(context, slots, pass);
      } catch (...) {
        error = std::current_exception();
      }
    };
    try {
      threads.emplace_back(convert);
    } catch (const std::system_error&) {
      convert();  // no thread to spare: the pass converts here, while the others go on
    }
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
  return listed;
}

}  // namespace quindral::conversion
