#include "conversion/run/folder_view.hpp"

#include <algorithm>
#include <istream>
#include <streambuf>
#include <utility>

#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/lines/line_reader.hpp"
#include "conversion/run/copies_folder.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// Adds the files below `folder` to `names`, each prefixed with `prefix`.
Status ListBelow(FileSystem& files, const fs::path& folder, const std::string& prefix,
                 std::vector<std::string>& names) {
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(folder, error);
  if (error) return Failure(Operation::ListFolder, folder, error);
  for (const FolderEntry& entry : entries) {
    const std::string name = prefix + entry.name;
    // Entries that are neither file, link nor folder are left out. Backup is passed over only
    // while the prefix is empty, that is at the top; a folder of the same name further down is
    // entered like any other.
    if (entry.kind == EntryKind::File || entry.kind == EntryKind::Link) {
      names.push_back(name);
    } else if (entry.kind == EntryKind::Folder && !(prefix.empty() && entry.name == kBackupFolderName)) {
      // Going down adds the folder's name and a slash to the prefix, so a file x in a folder sub
      // is listed as "sub/x".
      if (Status listed = ListBelow(files, folder / PathFromUtf8(entry.name), name + "/", names); !listed) {
        return listed;
      }
    }
  }
  return Ok();
}

// Bytes already in memory, read as a stream without a copy.
class TextBuffer : public std::streambuf {
 public:
  explicit TextBuffer(std::string_view text) {
    char* begin = const_cast<char*>(text.data());  // only ever read
    // The whole text is the read area and nothing refills it, so the stream ends where the text
    // does; an empty text ends at once.
    setg(begin, begin, begin + text.size());
  }
};

// The lines of one stream; a read failure is kept in `failure` for the view.
class StreamLines final : public check::LineSource {
 public:
  StreamLines(std::unique_ptr<std::streambuf> buffer, std::unique_ptr<std::istream> in, fs::path path,
              std::optional<Failure>& failure)
      : buffer_(std::move(buffer)), in_(std::move(in)), reader_(*in_), path_(std::move(path)), failure_(failure) {}

  bool Next(std::string& line) override {
    std::string_view read;
    if (reader_.ReadLine(read)) {
      line.assign(read);
      return true;
    }
    // ReadLine says false at the end of the file and on a failure alike, and so does Next. Only
    // the slot tells the two apart, and a failure already there is kept.
    if (reader_.Failed() && !failure_) {
      failure_.emplace(Operation::ReadFile, path_, std::error_code(reader_.Error(), std::generic_category()));
    }
    return false;
  }

 private:
  // The order of these members matters: the reader is built on `*in_`, so `in_` comes before it,
  // and destruction runs backwards, so the stream goes before the buffer it reads from.
  std::unique_ptr<std::streambuf> buffer_;  // behind `in_`, when the bytes are in memory
  std::unique_ptr<std::istream> in_;
  LineReader reader_;
  fs::path path_;
  std::optional<Failure>& failure_;
};

}  // namespace

FolderView::FolderView(FileSystem& files, fs::path folder, std::vector<std::string> names)
    : files_(files), folder_(std::move(folder)), names_(std::move(names)) {}

Result<std::unique_ptr<FolderView>> FolderView::List(FileSystem& files, const fs::path& folder) {
  if (Status own = RefuseCopiesFolder(files, folder); !own) return own.failure();
  std::vector<std::string> names;
  if (Status listed = ListBelow(files, folder, "", names); !listed) return listed.failure();
  std::sort(names.begin(), names.end());
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<FolderView>(new FolderView(files, folder, std::move(names)));
}

void FolderView::ReadFromText(const std::string& name, std::string_view text) { texts_[name] = text; }

void FolderView::ReadFromFile(const std::string& name, fs::path path) { paths_[name] = std::move(path); }

std::unique_ptr<check::LineSource> FolderView::Open(const std::string& name) const {
  const fs::path path = folder_ / PathFromUtf8(name);
  // A text wins over another path registered for the same name.
  if (const auto text = texts_.find(name); text != texts_.end()) {
    auto buffer = std::make_unique<TextBuffer>(text->second);
    auto in = std::make_unique<std::istream>(buffer.get());
    // Moving the pointer leaves the buffer where it is, so the stream's pointer to it stays good.
    return std::make_unique<StreamLines>(std::move(buffer), std::move(in), path, failure_);
  }
  const auto other = paths_.find(name);
  const fs::path& read = other != paths_.end() ? other->second : path;
  std::error_code error;
  std::unique_ptr<std::istream> in = files_.OpenForReading(read, error);
  if (!in) {
    if (error != std::errc::no_such_file_or_directory && !failure_) failure_.emplace(Operation::OpenFile, read, error);
    return nullptr;
  }
  return std::make_unique<StreamLines>(nullptr, std::move(in), read, failure_);
}

}  // namespace quindral::conversion
