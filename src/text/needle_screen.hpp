// Which of a fixed list of needles can occur in a text, judged from the set
// of bytes the text holds in eight table lookups, however long the list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "text/character_set.hpp"

namespace quindral::text {

// Bit k of a mask stands for needle k; the mask is as narrow as N allows, to keep the tables small.
template <std::size_t N>
using NeedleMask = std::conditional_t<
    N <= 8, std::uint8_t,
    std::conditional_t<N <= 16, std::uint16_t, std::conditional_t<N <= 32, std::uint32_t, std::uint64_t>>>;

template <std::size_t N>
class NeedleScreen {
  static_assert(N <= 64, "a needle screen holds at most 64 needles");

 public:
  using Mask = NeedleMask<N>;

  // An empty needle is always possible.
  constexpr explicit NeedleScreen(const std::array<std::string_view, N>& needles) {
    // For each byte of a set and each value it can take, the needles that
    // need a bit the value lacks.
    for (std::size_t k = 0; k < N; ++k) {
      const CharacterSet needs(needles[k]);
      all_ |= Mask(Mask{1} << k);
      for (std::size_t group = 0; group < CharacterSet::kBitGroups; ++group) {
        const unsigned needed = needs.BitGroup(group);
        for (unsigned value = 0; value < 256; ++value) {
          if ((needed & ~value) != 0) lacking_[group][value] |= Mask(Mask{1} << k);
        }
      }
    }
  }

  // Bit k is set when `held` has every byte of needle k.
  constexpr Mask Possible(const CharacterSet& held) const {
    return Mask(all_ & ~Impossible(held, std::make_index_sequence<CharacterSet::kBitGroups>()));
  }

 private:
  // One lookup per byte of the set, written out so that each is a fixed load.
  template <std::size_t... Group>
  constexpr Mask Impossible(const CharacterSet& held, std::index_sequence<Group...>) const {
    return Mask((lacking_[Group][held.BitGroup(Group)] | ...));
  }

  // Indexed by a byte of a text's set and the value it has there.
  std::array<std::array<Mask, 256>, CharacterSet::kBitGroups> lacking_{};
  Mask all_ = 0;
};

}  // namespace quindral::text
