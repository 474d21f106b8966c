// The desktop's word processor run as a user's save would run it: LibreOffice
// Writer without a display converting a file, with a profile of the test's
// own (runs may go in parallel, and each profile is one run's). Tests that
// need it skip only where it is not installed.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace WordProcessorRun {

inline QString Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

class WordProcessor {
public:
    // The profile lives in the folder given, made on the first run.
    explicit WordProcessor(const QString &folder) : profile_(QDir(folder).filePath(QStringLiteral("profile"))) {}

    // Converts the file with the filter (e.g. "docx:MS Word 2007 XML", "pdf")
    // into the folder; the new file's path, or "" with the reason.
    QString Convert(const QString &file, const QString &filter, const QString &suffix, const QString &outFolder,
                    QString *failure) const
    {
        QDir().mkpath(outFolder);
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(Program(), {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile_).toString(),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                              QStringLiteral("--outdir"), outFolder, file});
        if (!run.waitForFinished(240000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            run.kill();
            *failure = QStringLiteral("soffice: ") + QString::fromLocal8Bit(run.readAll());
            return {};
        }
        const QString converted = QDir(outFolder).filePath(QFileInfo(file).completeBaseName() + suffix);
        if (!QFileInfo(converted).isFile()) {
            *failure = QStringLiteral("soffice wrote no file: ") + QString::fromLocal8Bit(run.readAll());
            return {};
        }
        return converted;
    }

private:
    QString profile_;
};

// The text of a PDF as pdftotext gives it; "" when it cannot be read.
inline QString PdfText(const QString &pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!run.waitForFinished(60000))
        return {};
    return QString::fromUtf8(run.readAllStandardOutput());
}

} // namespace WordProcessorRun
