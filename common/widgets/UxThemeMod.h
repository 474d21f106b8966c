// Visual-style queries of the UI support library. This platform always draws
// with its style engine, so the themed look is on; tests choose either answer.
#pragma once

#include <optional>

namespace UxThemeMod {

// True when the themed look is active for the program.
bool IsThemeActive();
// Tests: a fixed answer, or none for the platform's own.
void SetThemeActiveForTests(std::optional<bool> answer);

} // namespace UxThemeMod
