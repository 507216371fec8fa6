// Where the settings live and what they are when nothing is stored.
#pragma once

inline constexpr char kRegistryKey[] = "Zerv Screen Savers";
inline constexpr char kDefaultGifName[] = "C:\\NEED_A_.GIF";
inline constexpr int kDefaultDelay = 300;
inline constexpr int kDefaultGranularity = 50;
inline constexpr int kDefaultStyleOn = 1;
inline constexpr int kDefaultFitMode = 0;   // the picture at its own size
