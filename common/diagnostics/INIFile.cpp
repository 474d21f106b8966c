// Parsing and writing of key=value texts. The file's bytes are taken as UTF-8
// when they are valid UTF-8, else as Windows-1252, since the file is edited by
// hand on either system.
#include "common/diagnostics/INIFile.h"

#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/TextConversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

INIFile IniSettings;

namespace {

[[noreturn]] void raiseFileError(const QFileDevice &file)
{
    int32_t number = CxErr::PathFileAccessError;
    switch (file.error()) {
    case QFileDevice::OpenError:
        number = QFileInfo(file.fileName()).absoluteDir().exists() ? CxErr::PermissionDenied : CxErr::PathNotFound;
        break;
    case QFileDevice::PermissionsError:
        number = CxErr::PermissionDenied;
        break;
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
        number = CxErr::DeviceIOError;
        break;
    default:
        break;
    }
    throw CxError(number);
}

} // namespace

void INIFile::InitFromFile(const QString &fileName)
{
    if (fileName.isEmpty())
        throw CxError(CxErr::BadFileNameOrNumber);
    QFile file(fileName);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            raiseFileError(file);
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly))
        raiseFileError(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raiseFileError(file);
    file.close();
    InitFromString(Cp1252::DecodeUtf8OrAnsi(bytes));
    fileName_ = fileName;
}

void INIFile::InitFromString(const QString &text)
{
    // Files edited on Linux end their lines in LF alone; read as one line they
    // would lose every pair, so each of CR, LF and CR LF ends a line.
    QString normalised = GlobalX::ReplaceAll(text, QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');

    pairs_ = KeyedCollection<QString>(true);
    const QStringList lines = normalised.split(u'\n');
    for (const QString &line : lines) {
        const QStringList parts = line.split(u'=');
        if (parts.size() != 2)
            continue;
        const QString key = GlobalX::TrimBlanks(parts.at(0));
        if (key.isEmpty())
            continue;
        setValue(key, GlobalX::TrimBlanks(parts.at(1)));
    }
    fileName_.clear();
}

QString INIFile::value(const QString &key) const
{
    return pairs_.Value(key);
}

void INIFile::setValue(const QString &key, const QString &value)
{
    if (pairs_.Contains(key))
        pairs_.Item(key) = value;
    else
        pairs_.Add(key, value);
}

bool INIFile::IsOn(const QString &key) const
{
    return value(key).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

void INIFile::Save()
{
    if (fileName_.isEmpty())
        throw CxError(CxErr::BadFileNameOrNumber);
    QString text;
    for (int i = 0; i < pairs_.Count(); ++i)
        text += pairs_.KeyAt(i) + u'=' + pairs_.At(i) + QStringLiteral("\r\n");
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly))
        raiseFileError(file);
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        raiseFileError(file);
}
