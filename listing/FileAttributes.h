#pragma once

#include <cstdint>

// The attribute byte of a directory entry. On Linux: read-only is a clear owner
// write bit; hidden is a leading "."; system is anything that is neither a
// regular file nor a directory (and a dangling symbolic link); directory
// includes a symbolic link to one. Volume labels do not exist here.
namespace Attr {
inline constexpr std::uint8_t ReadOnly = 0x01;
inline constexpr std::uint8_t Hidden = 0x02;
inline constexpr std::uint8_t System = 0x04;
inline constexpr std::uint8_t VolumeLabel = 0x08;
inline constexpr std::uint8_t Directory = 0x10;
inline constexpr std::uint8_t Archive = 0x20;
// Every kind of entry, as a search mask.
inline constexpr std::uint8_t AnyEntry = 0x3F;
// The kinds the directory scan leaves out.
inline constexpr std::uint8_t NotListed = Hidden | System | VolumeLabel | Directory;
} // namespace Attr
