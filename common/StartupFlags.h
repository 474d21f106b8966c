// Program-wide values that the loader sets once at start-up and the helper library
// reads: the "-stress" request and whether the themed look is active.
#pragma once

namespace MainModule {
// "-stress": the stress test starts after start-up; the start window counts as off.
inline bool StressTestRequested = false;
// The themed look (fonts and page colours of dialog preparation) is active.
inline bool ThemesActive = false;
} // namespace MainModule
