// What the About window decides without a window: the developers' words typed
// while it is open, read when OK is pressed, and the path of the system
// information tool it offers to start.
#pragma once

#include <QString>

namespace AboutWindowRules {

enum class TypedCommand {
    None,       // plain OK: the window closes
    Bug,        // a division by zero reported as a runtime error
    Stack,      // the procedure stack driven to its depth limit
    Assert,     // a failed assertion
    StressTest, // the stress-test window, idle
};

// The whole typed text, in any case, against the words; anything more or less
// than a word is plain OK.
TypedCommand TypedCommandOf(const QString &typed);

// Where the tool is looked for when nothing registers it.
inline constexpr char kFixedSystemInfoPath[] = "\\program files\\common files\\microsoft shared\\msinfo\\msinfo32.exe";

// The registered path with its enclosing double quotes dropped (a text of one
// character is kept as it is), or the fixed path when that leaves nothing.
QString SystemInfoPath(const QString &registered);

} // namespace AboutWindowRules
