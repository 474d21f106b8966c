// The desktop's word processor run as a user's save would run it: LibreOffice
// Writer without a display converting a file, or opening it, making the
// user's edits through its own scripting and saving it in a format of its
// own, with a profile of the test's own (runs may go in parallel, and each
// profile is one run's). Tests that need it skip only where it is not
// installed.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace WordProcessorRun {

inline QString Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// Words the user types at the end of a table's cell (tables, rows and
// columns numbered from 0 as the word processor numbers them).
struct CellWords {
    int table = 0;
    int row = 0;
    int column = 0;
    QString words;
};

// A table's row (tables and rows numbered from 0 in document order) where
// the caret stands for one of the Table menu's commands; -1 for none.
struct TableRowAt {
    int table = -1;
    int row = -1;
};

// What the user does in the document before saving it, in this order: text
// typed at the end of the first paragraph and a paragraph added at the end
// ("" for none); a row inserted by Table > Insert > Rows Above at a row, or
// Rows Below; words typed into table cells; a table's row deleted; and the
// table split at a row by Table > Split Table, its heading copied unless
// told otherwise, as the command's dialog offers first.
struct WriterEdit {
    QString firstParagraphEnd;
    QString lastParagraph;
    int table = -1;
    int row = -1;
    std::vector<CellWords> cells;
    TableRowAt rowAbove;
    TableRowAt rowBelow;
    TableRowAt split;
    bool splitCopiesHeading = true;
};

// The cells' words as the macro reads them: a cell's numbers and words
// parted by the unit separator, cells by the record separator.
inline QString CellWordsArgument(const std::vector<CellWords> &cells)
{
    QStringList entries;
    for (const CellWords &c : cells)
        entries << QStringList({QString::number(c.table), QString::number(c.row), QString::number(c.column), c.words})
                       .join(QChar(31));
    return entries.join(QChar(30));
}

// The user's edits as a Basic macro of the profile runs them: the document
// opened hidden, edited through the word processor's own text and table
// objects, stored in the format asked, closed, and the word processor ended.
// Its arguments come through the environment; a failure is written to CX_LOG.
inline const char *EditMacroModule()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">
<script:module xmlns:script="http://openoffice.org/2000/script" script:name="Module1" script:language="StarBasic">
Sub EditAndSave
    On Error GoTo Failed
    Dim hidden(0) As New com.sun.star.beans.PropertyValue
    hidden(0).Name = &quot;Hidden&quot;
    hidden(0).Value = True
    Dim doc As Object
    doc = StarDesktop.loadComponentFromURL(ConvertToURL(Environ(&quot;CX_DOC&quot;)), &quot;_blank&quot;, 0, hidden())
    Dim cursor As Object
    If Environ(&quot;CX_FIRST_END&quot;) &lt;&gt; &quot;&quot; Then
        cursor = doc.Text.createTextCursor()
        cursor.gotoStart(False)
        cursor.gotoEndOfParagraph(False)
        doc.Text.insertString(cursor, Environ(&quot;CX_FIRST_END&quot;), False)
    End If
    If Environ(&quot;CX_LAST&quot;) &lt;&gt; &quot;&quot; Then
        cursor = doc.Text.createTextCursor()
        cursor.gotoEnd(False)
        doc.Text.insertControlCharacter(cursor, com.sun.star.text.ControlCharacter.PARAGRAPH_BREAK, False)
        doc.Text.insertString(cursor, Environ(&quot;CX_LAST&quot;), False)
    End If
    Dim dispatcher As Object
    dispatcher = createUnoService(&quot;com.sun.star.frame.DispatchHelper&quot;)
    Dim none(0) As New com.sun.star.beans.PropertyValue
    If Environ(&quot;CX_ABOVE&quot;) &lt;&gt; &quot;&quot; Then
        CaretInRow(doc, Environ(&quot;CX_ABOVE&quot;))
        dispatcher.executeDispatch(doc.getCurrentController().getFrame(), &quot;.uno:InsertRowsBefore&quot;, &quot;&quot;, 0, none())
    End If
    If Environ(&quot;CX_BELOW&quot;) &lt;&gt; &quot;&quot; Then
        CaretInRow(doc, Environ(&quot;CX_BELOW&quot;))
        dispatcher.executeDispatch(doc.getCurrentController().getFrame(), &quot;.uno:InsertRowsAfter&quot;, &quot;&quot;, 0, none())
    End If
    If Environ(&quot;CX_CELLS&quot;) &lt;&gt; &quot;&quot; Then
        Dim entries() As String
        Dim parts() As String
        Dim k As Integer
        Dim cell As Object
        entries = Split(Environ(&quot;CX_CELLS&quot;), Chr(30))
        For k = 0 To UBound(entries)
            parts = Split(entries(k), Chr(31))
            cell = doc.TextTables.getByIndex(CInt(parts(0))).getCellByPosition(CInt(parts(2)), CInt(parts(1)))
            cursor = cell.createTextCursor()
            cursor.gotoEnd(False)
            cell.insertString(cursor, parts(3), False)
        Next k
    End If
    If Environ(&quot;CX_ROW&quot;) &lt;&gt; &quot;&quot; Then
        doc.TextTables.getByIndex(CInt(Environ(&quot;CX_TABLE&quot;))).Rows.removeByIndex(CInt(Environ(&quot;CX_ROW&quot;)), 1)
    End If
    If Environ(&quot;CX_SPLIT&quot;) &lt;&gt; &quot;&quot; Then
        CaretInRow(doc, Environ(&quot;CX_SPLIT&quot;))
        Dim mode(0) As New com.sun.star.beans.PropertyValue
        mode(0).Name = &quot;Type&quot;
        mode(0).Value = CInt(Environ(&quot;CX_SPLIT_MODE&quot;))
        dispatcher.executeDispatch(doc.getCurrentController().getFrame(), &quot;.uno:SplitTable&quot;, &quot;&quot;, 0, mode())
    End If
    Dim store(0) As New com.sun.star.beans.PropertyValue
    store(0).Name = &quot;FilterName&quot;
    store(0).Value = Environ(&quot;CX_FILTER&quot;)
    doc.storeToURL(ConvertToURL(Environ(&quot;CX_OUT&quot;)), store())
    doc.close(True)
    StarDesktop.terminate()
    Exit Sub
Failed:
    Dim n As Integer
    n = FreeFile
    Open Environ(&quot;CX_LOG&quot;) For Output As #n
    Print #n, Error$ &amp; &quot; (&quot; &amp; Err &amp; &quot;) at line &quot; &amp; Erl
    Close #n
    StarDesktop.terminate()
End Sub

Sub CaretInRow(doc As Object, place As String)
    Dim parts() As String
    parts = Split(place, Chr(31))
    Dim cell As Object
    cell = doc.TextTables.getByIndex(CInt(parts(0))).getCellByPosition(0, CInt(parts(1)))
    doc.getCurrentController().getViewCursor().gotoRange(cell.getStart(), False)
End Sub
</script:module>
)";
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
        QString said;
        if (!Run({QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outFolder, file}, {}, failure, &said))
            return {};
        const QString converted = QDir(outFolder).filePath(QFileInfo(file).completeBaseName() + suffix);
        if (!QFileInfo(converted).isFile()) {
            *failure = QStringLiteral("soffice wrote no file: ") + said;
            return {};
        }
        return converted;
    }

    // Opens the file, makes the user's edits and saves it as outFile with the
    // filter (e.g. "writer8" for the word processor's own format, "MS Word
    // 2007 XML"); false with the reason.
    bool EditAndSave(const QString &file, const WriterEdit &edit, const QString &filter, const QString &outFile,
                     QString *failure) const
    {
        const QString library = QDir(profile_).filePath(QStringLiteral("user/basic/Standard"));
        if (!QFileInfo(library).isDir() && !Run({QStringLiteral("--terminate_after_init")}, {}, failure))
            return false;
        QFile module(QDir(library).filePath(QStringLiteral("Module1.xba")));
        if (!module.open(QIODevice::WriteOnly | QIODevice::Truncate) || module.write(EditMacroModule()) < 0) {
            *failure = QStringLiteral("cannot write the macro into ") + module.fileName();
            return false;
        }
        module.close();
        const QString log = QDir(profile_).filePath(QStringLiteral("macro.log"));
        QFile::remove(log);
        // A file saved elsewhere is new; one saved over itself is checked by the caller.
        if (QFileInfo(outFile).absoluteFilePath() != QFileInfo(file).absoluteFilePath())
            QFile::remove(outFile);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CX_DOC"), file);
        environment.insert(QStringLiteral("CX_FIRST_END"), edit.firstParagraphEnd);
        environment.insert(QStringLiteral("CX_LAST"), edit.lastParagraph);
        environment.insert(QStringLiteral("CX_TABLE"), edit.table < 0 ? QString() : QString::number(edit.table));
        environment.insert(QStringLiteral("CX_ROW"), edit.row < 0 ? QString() : QString::number(edit.row));
        environment.insert(QStringLiteral("CX_CELLS"), CellWordsArgument(edit.cells));
        const auto place = [](const TableRowAt &at) {
            return at.table < 0 ? QString() : QString::number(at.table) + QChar(31) + QString::number(at.row);
        };
        environment.insert(QStringLiteral("CX_ABOVE"), place(edit.rowAbove));
        environment.insert(QStringLiteral("CX_BELOW"), place(edit.rowBelow));
        environment.insert(QStringLiteral("CX_SPLIT"), place(edit.split));
        // The dialog's modes: 0 no heading, 2 the heading's content copied.
        environment.insert(QStringLiteral("CX_SPLIT_MODE"), edit.splitCopiesHeading ? QStringLiteral("2") : QStringLiteral("0"));
        environment.insert(QStringLiteral("CX_FILTER"), filter);
        environment.insert(QStringLiteral("CX_OUT"), outFile);
        environment.insert(QStringLiteral("CX_LOG"), log);
        if (!Run({QStringLiteral("macro:///Standard.Module1.EditAndSave")}, environment, failure))
            return false;
        if (QFile reason(log); reason.open(QIODevice::ReadOnly)) {
            *failure = QStringLiteral("the macro failed: ") + QString::fromUtf8(reason.readAll());
            return false;
        }
        if (!QFileInfo(outFile).isFile()) {
            *failure = QStringLiteral("soffice saved no file ") + outFile;
            return false;
        }
        return true;
    }

private:
    // soffice without a display on this profile; said, when given, is what it printed.
    bool Run(const QStringList &arguments, const QProcessEnvironment &environment, QString *failure,
             QString *said = nullptr) const
    {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        if (!environment.isEmpty())
            run.setProcessEnvironment(environment);
        run.start(Program(), QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile_).toString(),
                                         QStringLiteral("--headless")} + arguments);
        if (!run.waitForFinished(240000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            run.kill();
            run.waitForFinished(10000);
            *failure = QStringLiteral("soffice: ") + QString::fromLocal8Bit(run.readAll());
            return false;
        }
        if (said)
            *said = QString::fromLocal8Bit(run.readAll());
        return true;
    }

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
