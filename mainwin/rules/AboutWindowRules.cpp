// The About window's typed words and its system-information path.
#include "mainwin/rules/AboutWindowRules.h"

namespace AboutWindowRules {

TypedCommand TypedCommandOf(const QString &typed)
{
    const QString word = typed.toUpper();
    if (word == QLatin1String("BUG"))
        return TypedCommand::Bug;
    if (word == QLatin1String("STACK"))
        return TypedCommand::Stack;
    if (word == QLatin1String("ASSERT"))
        return TypedCommand::Assert;
    if (word == QLatin1String("STRESSTEST"))
        return TypedCommand::StressTest;
    return TypedCommand::None;
}

QString SystemInfoPath(const QString &registered)
{
    QString path = registered;
    // An App Paths value may be written in quotes, as a command line is.
    if (path.size() > 1 && path.startsWith(QLatin1Char('"')))
        path = path.mid(1).chopped(1);
    if (path.isEmpty())
        return QString::fromLatin1(kFixedSystemInfoPath);
    return path;
}

} // namespace AboutWindowRules
