// A file system that holds the worker reading one file until the test lets it
// go, so a test can look at the windows while the work is in hand.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "conversion/files/file_system.hpp"

namespace quindral::ui::testing {

class HeldFileSystem : public conversion::LocalFileSystem {
 public:
  explicit HeldFileSystem(std::filesystem::path file) : file_(std::move(file)) {}
  ~HeldFileSystem() override { Release(); }

  std::unique_ptr<std::istream> OpenForReading(const std::filesystem::path& path, std::error_code& error) override {
    if (path.lexically_normal() == file_.lexically_normal()) {
      std::unique_lock lock(mutex_);
      reached_ = true;
      released_.wait(lock, [this] { return open_; });
    }
    return LocalFileSystem::OpenForReading(path, error);
  }

  // True once a reader waits at the file (or went past it).
  bool Reached() {
    const std::lock_guard lock(mutex_);
    return reached_;
  }

  void Release() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    released_.notify_all();
  }

 private:
  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool reached_ = false;
  bool open_ = false;
};

// Lets the held file go when it leaves scope: declared after the window, it
// frees the worker before the window waits for it.
class ReleaseOnExit {
 public:
  explicit ReleaseOnExit(HeldFileSystem& files) : files_(files) {}
  ~ReleaseOnExit() { files_.Release(); }

 private:
  HeldFileSystem& files_;
};

}  // namespace quindral::ui::testing
