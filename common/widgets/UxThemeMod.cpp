// The themed-look query.
#include "common/widgets/UxThemeMod.h"

namespace UxThemeMod {

namespace {
std::optional<bool> &testAnswer()
{
    static std::optional<bool> answer;
    return answer;
}
} // namespace

bool IsThemeActive()
{
    return testAnswer().value_or(true);
}

void SetThemeActiveForTests(std::optional<bool> answer)
{
    testAnswer() = answer;
}

} // namespace UxThemeMod
