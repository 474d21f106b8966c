// A graph's settings in the per-user store: read as whole numbers with the
// mode's defaults, written back as decimal text.
#include "analysis/graphs/GraphSettings.h"

#include "analysis/graphs/GraphModes.h"
#include "common/SettingsStore.h"
#include "common/Variant.h"

namespace {

// The default serves twice: the store gets it as the answer for a missing value, and it is
// returned again when the text does not parse as a whole number, so "abc" with a default of 3
// gives 3.
int16_t readInteger(const QString &section, const QString &name, int16_t defaultValue)
{
    const QString text =
        Win32API::ReadSetting(section, name, Variant(int32_t(defaultValue)), Win32API::SettingType::Integer);
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? int16_t(value) : defaultValue;
}

} // namespace

namespace GraphSettingsStore {

QString Section(const QString &regName, const QString &mode)
{
    // An empty name needs its own case, or the path would hold two backslashes in a row between
    // "Graphs" and the mode.
    if (regName.isEmpty())
        return QStringLiteral("Graphs\\") + mode;
    return QStringLiteral("Graphs\\") + regName + QLatin1Char('\\') + mode;
}

GraphSettings Defaults(const QString &mode)
{
    GraphSettings settings;
    const bool pms = GraphModes::IsPMS(mode);
    settings.GraphType = pms ? 1 : 3;
    settings.GraphStyle = pms ? 0 : 1;
    settings.GridStyle = 2;
    settings.YAxisMax = 300;
    if (pms || GraphModes::IsPFCA(mode))
        settings.YAxisMax = 100;
    return settings;
}

GraphSettings Load(const QString &regName, const QString &mode)
{
    const QString section = Section(regName, mode);
    const GraphSettings defaults = Defaults(mode);
    GraphSettings settings;
    // Type and style take their defaults from the mode, since "PMS" starts as a pie (1, 0) and the
    // others as horizontal bars (3, 1).
    settings.GraphType = readInteger(section, QStringLiteral("GraphType"), defaults.GraphType);
    settings.GraphStyle = readInteger(section, QStringLiteral("GraphStyle"), defaults.GraphStyle);
    settings.GridStyle = readInteger(section, QStringLiteral("GridStyle"), 2);
    settings.YAxisMax = readInteger(section, QStringLiteral("YAxisMax"), 300);
    // This comes after the reads so that it overrides them: a stored 500 in a "PFCA" section still
    // loads as 100.
    if (GraphModes::IsPMS(mode) || GraphModes::IsPFCA(mode))
        settings.YAxisMax = 100;
    return settings;
}

void Save(const QString &regName, const QString &mode, const GraphSettings &settings)
{
    const QString section = Section(regName, mode);
    Win32API::WriteSetting(section, QStringLiteral("GraphType"), Variant(QString::number(settings.GraphType)));
    Win32API::WriteSetting(section, QStringLiteral("GraphStyle"), Variant(QString::number(settings.GraphStyle)));
    Win32API::WriteSetting(section, QStringLiteral("GridStyle"), Variant(QString::number(settings.GridStyle)));
    Win32API::WriteSetting(section, QStringLiteral("YAxisMax"), Variant(QString::number(settings.YAxisMax)));
}

int16_t DrawnType(const GraphSettings &settings, const QString &mode)
{
    // A stored type of 7 draws as 1 for "PMS" and as 3 for other modes; the caller's settings stay
    // untouched.
    if (settings.GraphType >= 1 && settings.GraphType <= 4)
        return settings.GraphType;
    return Defaults(mode).GraphType;
}

int16_t DrawnAxisMaxPercent(const GraphSettings &settings, const QString &mode)
{
    // There is no upper limit here: 500 passes through, while 0 or -5 falls back to the mode's
    // default.
    if (settings.YAxisMax > 0)
        return settings.YAxisMax;
    return Defaults(mode).YAxisMax;
}

} // namespace GraphSettingsStore
