// Where the settings live and what they are when nothing is stored; the picture's rule is in
// picture_setting.h.
#pragma once

inline constexpr char kRegistryKey[] = "Zerv Screen Savers";
inline constexpr int kDefaultDelay = 300;
inline constexpr int kDefaultGranularity = 50;
inline constexpr int kDefaultFitMode = 0;   // the picture at its own size
inline constexpr int kDefaultMultiMonitor = 0;   // the same picture on every monitor
