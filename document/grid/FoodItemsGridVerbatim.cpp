// Answers in the respondent's own words: a row's note shown one entry a line in
// the verbatim dialog, the caret at the asked entry (added when missing), and
// the edited lines filed back into the note.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/FooditemsArrayCore.h"
#include "session/DBClass.h"

namespace {

const QString kVerbatimLineBreak = QStringLiteral("\r\n");

} // namespace

QString FoodItemsGridEditor::VerbatimDialogText(const QString &note)
{
    QString text = note.trimmed();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char(';')))
        text += QLatin1Char(';');
    text.replace(QStringLiteral("; "), QStringLiteral(";"));
    text.replace(QLatin1Char(';'), kVerbatimLineBreak);
    return text;
}

int32_t FoodItemsGridEditor::VerbatimEntryPosition(QString &text, const QString &tag)
{
    const qsizetype found = text.indexOf(tag + QLatin1Char(':'), 0, Qt::CaseInsensitive);
    if (found >= 0)
        return int32_t(found + tag.size());
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        text += kVerbatimLineBreak;
    text += tag + QLatin1Char(':');
    return int32_t(text.size());
}

QString FoodItemsGridEditor::NoteFromVerbatimText(const QString &text)
{
    QString note = text;
    // A text box may hand back bare line feeds or returns as well.
    note.replace(kVerbatimLineBreak, QStringLiteral("; "));
    note.replace(QLatin1Char('\n'), QStringLiteral("; "));
    note.replace(QLatin1Char('\r'), QStringLiteral("; "));
    return note;
}

QString FoodItemsGridEditor::AskVerbatimResponse(const QString &prompt, const QString &note, const QString &tag,
                                                 bool required, bool &cancelled)
{
    // A post-interview-processing database asks nothing.
    if (IsPostInterviewReview())
        return note;
    WER::ReportAssert(!tag.isEmpty(), QStringLiteral("FooditemsArray.AskVerbatimResponse"));
    QString text = VerbatimDialogText(note);
    const int32_t position = VerbatimEntryPosition(text, tag);
    GridVerbatimDialog &dialog = VerbatimDialog();
    dialog.Init(text, int16_t(std::min<int32_t>(position, 32767)), required);
    dialog.SetPrompt(prompt);
    dialog.ShowModal();
    cancelled = dialog.IsCancelled();
    return cancelled ? note : NoteFromVerbatimText(dialog.Text());
}
