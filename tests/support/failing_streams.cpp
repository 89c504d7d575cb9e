/*
 * Wraps a real stream in one that works for a set number of bytes and then fails. Each factory
 * builds an OwningStream, which holds a stream buffer, which in turn owns the real stream, so the
 * caller has one object to keep. The buffers count down their budget as bytes pass and set errno
 * at the failure, so code under test sees both a bad stream and a reason.
 */
#include "failing_streams.hpp"

#include <algorithm>
#include <cerrno>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace quindral::testing {
namespace {

// Passes `budget` bytes through to the real stream, then fails like a full disk.
class FailingWriteBuffer : public std::streambuf {
 public:
  FailingWriteBuffer(std::unique_ptr<std::ostream> real, std::size_t budget)
      : real_(std::move(real)), budget_(budget) {}

 protected:
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    // A write across the limit is split: with 10 bytes left and 16 offered, 10 reach the real
    // stream, and the short count makes the outer stream go bad.
    const auto allowed = std::min<std::streamsize>(count, static_cast<std::streamsize>(budget_));
    real_->write(data, allowed);
    budget_ -= static_cast<std::size_t>(allowed);
    if (allowed < count) errno = ENOSPC;
    return allowed;
  }
  // There is no put area, so single characters arrive here; sending them through xsputn makes them
  // draw on the same budget.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }
  int sync() override { return real_->flush() ? 0 : -1; }

 private:
  std::unique_ptr<std::ostream> real_;
  std::size_t budget_;
};

// Hands out `budget` bytes of the real stream, then reports a read error.
class FailingReadBuffer : public std::streambuf {
 public:
  FailingReadBuffer(std::unique_ptr<std::istream> real, std::size_t budget) : real_(std::move(real)), budget_(budget) {}

 protected:
  int_type underflow() override {
    // Returning eof here would look like a normal end of file. The exception is caught by the
    // istream's read functions, which set badbit instead.
    if (budget_ == 0) {
      errno = kReadFailureErrno;  // a reason of its own, so that a test can tell it reaches the report
      throw std::runtime_error("injected read failure");
    }
    // With a budget of 20 the reads bring 16 bytes, then 4, and the next one fails.
    const std::size_t want = std::min<std::size_t>(budget_, buffer_.size());
    real_->read(buffer_.data(), static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(real_->gcount());
    // A real stream that ends before the budget is spent ends normally.
    if (got == 0) return traits_type::eof();
    budget_ -= got;
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  std::unique_ptr<std::istream> real_;
  std::size_t budget_;
  std::vector<char> buffer_ = std::vector<char>(16);
};

template <typename Stream, typename Buffer, typename Real>
class OwningStream : public Stream {
 public:
  // The base is constructed before buffer_ exists, so it starts with no buffer; setting one
  // afterwards also clears the bad state that a null buffer causes.
  OwningStream(std::unique_ptr<Real> real, std::size_t budget) : Stream(nullptr), buffer_(std::move(real), budget) {
    this->rdbuf(&buffer_);
  }

 private:
  Buffer buffer_;
};

}  // namespace

std::unique_ptr<std::istream> StreamFailingAfter(std::unique_ptr<std::istream> real, std::size_t bytes) {
  return std::make_unique<OwningStream<std::istream, FailingReadBuffer, std::istream>>(std::move(real), bytes);
}

std::unique_ptr<std::ostream> WritesFailingAfter(std::unique_ptr<std::ostream> real, std::size_t bytes) {
  return std::make_unique<OwningStream<std::ostream, FailingWriteBuffer, std::ostream>>(std::move(real), bytes);
}

}  // namespace quindral::testing
