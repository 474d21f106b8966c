// The program's fonts: the Tahoma-compatible face registered from the folder the
// setup script fills (it lies outside fontconfig's folders), the application font
// at the design size, and Qt's name substitutions. Substitutions are Qt's own
// rather than a fontconfig file: they hold on every platform plugin (offscreen
// included), need no environment set before the application starts, and touch
// no other program.
#include "common/widgets/ProgramFonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace ProgramFonts {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kArialMetrics = QStringLiteral("Liberation Sans");

QString &designFace()
{
    static QString face;
    return face;
}

bool hasFamily(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// Registers every Tahoma file of the first folder that has one.
bool registerTahoma()
{
    if (hasFamily(kTahoma))
        return true;
    for (const QString &folder : TahomaFolders()) {
        const QDir dir(folder);
        // The regular face and its bold, in any letter case.
        const QStringList files = dir.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files, QDir::Name);
        bool added = false;
        for (const QString &file : files)
            added = QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0 || added;
        if (added && hasFamily(kTahoma))
            return true;
    }
    return false;
}

// Each Windows face the forms and styles name, and what stands in for it where
// it is not installed: the design faces take the design font's stand-in (no
// face here has Segoe UI's metrics; Tahoma, in which Windows drew the same
// dialogs before Segoe UI, comes nearest), the others their metric-compatible
// faces.
void substitute(const QString &face)
{
    const QString designFaces[] = {QStringLiteral("MS Sans Serif"), QStringLiteral("MS Shell Dlg"),
                                   QStringLiteral("MS Shell Dlg 2"), kTahoma, QStringLiteral("Segoe UI")};
    for (const QString &name : designFaces)
        if (!hasFamily(name) && name.compare(face, Qt::CaseInsensitive) != 0)
            QFont::insertSubstitution(name, face);
    const std::pair<const char *, const char *> metricFaces[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Calibri", "Carlito"},
    };
    for (const auto &[name, standIn] : metricFaces)
        if (!hasFamily(QLatin1String(name)) && hasFamily(QLatin1String(standIn)))
            QFont::insertSubstitution(QLatin1String(name), QLatin1String(standIn));
}

} // namespace

QStringList TahomaFolders()
{
    return {QStringLiteral("/usr/share/wine/fonts"), QStringLiteral("/usr/local/share/wine/fonts")};
}

void Install()
{
    if (!designFace().isEmpty())
        return;
    if (registerTahoma())
        designFace() = kTahoma;
    else if (hasFamily(kArialMetrics))
        designFace() = kArialMetrics;
    else
        designFace() = QFontInfo(QApplication::font()).family();
    substitute(designFace());
    QFont font(designFace());
    font.setPointSizeF(DesignPoints);
    QApplication::setFont(font);
}

QString DesignFace()
{
    return designFace();
}

QString ResolvedFace(const QString &requested)
{
    QFont font(requested);
    font.setPointSizeF(DesignPoints);
    return QFontInfo(font).family();
}

} // namespace ProgramFonts
