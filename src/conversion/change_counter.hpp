// Counts how many lines a conversion changed, while it streams: the lines as
// read and the lines as written are lined up over a small window, so memory
// stays flat whatever the size of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "conversion/line_io.hpp"

namespace quindral::conversion {

class ChangeCounter {
 public:
  ChangeCounter() : originalSide_(*this, true), convertedSide_(*this, false) {}
  ChangeCounter(const ChangeCounter&) = delete;
  ChangeCounter& operator=(const ChangeCounter&) = delete;

  void Original(std::string_view line);
  void Converted(std::string_view line);
  // Observers that feed a reader's lines as originals and a writer's as converted.
  LineObserver& OriginalSide() { return originalSide_; }
  LineObserver& ConvertedSide() { return convertedSide_; }
  // Settles what is still pending and returns the count: a line replaced,
  // dropped or added counts once; a removed line and an added one in its
  // place count once together.
  std::size_t Finish();

 private:
  class Side : public LineObserver {
   public:
    Side(ChangeCounter& counter, bool original) : counter_(counter), original_(original) {}
    void Line(std::string_view line) override {
      original_ ? counter_.Original(line) : counter_.Converted(line);
    }

   private:
    ChangeCounter& counter_;
    bool original_;
  };

  void Settle(bool final);
  bool AgreeFrom(std::size_t original, std::size_t converted, std::size_t lines) const;
  bool ResyncNearby();
  bool ResyncAcrossARun();
  bool Skip(std::size_t original, std::size_t converted);

  Side originalSide_;
  Side convertedSide_;
  std::deque<std::uint64_t> original_;
  std::deque<std::uint64_t> converted_;
  std::size_t changed_ = 0;
};

}  // namespace quindral::conversion
