// What the older-program conversion tests share: a session on a copy of the
// shipped template, a fake converter script that writes a dump or a marker in
// its working folder and keeps the arguments it was given, a pump that can
// cancel on a chosen call, and readers of the rows the run wrote.
#pragma once

#include "RovaniDumpFiles.h"
#include "ShippedTemplateCopy.h"
#include "../../session/SessionTestSupport.h"

#include "document/DocumentStoreService.h"
#include "exchange/import/RovaniConversion.h"
#include "session/DBClass.h"

#include <QFile>
#include <QTextStream>

namespace rovani_conversion {

class TestCancel : public Rovani::CancelFlag {
public:
    bool cancelled = false;
    bool Cancelled() const override { return cancelled; }
    void Cancel() override { cancelled = true; }
};

// Cancels on its nth call once the status holds the word (0: never).
class TestPump : public Rovani::EventPump, public Rovani::StatusText {
public:
    TestCancel *cancel = nullptr;
    QString cancelDuring;
    int cancelAt = 0;
    int calls = 0;
    QStringList statuses;
    void SetStatus(const QString &text) override { statuses << text; }
    void Pump() override
    {
        if (!cancelDuring.isEmpty() && statuses.value(statuses.size() - 1).contains(cancelDuring) &&
            ++calls == cancelAt)
            cancel->Cancel();
    }
};

class TestProgress : public Rovani::Progress {
public:
    QList<int> maxima;
    bool visible = false;
    void SetVisible(bool v) override { visible = v; }
    void Start(int maximum) override { maxima << maximum; }
    void SetValue(int) override {}
};

class RovaniConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Place holders are documents made from the "Recipe" template.
        InstallDocumentStore();
        path_ = ImportTest::CopyOfShippedTemplate(folder_);
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
        source_ = folder_.Path(QStringLiteral("ROVANI.DB"));
        QFile s(source_);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("older database");
        script_ = folder_.Path(QStringLiteral("fake-converter.sh"));
        QFile f(script_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mode=$1; dump=$2; out=$3; shift 3\n"
                "printf '%s\\n' \"$PWD\" \"$@\" > \"$out\"\n"
                "case $mode in\n"
                " done) cp \"$dump\" '~~rv2cx.tmp'; : > '~rv.tmp';;\n"
                " break) : > '~rvbreak.tmp';;\n"
                " error) printf '\"disk full\",\"more\"\\r\\n' > '~rverr.tmp';;\n"
                " late) sleep 0.3; cp \"$dump\" '~~rv2cx.tmp'; : > '~rv.tmp';;\n"
                "esac\n");
    }
    void TearDown() override { session_.CloseDB(); }

    // The converter in that mode over that dump; the command's leading words
    // as the settings would give them.
    QStringList Converter(const QString &mode, const QByteArray &dump = {})
    {
        const QString dumpPath = folder_.Path(QStringLiteral("dump-%1.txt").arg(++dumps_));
        QFile f(dumpPath);
        f.open(QIODevice::WriteOnly);
        f.write(dump);
        return {QStringLiteral("/bin/sh"), script_, mode, dumpPath, ArgumentsFile()};
    }
    QString ArgumentsFile() const { return folder_.Path(QStringLiteral("arguments.txt")); }
    QStringList Arguments() const
    {
        QFile f(ArgumentsFile());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    bool Run(const QStringList &converter, int cancelAt = 0, const QString &cancelDuring = {})
    {
        pump_ = TestPump();
        cancel_ = TestCancel();
        progress_ = TestProgress();
        pump_.cancel = &cancel_;
        pump_.cancelAt = cancelAt;
        pump_.cancelDuring = cancelDuring;
        RovaniConversion run(session_, {&pump_, &progress_, &pump_, &cancel_}, converter);
        const bool ok = run.ConvertDatabase(source_);
        workFolder_ = run.WorkFolder();
        leftInWorkFolder_ = QDir(workFolder_).entryList(QDir::Files | QDir::Hidden);
        return ok;
    }
    bool RunDump(const QByteArray &dump) { return Run(Converter(QStringLiteral("done"), dump)); }

    QStringList Column(const QString &sql, const QString &field = QStringLiteral("V"))
    {
        return SessionTest::Column(*session_.DB(), sql, field);
    }
    // A column of the documents in folders whose names start with the base.
    QStringList InFolder(const QString &base, const QString &column)
    {
        return Column(QStringLiteral("SELECT d.") + column + QStringLiteral(" AS V FROM Documents d, Folders f WHERE "
                                                                           "d.FolderId=f.ID AND f.Name='") +
                      base + QStringLiteral("' ORDER BY d.Name"));
    }
    QString DocId(const QString &name)
    {
        return Column(QStringLiteral("SELECT ID AS V FROM Documents WHERE Name='") + name + QLatin1Char('\''))
            .value(0);
    }
    QStringList Rows(const QString &name, const QString &column)
    {
        return Column(QStringLiteral("SELECT ") + column + QStringLiteral(" AS V FROM DocFoods WHERE Id=") +
                      DocId(name) + QStringLiteral(" ORDER BY SeqNo"));
    }
    QString Log() const
    {
        QFile f(folder_.Path(QLatin1String(RovaniConversion::kLogFileName)));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    int Folders(const QString &name)
    {
        return Column(QStringLiteral("SELECT COUNT(*) AS V FROM Folders WHERE Name='") + name + QLatin1Char('\''))
            .value(0)
            .toInt();
    }

    SessionTest::Folder folder_;
    SessionTest::Boxes boxes_;
    DBClass session_;
    QString path_;
    QString source_;
    QString script_;
    int dumps_ = 0;
    TestPump pump_;
    TestCancel cancel_;
    TestProgress progress_;
    QString workFolder_;
    QStringList leftInWorkFolder_;
};

} // namespace rovani_conversion
