// Template files are looked up by their exact names before any other letter case,
// so that a folder holding both "A.cxbt" and "A.MVBT" keeps the name it was given.
#include "dbadmin/rules/DatabaseTemplates.h"

#include "common/FilesAndPaths.h"

#include <QDir>
#include <QFileInfo>

namespace DatabaseTemplates {

namespace {

// Finds the template file behind a listed name and derives from file extensions which kind of
// database it makes. Only the file lookup touches the disk; the other functions work on their
// arguments alone, and nothing is kept between calls. The order of these extensions is the order
// of preference in both lookup passes.
const char *const kExtensions[] = {".CXBT", ".MVBT", ".CXT"};

bool isPlainFile(const QString &path)
{
    // A folder that happens to carry a template's name does not count.
    return QFileInfo(path).isFile();
}

} // namespace

QString TemplateFileName(const QString &folder, const QString &name)
{
    // An empty name would otherwise match a file called just ".CXBT".
    if (name.isEmpty())
        return QString();
    const QDir dir(folder);
    // All exact names are tried before any other case. Where case matters, "a.cxbt" and "A.MVBT"
    // with the name "A" give "A.MVBT", although .CXBT comes first.
    for (const char *extension : kExtensions) {
        const QString exact = name + QLatin1String(extension);
        if (isPlainFile(dir.filePath(exact)))
            return exact;
    }
    for (const char *extension : kExtensions) {
        const QString found = GlobalX::LocateNamedFile(folder, name + QLatin1String(extension));
        // Returns the name as the located path spells it, not as it was built from the listed
        // name.
        if (!found.isEmpty() && isPlainFile(found))
            return QFileInfo(found).fileName();
    }
    return QString();
}

QString TemplatePath(const QString &folder, const QString &name)
{
    const QString file = TemplateFileName(folder, name);
    return file.isEmpty() ? QString() : QDir(folder).filePath(file);
}

Kind KindOf(const QString &templatePath)
{
    const QString extension = GlobalX::FileExtension(templatePath).toUpper();
    if (extension == QLatin1String("CXB") || extension == QLatin1String("CXBT") || extension == QLatin1String("CXT"))
        return Kind::Cibolux;
    if (extension == QLatin1String("MVB") || extension == QLatin1String("MVBT") || extension == QLatin1String("MVT"))
        return Kind::Menuvo;
    return Kind::Unknown;
}

int32_t SaveFileKind(Kind kind)
{
    switch (kind) {
    case Kind::Cibolux:
        return 2;
    case Kind::Menuvo:
        return 4;
    case Kind::Unknown:
        break;
    }
    return 0;
}

QString NotATemplateMessage(const QString &path)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" is not a database template.");
}

QString DescriptionText(const QString &name, const QString &storedDescription)
{
    if (storedDescription.isEmpty())
        return QStringLiteral("No information about ") + name + QStringLiteral(" is available.");
    return storedDescription;
}

QString NoSelectionText(bool cibolux)
{
    QString text = QStringLiteral("Click on an item for more information.");
    if (cibolux)
        text += QStringLiteral("\r\n\r\nTo create a new database on your database server contact your system "
                               "administrator.");
    return text;
}

QString NewDatabasePath(const QString &chosen)
{
    // An empty choice stays empty instead of becoming ".CXB"; "Sales" becomes "Sales.CXB" and
    // "Sales.mvb" is kept.
    if (chosen.isEmpty() || !GlobalX::FileExtension(chosen).isEmpty())
        return chosen;
    return chosen + QStringLiteral(".CXB");
}

} // namespace DatabaseTemplates
