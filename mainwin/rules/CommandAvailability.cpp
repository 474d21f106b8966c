// The commands that wait for other parts of the program, and the least answer
// that keeps them disabled.
#include "mainwin/rules/CommandAvailability.h"

namespace {

CommandAvailability *installed = nullptr;

} // namespace

bool CommandAvailability::IsAvailable(const QString &commandName) const
{
    return !IsGoverned(commandName);
}

const QStringList &CommandAvailability::GovernedCommands()
{
    static const QStringList names = {
        // The imports and the ingredient mapping, whose importers answer for them
        QStringLiteral("ImportFromCiboluxDatabaseCmd"), QStringLiteral("ImportFromCXSFileCmd"),
        QStringLiteral("ImportFromUSDADatabaseCmd"), QStringLiteral("ImportFromNuttabDatabaseCmd"),
        QStringLiteral("ImportAllFromFolder"), QStringLiteral("MapIngredientsCmd"),
        // Publishing as a data source, which its service answers for
        QStringLiteral("PublishAsDataSource"),
    };
    return names;
}

bool CommandAvailability::IsGoverned(const QString &commandName)
{
    return GovernedCommands().contains(commandName, Qt::CaseInsensitive);
}

QString CommandAvailability::CommandOfToolbarKey(const QString &key)
{
    static const std::pair<const char *, const char *> buttons[] = {
        {"Print", "PrintCmd"},     {"Query", "ViewQuery"},     {"Graphs", "ViewGraphs"},
        {"Label", "ViewReports"},  {"Analyses", "ViewAnalyser"}, {"Setup", "FilePageSetup"},
    };
    for (const auto &[button, command] : buttons)
        if (key.compare(QLatin1String(button), Qt::CaseInsensitive) == 0)
            return QLatin1String(command);
    return QString();
}

CommandAvailability &InstalledCommandAvailability()
{
    static CommandAvailability least;
    return installed ? *installed : least;
}

void SetCommandAvailability(CommandAvailability *availability)
{
    installed = availability;
}
