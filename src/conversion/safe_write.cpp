/*
 * Replaces a file's content by writing it to a temporary beside the target and renaming that over
 * it. The steps run in a fixed order: write, flush, copy permissions, optionally sync, rename. A
 * step that fails before the rename leaves the target's old content in place, and the temporary is
 * then removed.
 */
#include "conversion/safe_write.hpp"

#include <cerrno>

namespace quindral::conversion {
namespace fs = std::filesystem;

// Staying in the target's folder keeps the rename within one directory: "a/b.def" gives
// "a/.b.def.quindral-tmp".
std::filesystem::path TemporaryPathFor(const fs::path& target) {
  std::string name = ".";
  name += target.filename().string();
  name += ".quindral-tmp";
  return target.parent_path() / name;
}

// An errno of 0 becomes EIO, since a zero code would read as success.
std::error_code StreamError() { return std::error_code(errno ? errno : EIO, std::generic_category()); }

namespace {

Status WriteAndCommit(FileSystem& files, const fs::path& temporary, const fs::path& target,
                      const ContentWriter& write, Flush flush) {
  std::error_code error;
  {
    // The inner scope destroys the stream before the temporary is synced or renamed.
    std::unique_ptr<std::ostream> out = files.OpenForWriting(temporary, error);
    if (!out) return Failure("criar o arquivo temporário para gravar", target, error);
    Status produced = write(*out);
    if (!produced) return produced;
    // Cleared so that StreamError cannot report an older call's errno.
    errno = 0;
    out->flush();
    if (!*out) return Failure("gravar o arquivo", target, StreamError());
  }
  if (files.KindOf(target, error) == EntryKind::File) {
    files.CopyPermissions(target, temporary, error);
    if (error) return Failure("manter as permissões do arquivo", target, error);
  }
  if (flush == Flush::BeforeReplacing) {
    files.SyncToDisk(temporary, error);
    if (error) return Failure("gravar no disco o arquivo", target, error);
  }
  files.Rename(temporary, target, error);
  if (error) return Failure("substituir o arquivo", target, error);
  return Ok();
}

}  // namespace

Status ReplaceFileContent(FileSystem& files, const fs::path& target, const ContentWriter& write, Flush flush) {
  const fs::path temporary = TemporaryPathFor(target);
  std::error_code ignored;
  files.Remove(temporary, ignored);  // a leftover, or a planted link, is never written through
  Status status = WriteAndCommit(files, temporary, target, write, flush);
  if (!status) files.Remove(temporary, ignored);
  return status;
}

}  // namespace quindral::conversion
