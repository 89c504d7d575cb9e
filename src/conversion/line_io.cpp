#include "conversion/line_io.hpp"

#include <system_error>

namespace quindral::conversion {
namespace {
// Blocks read ahead, besides the two the loop holds: enough to keep the
// loop fed, few enough to keep memory flat.
constexpr std::size_t kBlocksAhead = 4;
}  // namespace

LineReader::LineReader(std::istream& in, LineObserver* observer, std::size_t blockBytes)
    : source_(in, blockBytes, observer != nullptr), observer_(observer), current_(std::make_unique<LineBlock>()) {}

LineReader::~LineReader() { StopReadingAhead(); }

bool LineReader::ReadLineAfterBlock(std::string_view& line) {
  if (previous_) Recycle(std::move(previous_));  // the line read before may now be overwritten
  if (AtEnd()) return false;
  TakeLine(line);
  return true;
}

bool LineReader::ReadLine(std::string& line) {
  std::string_view view;
  const bool read = ReadLine(view);
  line.assign(view);
  return read;
}

// The block just finished is kept as `previous_`: the line last read may stand in it.
bool LineReader::NextBlock() {
  if (sourceDone_) return false;
  std::unique_ptr<LineBlock> block = TakeBlock();
  if (!block) {
    sourceDone_ = true;
    return false;
  }
  if (previous_) Recycle(std::move(previous_));
  previous_ = std::move(current_);
  current_ = std::move(block);
  next_ = 0;
  return true;
}

std::unique_ptr<LineBlock> LineReader::TakeBlock() {
  if (reader_.joinable()) {
    std::unique_lock lock(mutex_);
    blockRead_.wait(lock, [this] { return !read_.empty() || readerDone_; });
    if (!read_.empty()) {
      std::unique_ptr<LineBlock> block = std::move(read_.front());
      read_.pop_front();
      return block;
    }
    if (readerError_) std::rethrow_exception(readerError_);
  } else {
    // The first block, or every block when no thread could be started, is read here.
    std::unique_ptr<LineBlock> block = Spare();
    if (source_.Next(*block)) {
      if (!source_.Exhausted()) StartReadingAhead();
      return block;
    }
  }
  // The reading has ended (the thread, if any, is done with the source).
  failed_ = source_.Failed();
  error_ = source_.Error();
  return nullptr;
}

std::unique_ptr<LineBlock> LineReader::Spare() {
  std::lock_guard lock(mutex_);
  if (spare_.empty()) return std::make_unique<LineBlock>();
  std::unique_ptr<LineBlock> block = std::move(spare_.back());
  spare_.pop_back();
  return block;
}

void LineReader::Recycle(std::unique_ptr<LineBlock> block) {
  if (!kept_.empty() && LiesWithin(kept_, {block->bytes.data(), block->size})) {
    keptCopy_.assign(kept_);
    kept_ = keptCopy_;
  }
  std::lock_guard lock(mutex_);
  spare_.push_back(std::move(block));
  blockFreed_.notify_one();
}

void LineReader::StartReadingAhead() {
  if (readAheadTried_) return;
  readAheadTried_ = true;
  try {
    reader_ = std::thread([this] { ReadAhead(); });
  } catch (const std::system_error&) {
    // The system allows no more threads: the blocks are read here, one by one.
  }
}

void LineReader::ReadAhead() {
  std::unique_lock lock(mutex_);
  for (;;) {
    blockFreed_.wait(lock, [this] { return stopping_ || !spare_.empty() || blocksMade_ < kBlocksAhead; });
    if (stopping_) break;
    std::unique_ptr<LineBlock> block;
    if (spare_.empty()) {
      block = std::make_unique<LineBlock>();
      ++blocksMade_;
    } else {
      block = std::move(spare_.back());
      spare_.pop_back();
    }
    lock.unlock();
    bool more = false;
    try {
      more = source_.Next(*block);
      lock.lock();
    } catch (...) {
      lock.lock();
      readerError_ = std::current_exception();
      break;
    }
    if (more) read_.push_back(std::move(block));
    blockRead_.notify_one();
    if (!more || source_.Exhausted()) break;
  }
  readerDone_ = true;
  blockRead_.notify_one();
}

void LineReader::StopReadingAhead() {
  if (!reader_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    blockFreed_.notify_one();
  }
  reader_.join();
}

}  // namespace quindral::conversion
