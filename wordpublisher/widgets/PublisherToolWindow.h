// The publisher's tool window: bound to one document editor, it publishes the
// editor's document into a new word-processor file made from a template the
// user chooses, shows that file's body read-only with a caret beside a column
// of field buttons that place values at the caret, and refreshes the file.
// The file itself opens with the desktop's word processor after an update
// and when the user asks to view it, never while it is still to be filled.
#pragma once

#include "editor/widgets/WordPublisherWindow.h"

#include "wordpublisher/FieldButtonRules.h"
#include "wordpublisher/FieldValueTable.h"
#include "wordpublisher/widgets/ToolWindowPlacement.h"

#include "docx/DocxPackage.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace WordPublisher {

class EditorFieldValueSource;
class WindowBoundEditor;
struct WorkingDocument;

// The shipped templates' folder beside the program, "Word Templates".
QString WordTemplatesFolder();
// Where the template chooser opens: the folder the user last chose a template
// from (the per-user setting "TemplateFolder" of the section "WordPublisher")
// while it exists, else the shipped templates' folder, else the user's
// documents; never the program's own folder.
QString TemplateChooserFolder();
// Keeps the chosen template's folder for the next chooser.
void RememberTemplateFolder(const QString &templatePath);

class Word97PublisherToolWindow : public ::Word97PublisherToolWindow {
    Q_OBJECT
public:
    explicit Word97PublisherToolWindow(QWidget *parent = nullptr);
    ~Word97PublisherToolWindow() override;

    // Places the window, binds the editor, asks for a template and the new
    // file's path and publishes the editor's document into it.
    void SetCXDoc(CiboluxCC1 *editor, bool automatic, bool &success) override;
    // A new, empty template where the user chooses, to fill with fields.
    void CreateTemplate(CiboluxCC1 *editor, bool &success) override;
    // A template or published file the user chooses, to work on.
    void OpenTemplate(CiboluxCC1 *editor, bool &success) override;

    // The file the window works on; "" before one is chosen.
    QString WorkingFile() const { return workingFile_; }
    // Captions and states of the field buttons and of Update for the bound
    // editor and the working file.
    void RefreshFieldButtons(bool fieldsEnabled, bool updateEnabled);
    // The caret in the view as a place in the working file's body.
    Docx::TextPosition Caret() const;
    void SetCaret(const Docx::TextPosition &at);
    // The view's selection as places in the body (its start is the caret);
    // both are the caret when nothing is selected.
    std::pair<Docx::TextPosition, Docx::TextPosition> Selection() const;
    // Selects from one place of the body to another, as the user drags.
    void Select(const Docx::TextPosition &from, const Docx::TextPosition &to);
    const FieldValueTable &FieldValues() const { return values_; }

    // The stored position checked against the screen, applied to the window.
    void PlaceWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildFieldButtons();
    void FieldButtonClicked(int index);
    // Runs place at the caret (it moves the caret after what it placed and
    // says whether the file was written), shows the file again and puts the
    // caret there; an error is told as "Unable to place " + what.
    void PlaceAtCaret(const QString &what, const std::function<bool(Docx::TextPosition &after)> &place);
    void InsertNamedValue(const QString &name);
    // menu is the menu's object name, empty for a field button's code.
    void RunTableCommand(const QString &menu, const QString &command);
    // The window placed and bound, then opened on the file chooseFile gives
    // ("" to stop); success only once the file shows.
    // writesFile: chooseFile makes the file rather than finding one.
    void StartOnFile(CiboluxCC1 *editor, bool &success, int32_t proc, const QString &procName, bool writesFile,
                     const std::function<QString()> &chooseFile);
    void DrawGraph(const QString &kind);
    void ShowButtonMenu(QMenu *menu, int index);
    void UpdateClicked();
    // The working file handed to the desktop's word processor for the user to see.
    void ViewClicked();
    void OpenClicked();
    void HelpClicked();
    void Bind(CiboluxCC1 *editor);
    void Release();
    // Reads the working file into the view; false (after the box) when it cannot be read.
    bool LoadWorkingFile(const QString &path);
    // The working file read into the view again where another program saved
    // it since it was read; the caret stays where it was.
    void ReloadIfChangedElsewhere();
    void ShowView();
    // The working file with the desktop's handler; without one the user is
    // told, and where the window has just written it, told where it lies.
    void OpenWithDesktop(bool justWritten = true);
    void Unload();
    void BuildMenus();
    bool IsMenuvo() const;

    QPointer<CiboluxCC1> editor_;
    std::unique_ptr<EditorFieldValueSource> source_;
    std::unique_ptr<WindowBoundEditor> bound_;
    FieldValueTable values_;
    QString workingFile_;
    Docx::DocxPackage workDoc_;
    bool hasWorkDoc_ = false;
    // The working file's time and size when the view last read it.
    QDateTime loadedFileTime_;
    qint64 loadedFileSize_ = -1;

    std::vector<FieldButton> catalogue_;
    std::vector<QPushButton *> buttons_;
    QVBoxLayout *buttonColumn_ = nullptr;
    QPushButton *updateCmd_ = nullptr;
    QPushButton *viewCmd_ = nullptr;
    QPushButton *openCmd_ = nullptr;
    QPushButton *helpCmd_ = nullptr;
    QLabel *caption_ = nullptr;
    QPlainTextEdit *view_ = nullptr;
    QMenu *serves_ = nullptr;
    QMenu *yield_ = nullptr;
    QMenu *analyses_ = nullptr;
    QMenu *graphs_ = nullptr;
    QMenu *person_ = nullptr;
    bool unloaded_ = false;

    friend class WindowBoundEditor;
};

// The maker start-up installs in place of the least window.
class PublisherToolWindows : public WordPublisherWindows {
public:
    ::Word97PublisherToolWindow *NewToolWindow() override;
};

} // namespace WordPublisher
