// The command line of the start-up: the raw line built from the process arguments,
// the test for a switch on that raw line, the taking of switches out of the
// loader's working line with the program-wide flags they set, the texts for busy
// outside components and the test that tells a web address from a file path.
#pragma once

#include <QString>
#include <QStringList>

namespace MainModule {

// The raw line: the arguments after argv[0] joined with single blanks; an
// argument that holds a blank is wrapped in double quotes.
QString RawCommandLine(const QStringList &arguments);
QString RawCommandLine(int argc, char **argv);

// True when the switch stands as a whole word in the raw line (bounded by blanks
// or the ends of the line), in any case. Takes nothing out.
bool IsSwitchPresent(const QString &rawLine, const QString &switchText);

// The entry routine's six diagnostic switches, read from the raw line before
// anything else: "-log", "-noerrh" (error handlers off, on otherwise), "-devenv",
// "-debug", "-ide" and "-testmode".
void ReadDiagnosticSwitches(const QString &rawLine);

// Takes the first whole-word occurrence of the switch out of the working line,
// leaving one blank in its place. A switch written with a doubled dash ("--log")
// is taken as well but counts as absent: found is then false and the switch text
// comes back with the extra dash in front.
void TakeSwitch(QString &line, QString &switchText, bool &found);

// Takes "-menuvo", "-ombrixex" and "-autosave" and sets their flags.
void ReadEditionSwitches(QString &line);
// Takes every other switch, setting the flags of those that have one; switches
// without effect are taken too, so none becomes part of the file argument.
void ReadSwitches(QString &line);

// The server-busy and request-pending time-out and the texts that follow the
// product title. No outside component can keep this program waiting, so there is
// nothing to set: SetOleServerBusyTexts does nothing and the texts stay here.
constexpr int OleServerBusyTimeoutMs = 5000;
constexpr int OleRequestPendingTimeoutMs = 5000;
inline constexpr char OleServerBusyTextTail[] = " is waiting for an operation to be completed.";
inline constexpr char OleRequestPendingTextTail[] = " is waiting for a component to respond.";
void SetOleServerBusyTexts();

// True for "http://…" or "https://…" once trimmed, and for "www.…" as it stands
// (a text with blanks before "www." is no web address), in any case.
bool IsUrl(const QString &text);

} // namespace MainModule
