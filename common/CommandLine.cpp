// Switch recognition over the raw and the working command line, the flags the
// switches set, and the web-address test.
#include "common/CommandLine.h"

#include "common/ProductVariant.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"

namespace MainModule {

namespace {

const QChar kBlank = QLatin1Char(' ');

bool startsWord(const QString &line, qsizetype at)
{
    return at == 0 || line.at(at - 1) == kBlank;
}

bool wordIs(const QString &line, qsizetype at, const QString &word)
{
    const qsizetype end = at + word.size();
    if (end > line.size() || (end < line.size() && line.at(end) != kBlank))
        return false;
    return QStringView(line).mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// Whether the switch stands as a whole word; takes it out and says found.
bool take(QString &line, const QString &switchText)
{
    QString text = switchText;
    bool found = false;
    TakeSwitch(line, text, found);
    return found;
}

} // namespace

QString RawCommandLine(const QStringList &arguments)
{
    QStringList words;
    words.reserve(arguments.size());
    for (const QString &argument : arguments)
        words << (argument.contains(kBlank) ? QLatin1Char('"') + argument + QLatin1Char('"') : argument);
    return words.join(kBlank);
}

QString RawCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return RawCommandLine(arguments);
}

bool IsSwitchPresent(const QString &rawLine, const QString &switchText)
{
    if (switchText.isEmpty())
        return false;
    for (qsizetype at = 0; at < rawLine.size(); ++at) {
        if (startsWord(rawLine, at) && wordIs(rawLine, at, switchText))
            return true;
    }
    return false;
}

void ReadDiagnosticSwitches(const QString &rawLine)
{
    DebugMod::LogToFile = IsSwitchPresent(rawLine, QStringLiteral("-log"));
    DebugMod::ErrorHandlersOn = !IsSwitchPresent(rawLine, QStringLiteral("-noerrh"));
    DebugMod::DeveloperMode = IsSwitchPresent(rawLine, QStringLiteral("-devenv"));
    DebugMod::DebugWindowRequested = IsSwitchPresent(rawLine, QStringLiteral("-debug"));
    DebugMod::IdeMode = IsSwitchPresent(rawLine, QStringLiteral("-ide"));
    DebugMod::TestModeOn = IsSwitchPresent(rawLine, QStringLiteral("-testmode"));
}

void TakeSwitch(QString &line, QString &switchText, bool &found)
{
    found = false;
    if (switchText.isEmpty())
        return;
    const QString doubled = QLatin1Char('-') + switchText;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (!startsWord(line, at))
            continue;
        qsizetype length = 0;
        if (wordIs(line, at, switchText)) {
            found = true;
            length = switchText.size();
        } else if (wordIs(line, at, doubled)) {
            // Written with a doubled dash: taken out, so it never reaches the
            // file argument, but not obeyed.
            switchText = doubled;
            length = doubled.size();
        } else {
            continue;
        }
        line = line.left(at) + kBlank + line.mid(at + length);
        return;
    }
}

void ReadEditionSwitches(QString &line)
{
    if (take(line, QStringLiteral("-menuvo")))
        SetExeNameOverride(QStringLiteral("mv"));
    ExtendedFeaturesOn = take(line, QStringLiteral("-ombrixex")) || DebugMod::DeveloperMode;
    SaveTestMode = take(line, QStringLiteral("-autosave")) && DebugMod::DeveloperMode;
}

void ReadSwitches(QString &line)
{
    // The order is the one the switches have always been taken in; with whole
    // words it no longer decides what is found, but it is kept.
    take(line, QStringLiteral("-q"));
    take(line, QStringLiteral("-query"));
    UpdateSchemaMode = take(line, QStringLiteral("-updateschema"));
    take(line, QStringLiteral("-testexp"));
    BatchPublishMode = take(line, QStringLiteral("-run:pli"));
    // Read from the raw line by the entry routine already: only taken out here.
    for (const char *diagnostic : {"-noerrh", "-devenv", "-debug", "-log", "-ide", "-testmode"})
        take(line, QLatin1String(diagnostic));
    for (const char *ignored : {"-a", "-as", "-r"})
        take(line, QLatin1String(ignored));
    DebugMod::StressTestRunning = false;
    take(line, QStringLiteral("-cobj"));
    TivenLayoutMode = take(line, QStringLiteral("-tiven"));
    take(line, QStringLiteral("-synch"));
    CreateDatabaseRequested = take(line, QStringLiteral("-c"));
    if (!CreateDatabaseRequested)
        CreateDatabaseRequested = take(line, QStringLiteral("-create"));
    // "-u0" means the same mode as "-u3"; the last one found in this order wins.
    static const struct {
        const char *text;
        int mode;
    } kUpdateModes[] = {{"-u0", 3}, {"-u1", 1}, {"-u2", 2}, {"-u3", 3}, {"-u4", 4}};
    UpdateServiceModeValue = 0;
    for (const auto &entry : kUpdateModes) {
        if (take(line, QLatin1String(entry.text)))
            UpdateServiceModeValue = entry.mode;
    }
    // The program runs recall interviews: it opens the interview database at
    // its "24 hour recall" document.
    InterviewMode = take(line, QStringLiteral("-interview")) || InterviewMode;
    StressTestRequested = take(line, QStringLiteral("-stress"));
}

void SetOleServerBusyTexts()
{
}

bool IsUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

} // namespace MainModule
