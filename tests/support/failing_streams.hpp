// Streams that fail on purpose after some bytes, as a full disk or a broken read would.
#pragma once

#include <cerrno>
#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>

namespace quindral::testing {

// The errno of a failing read: one no real read here gives (and every system
// defines), so that a test can tell it reaches the report.
inline constexpr int kReadFailureErrno = ENOLCK;

// Hands out the first `bytes` bytes of `real`, then fails with errno kReadFailureErrno.
std::unique_ptr<std::istream> StreamFailingAfter(std::unique_ptr<std::istream> real, std::size_t bytes);

// Passes the first `bytes` bytes on to `real`, then fails with errno ENOSPC.
std::unique_ptr<std::ostream> WritesFailingAfter(std::unique_ptr<std::ostream> real, std::size_t bytes);

}  // namespace quindral::testing
