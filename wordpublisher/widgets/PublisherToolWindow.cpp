// The tool window holds one working file: every field button, menu command
// and update reads it, changes it and writes it back through the operation
// bracket, then shows it afresh in the view. The view is where the places go:
// a word processor that holds the file would refuse every button, so the
// desktop's handler gets the file only once an update has filled its places,
// and whenever the user asks to see it.
#include "wordpublisher/widgets/PublisherToolWindow.h"

#include "wordpublisher/DocumentOperation.h"
#include "wordpublisher/DocumentUpdate.h"
#include "wordpublisher/FieldPlacement.h"
#include "wordpublisher/widgets/EditorBoundEditor.h"
#include "wordpublisher/AnalysisCommands.h"
#include "wordpublisher/FoodListTables.h"
#include "wordpublisher/Graphs.h"
#include "wordpublisher/PublishedVariables.h"
#include "wordpublisher/widgets/EditorFieldValueSource.h"
#include "wordpublisher/widgets/ProgramTableProgress.h"
#include "wordpublisher/widgets/PublisherDialogs.h"

#include "editor/widgets/CiboluxCC1.h"

#include "docx/DocxBodyEdits.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>

namespace WordPublisher {

namespace {

// Runs a publishing session: SetCXDoc, CreateTemplate or OpenTemplate binds an editor, builds the
// field buttons and loads a file, and the button, menu and Update handlers then work on that file
// until Unload lets the editor go. A command that places something takes its position from the
// view, changes the file on disk, and calls LoadWorkingFile, which replaces workDoc_ and the
// view's text together. The caret is set again after that, since new text sends it to the start.
// Block numbers and columns in the view double as paragraph numbers and offsets in the document
// body, so the two must stay in step. Updates, field insertions and table commands share the field
// values in values_.
const QString kModule = QStringLiteral("Word97PublisherToolWindow");
const QString kSection = QStringLiteral("WordPublisher");
const QString kLeft = QStringLiteral("ToolWindowLeft");
const QString kTop = QStringLiteral("ToolWindowTop");
// The folder the user last chose a template from.
const QString kTemplateFolder = QStringLiteral("TemplateFolder");
const QString kWordTemplates = QStringLiteral("Word Templates");
const QString kCloseQuestion = QStringLiteral("Are you sure you want to close the connection to Microsoft Word?");

// Numbers that identify the entry points to ProcFrame and RunEntryPoint. RunTableCommand and
// DrawGraph share kProcMenu; the other numbers belong to one entry point apiece.
constexpr int32_t kProcSetCXDoc = 193001;
constexpr int32_t kProcClick = 193002;
constexpr int32_t kProcUpdate = 193003;
constexpr int32_t kProcHelp = 193004;
constexpr int32_t kProcOpen = 193005;
constexpr int32_t kProcCreateTemplate = 193006;
constexpr int32_t kProcOpenTemplate = 193007;
constexpr int32_t kProcMenu = 193008;
constexpr int32_t kProcView = 193009;

// The menus' items as the field buttons open them; the diet items come first
// in the analyses and graphs menus.
const QStringList kServesItems = {QStringLiteral("Number of Serves"), QStringLiteral("Serve Weight"),
                                  QStringLiteral("With Captions")};
const QStringList kYieldItems = {QStringLiteral("Yield &Weight"), QStringLiteral("Yield &Percent"),
                                 QStringLiteral("With Captions")};
const QStringList kAnalysesItems = {QStringLiteral("EARs"),          QStringLiteral("AIs"),
                                    QStringLiteral("ULs"),           QStringLiteral("RDIs"),
                                    QStringLiteral("Minimum Goals"), QStringLiteral("Maximum Goals"),
                                    QStringLiteral("All Nutrients Table"), QStringLiteral("Nutrient Profile Table"),
                                    QStringLiteral("Energy Ratios")};
// Counts the leading entries of kAnalysesItems, "EARs" to "Maximum Goals", that FieldButtonClicked
// enables or disables by AreDietItemsEnabled. "All Nutrients Table" at index 6 and those after it
// stay enabled, so a change in the list's order must keep the diet items in front and this count
// in step.
constexpr int kAnalysesDietItems = 6;
const QStringList kGraphItems = {QStringLiteral("EARs"),      QStringLiteral("AIs"),       QStringLiteral("RDIs"),
                                 QStringLiteral("ULs"),       QStringLiteral("SDT-Min"),   QStringLiteral("SDT-Max"),
                                 QStringLiteral("Goals-Min"), QStringLiteral("Goals-Max"), QStringLiteral("PMS"),
                                 QStringLiteral("PFCA")};
// Covers "EARs" to "Goals-Max" in kGraphItems; "PMS" and "PFCA" at indexes 8 and 9 are left
// enabled whatever the document holds.
constexpr int kGraphDietItems = 8;
const QStringList kPersonItems = {
    QStringLiteral("All &Details"), QStringLiteral("&Age"), QStringLiteral("&Weight"), QStringLiteral("&Height"),
    QStringLiteral("&Sex"), QStringLiteral("Activity &Factor"), QStringLiteral("Activity &Name"),
    QStringLiteral("&Pregnancy/Lactating"), QStringLiteral("&BMI"),
    QStringLiteral("&Estimated Energy Expenditure (kJ)"), QStringLiteral("Estimated Energy Expenditure (k&cals)"),
    QStringLiteral("B&MR (kJ)"), QStringLiteral("BM&R (kcals)")};

// Turns a menu text into the command name that RunTableCommand receives: the "&" only marks the
// shortcut key, so "Yield &Weight" is passed on as "Yield Weight".
QString PlainCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    return caption;
}

// Picks the text for an error box: a CxError supplies its own description, while the what() of
// other exceptions is read as UTF-8.
QString ReasonOf(const std::exception &error)
{
    if (const auto *cx = dynamic_cast<const CxError *>(&error))
        return cx->Description();
    return QString::fromUtf8(error.what());
}

// The document's name as a file name: the characters no file name may hold
// become "_"; an unnamed document is "Document".
QString FileNameFor(const QString &docName)
{
    // Trimming comes first, so a name of blanks alone ends up empty and falls back to "Document".
    // A name such as " Soup: 1/2 " becomes "Soup_ 1_2".
    QString name = docName.trimmed();
    for (QChar &c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' ||
            c == u'>' || c == u'|' || c.unicode() < 32)
            c = u'_';
    return name.isEmpty() ? QStringLiteral("Document") : name;
}

// Adds the suffix only to a path that has no extension: with ".docx", "Menu" becomes "Menu.docx"
// and "Menu.dotx" stays as typed. An empty path stays empty, so callers can still recognise a
// cancelled dialog after this call.
QString WithSuffix(const QString &path, const QString &suffix)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + suffix;
}

} // namespace

QString WordTemplatesFolder()
{
    return GlobalX::ProgramFolder() + QLatin1Char('/') + kWordTemplates;
}

// Tries the remembered folder, then the shipped templates, then the user's documents. A remembered
// folder counts only while it exists and is not the program's own folder. Both paths are
// normalised before they are compared, so a trailing slash or a "." segment makes no difference.
QString TemplateChooserFolder()
{
    const QString program = QDir::cleanPath(GlobalX::ProgramFolder());
    const QString last = Win32API::ReadSetting(kSection, kTemplateFolder, Variant(QString()), Win32API::SettingType::Text);
    if (!last.isEmpty() && QFileInfo(last).isDir() && QDir::cleanPath(last) != program)
        return last;
    if (QFileInfo(WordTemplatesFolder()).isDir())
        return WordTemplatesFolder();
    return GlobalX::MyDocumentsFolder();
}

// Stores the folder part of a chosen file for TemplateChooserFolder. SetCXDoc and OpenTemplate
// call it; OpenClicked does not, so opening a published document in mid-session leaves the
// remembered template folder alone.
void RememberTemplateFolder(const QString &templatePath)
{
    const QString folder = QFileInfo(templatePath).absolutePath();
    // The program's own folder holds no templates: the next chooser opens
    // on the shipped ones instead.
    if (QDir::cleanPath(folder) != QDir::cleanPath(GlobalX::ProgramFolder()))
        Win32API::WriteSetting(kSection, kTemplateFolder, Variant(folder));
}

// The update's view of the editor, whose caption is the window's view's.
class WindowBoundEditor : public EditorBoundEditor {
public:
    WindowBoundEditor(CiboluxCC1 &editor, Word97PublisherToolWindow &window)
        : EditorBoundEditor(editor), window_(window)
    {
    }
    QString ViewCaption() override { return window_.caption_->text(); }
    void SetViewCaption(const QString &caption) override { window_.caption_->setText(caption); }
    bool IsMenuvo() override { return window_.IsMenuvo(); }

private:
    // The window owns this object through bound_ and drops it in Release, so the reference does
    // not outlive the window.
    Word97PublisherToolWindow &window_;
};

// Builds the fixed widgets and the menus, but no field buttons: those depend on the editor's
// style, so BuildFieldButtons adds them once an editor is bound. Update and View start disabled
// because no file is loaded yet.
Word97PublisherToolWindow::Word97PublisherToolWindow(QWidget *parent) : ::Word97PublisherToolWindow(parent)
{
    // Kept over the program's own windows while the program is in use, never
    // over the word processor's, which shows the document an update has just
    // handed on (ShowView).
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Back from the word processor, the view shows the file as it was saved
    // there, so a place chosen in it is the place in the file.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // The window is the connection's context object, so Qt drops the connection with the
        // window and the longer-lived application object never calls into a deleted one.
        if (state == Qt::ApplicationActive)
            ReloadIfChangedElsewhere();
    });
    // Deletion follows an accepted close only; hide(), as used when SetCXDoc is cancelled, leaves
    // the window in existence.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(GlobalX::ProductTitle());

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    // A layout of its own keeps the place for the field buttons: they are added later, yet still
    // appear above the stretch and the fixed buttons.
    buttonColumn_ = new QVBoxLayout;
    buttonColumn_->setSpacing(2);
    left->addLayout(buttonColumn_);
    left->addStretch(1);
    updateCmd_ = new QPushButton(QStringLiteral("&Update"), this);
    updateCmd_->setObjectName(QStringLiteral("UpdateCmd"));
    viewCmd_ = new QPushButton(QStringLiteral("&View in Word Processor"), this);
    viewCmd_->setObjectName(QStringLiteral("ViewDocumentCmd"));
    viewCmd_->setToolTip(QStringLiteral("Opens the document with the desktop's word processor. Close it there before "
                                        "placing further values."));
    openCmd_ = new QPushButton(QStringLiteral("&Open..."), this);
    openCmd_->setObjectName(QStringLiteral("OpenCmd"));
    helpCmd_ = new QPushButton(QStringLiteral("&Help"), this);
    helpCmd_->setObjectName(QStringLiteral("HelpCmd"));
    left->addSpacing(6);
    left->addWidget(updateCmd_);
    left->addWidget(viewCmd_);
    left->addWidget(openCmd_);
    left->addWidget(helpCmd_);
    outer->addLayout(left);

    auto *right = new QVBoxLayout;
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("ViewCaption"));
    // File names are shown literally, so one that contains markup characters is not taken for rich
    // text.
    caption_->setTextFormat(Qt::PlainText);
    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("DocumentView"));
    // Read-only, yet with a caret the user places with the mouse or the keys.
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->setMinimumWidth(320);
    right->addWidget(caption_);
    right->addWidget(view_, 1);
    outer->addLayout(right, 1);

    connect(updateCmd_, &QPushButton::clicked, this, [this] { UpdateClicked(); });
    connect(viewCmd_, &QPushButton::clicked, this, [this] { ViewClicked(); });
    connect(openCmd_, &QPushButton::clicked, this, [this] { OpenClicked(); });
    connect(helpCmd_, &QPushButton::clicked, this, [this] { HelpClicked(); });
    BuildMenus();
    updateCmd_->setEnabled(false);
    viewCmd_->setEnabled(false);
    resize(620, 520);
}

// Covers a window destroyed without a close event. After a normal close, unloaded_ is already set
// and the call does nothing.
Word97PublisherToolWindow::~Word97PublisherToolWindow()
{
    Unload();
}

bool Word97PublisherToolWindow::IsMenuvo() const
{
    return MainModule::IsMenuvo();
}

// The menu's object name is also the first argument of RunTableCommand, so these strings are part
// of the dispatch and not just labels. The name is needed because "With Captions" stands in both
// the serves and the yield menu, and the item's text alone could not tell them apart.
void Word97PublisherToolWindow::BuildMenus()
{
    const auto makeMenu = [this](const QString &name, const QStringList &items) {
        auto *menu = new QMenu(this);
        menu->setObjectName(name);
        for (const QString &item : items) {
            QAction *action = menu->addAction(item);
            // Name and item are captured by value: the action fires long after makeMenu's
            // reference parameters and the loop variable are gone.
            connect(action, &QAction::triggered, this, [this, name, item] { RunTableCommand(name, PlainCaption(item)); });
        }
        return menu;
    };
    serves_ = makeMenu(QStringLiteral("ServesMenu"), kServesItems);
    yield_ = makeMenu(QStringLiteral("YieldMenu"), kYieldItems);
    analyses_ = makeMenu(QStringLiteral("Analyses"), kAnalysesItems);
    graphs_ = new QMenu(this);
    graphs_->setObjectName(QStringLiteral("Graphs"));
    // Graph items go to DrawGraph instead of RunTableCommand. Their texts hold no "&", so they
    // serve unchanged as the kind of graph.
    for (const QString &item : kGraphItems)
        connect(graphs_->addAction(item), &QAction::triggered, this, [this, item] { DrawGraph(item); });
    // The person details' first item places the details; nothing opens this menu yet.
    person_ = new QMenu(this);
    person_->setObjectName(QStringLiteral("PersonMenu"));
    for (int i = 0; i < kPersonItems.size(); ++i) {
        QAction *action = person_->addAction(kPersonItems.at(i));
        connect(action, &QAction::triggered, this, [this, i] {
            const GlobalX::BoxOwner boxes(this);
            if (i == 0)
                InsertNamedValue(QStringLiteral("PDETAIL"));
        });
    }
}

// The stored position and PlaceToolWindow work in twips while Qt works in pixels, so sizes are
// multiplied on the way in and the result is divided on the way out. At 15 twips per pixel, for
// example, a screen 1024 pixels wide is passed as 15360. A setting that was never written reads as
// 0.
void Word97PublisherToolWindow::PlaceWindow()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const TwipsPoint stored{Win32API::ReadSettingLong(kSection, kLeft, 0), Win32API::ReadSettingLong(kSection, kTop, 0)};
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a nominal 1024 by 768 area stands in, so the placement still has
    // bounds to work with.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const TwipsPoint placed =
        PlaceToolWindow(stored, frameGeometry().width() * tx, area.width() * tx, area.height() * ty);
    move(placed.left / tx, placed.top / ty);
}

// Both helpers are built around this one editor, so a new binding replaces them together with
// editor_.
void Word97PublisherToolWindow::Bind(CiboluxCC1 *editor)
{
    editor_ = editor;
    if (editor) {
        source_ = std::make_unique<EditorFieldValueSource>(*editor);
        bound_ = std::make_unique<WindowBoundEditor>(*editor, *this);
    }
}

// Afterwards DrawGraph and UpdateClicked stop at their null checks, RunTableCommand finds no
// source, and Unload raises no change on the editor. That makes it the way to abandon a start as
// well as the last step of unloading.
void Word97PublisherToolWindow::Release()
{
    editor_.clear();
    bound_.reset();
    source_.reset();
}

// Builds the buttons once; a later start in the same window keeps them. catalogue_ and buttons_
// run in parallel, and FieldButtonClicked, ShowButtonMenu and RefreshFieldButtons use one index
// for both, so neither may be reordered or filtered alone.
void Word97PublisherToolWindow::BuildFieldButtons()
{
    if (!buttons_.empty() || !editor_)
        return;
    catalogue_ = FieldButtonCatalogue(editor_->Style(), IsMenuvo());
    for (size_t i = 0; i < catalogue_.size(); ++i) {
        auto *button = new QPushButton(catalogue_[i].caption, this);
        button->setObjectName(catalogue_[i].code);
        // The view keeps the focus, so its caret stays in sight while the user clicks.
        button->setFocusPolicy(Qt::NoFocus);
        buttonColumn_->addWidget(button);
        buttons_.push_back(button);
        const int index = int(i);
        connect(button, &QPushButton::clicked, this, [this, index] { FieldButtonClicked(index); });
    }
    updateCmd_->setVisible(!IsMenuvo());
}

// Recomputes captions and enabled states from the catalogue, the bound editor's values and the
// loaded document, passing null for whichever of the last two is absent. It reads workDoc_, so
// after a change it must be called once LoadWorkingFile has run.
void Word97PublisherToolWindow::RefreshFieldButtons(bool fieldsEnabled, bool updateEnabled)
{
    const std::vector<FieldButtonState> states = WordPublisher::RefreshFieldButtons(
        catalogue_, editor_ ? source_.get() : nullptr, hasWorkDoc_ ? &workDoc_ : nullptr, fieldsEnabled);
    for (size_t i = 0; i < buttons_.size() && i < states.size(); ++i) {
        if (buttons_[i]->text() != states[i].caption)
            buttons_[i]->setText(states[i].caption);
        buttons_[i]->setEnabled(states[i].enabled);
    }
    // Update needs a bound editor and both flags, whereas View below needs only a loaded file and
    // stays usable while the fields are disabled.
    const bool update = editor_ && fieldsEnabled && updateEnabled;
    if (updateCmd_->isEnabled() != update)
        updateCmd_->setEnabled(update);
    viewCmd_->setEnabled(hasWorkDoc_);
}

// Makes the file at path the working file and shows its text. It reads into a local package first,
// so a failed read puts up a box and leaves the previous document, view and path untouched. On
// success the caret is at the start of the text, and callers that want it elsewhere must set it
// afterwards.
bool Word97PublisherToolWindow::LoadWorkingFile(const QString &path)
{
    Docx::DocxPackage package;
    QString failure;
    if (!package.ReadFile(path, &failure)) {
        GlobalX::ErrorBox(QStringLiteral("Unable to open ") + QFileInfo(path).fileName() + QStringLiteral(": ") +
                          failure);
        return false;
    }
    // Must be worked out before workingFile_ is overwritten. A reload of the same file keeps the
    // caption, which an update may have changed through WindowBoundEditor::SetViewCaption; only a
    // different file resets it to the file name.
    const bool sameFile = hasWorkDoc_ && path == workingFile_;
    workDoc_ = std::move(package);
    hasWorkDoc_ = true;
    workingFile_ = path;
    const QFileInfo loaded(path);
    // Time and size together are the mark by which ReloadIfChangedElsewhere recognises a file
    // changed since this load.
    loadedFileTime_ = loaded.lastModified();
    loadedFileSize_ = loaded.size();
    // One block a paragraph, so a block's number and column are the body's
    // paragraph and offset; a line break inside a paragraph stays in its block.
    QStringList lines;
    for (const Docx::ParagraphText &p : workDoc_.Body().Paragraphs()) {
        QString text = p.text;
        // One character replaces one, so offsets hold: in "ab", a line break and "cd", the "c" is
        // at offset 3 before and after. A plain line feed would instead start a new block and
        // shift the number of every later paragraph.
        text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
        lines << text;
    }
    view_->setPlainText(lines.join(QLatin1Char('\n')));
    if (!sameFile)
        caption_->setText(QFileInfo(path).fileName());
    return true;
}

// With text selected, this is the start of the selection, whichever way the user dragged, so a
// value is placed in front of the selected text.
Docx::TextPosition Word97PublisherToolWindow::Caret() const
{
    return Selection().first;
}

// Converts the view's character positions to paragraph and offset, with the earlier end first.
// With paragraphs "Soup" and "Salad", the second block begins at position 5, because the separator
// counts as one character, so position 7 becomes paragraph 1, offset 2.
std::pair<Docx::TextPosition, Docx::TextPosition> Word97PublisherToolWindow::Selection() const
{
    const QTextCursor cursor = view_->textCursor();
    const auto place = [this](int at) -> Docx::TextPosition {
        const QTextBlock block = view_->document()->findBlock(at);
        if (!block.isValid())
            return {};
        return {block.blockNumber(), at - block.position()};
    };
    return {place(cursor.selectionStart()), place(cursor.selectionEnd())};
}

// The reverse of Selection. A block's length includes its separator, so the last valid offset is
// length minus one: "Soup" has length 5, and an offset of 9 is cut to 4. A paragraph number that
// does not exist maps to the start of the text.
void Word97PublisherToolWindow::Select(const Docx::TextPosition &from, const Docx::TextPosition &to)
{
    const auto position = [this](const Docx::TextPosition &at) {
        const QTextBlock block = view_->document()->findBlockByNumber(at.paragraph);
        return block.isValid() ? block.position() + std::clamp(at.offset, 0, block.length() - 1) : 0;
    };
    QTextCursor cursor(view_->document());
    cursor.setPosition(position(from));
    // KeepAnchor leaves the anchor at the first position, so the text between the two becomes
    // selected; the default mode would only move the caret.
    cursor.setPosition(position(to), QTextCursor::KeepAnchor);
    view_->setTextCursor(cursor);
}

// Clamps the offset to the paragraph, so a position taken before a reload can be used even if the
// paragraph has become shorter. Where the paragraph no longer exists, the caret stays where it is,
// which after a reload is the start of the text.
void Word97PublisherToolWindow::SetCaret(const Docx::TextPosition &at)
{
    const QTextBlock block = view_->document()->findBlockByNumber(at.paragraph);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + std::clamp(at.offset, 0, block.length() - 1));
    view_->setTextCursor(cursor);
}

void Word97PublisherToolWindow::ShowView()
{
    Win32API::ShowOverProgramWindows(this);
    view_->setFocus();
}

// Runs each time the application becomes active, so it first compares the file's time and size
// with those of the last load; a difference in either one leads to a reload. If the file is
// missing, the copy already loaded stays in the view.
void Word97PublisherToolWindow::ReloadIfChangedElsewhere()
{
    if (!hasWorkDoc_ || workingFile_.isEmpty())
        return;
    const QFileInfo file(workingFile_);
    if (!file.isFile() || (file.lastModified() == loadedFileTime_ && file.size() == loadedFileSize_))
        return;
    // A file the word processor is still writing, or cannot be read now, is
    // read at the next command, which says why when it cannot.
    Docx::DocxPackage package;
    // This trial read drops the failure text, because LoadWorkingFile would put up an error box
    // just for switching back to the program. The price is that a changed file is read twice.
    if (!package.ReadFile(workingFile_))
        return;
    // Taken before the load, which resets the caret; SetCaret then fits it to the new text.
    const Docx::TextPosition caret = Caret();
    LoadWorkingFile(workingFile_);
    SetCaret(caret);
}

// The flag says whether this program has just written the file: CreateTemplate's start passes
// true, OpenTemplate's start and ViewClicked pass false.
void Word97PublisherToolWindow::OpenWithDesktop(bool justWritten)
{
    // Also when a template command hands its file on, which the main window starts.
    const GlobalX::BoxOwner boxes(this);
    Win32API::OpenForUser(workingFile_, justWritten);
}

// Starts a session with a new document made from a template: bind the editor, ask for the
// template, ask for the target, create the file, load it and show the window. success turns true
// only after the last step, so the caller sees a cancelled dialog, a failed creation and an
// exception alike as false.
void Word97PublisherToolWindow::SetCXDoc(CiboluxCC1 *editor, bool automatic, bool &success)
{
    (void)automatic;
    success = false;
    DebugMod::ProcFrame frame(kProcSetCXDoc);
    // The window is hidden and not closed, so neither closeEvent nor its question runs for an
    // abandoned start.
    const auto cancel = [this] {
        hide();
        Release();
    };
    try {
        PlaceWindow();
        Bind(editor);
        BuildFieldButtons();
        // Buttons stay disabled while the file dialogs are up, since there is no document yet to
        // place anything in.
        RefreshFieldButtons(false, false);
        if (!editor_)
            return;
        bound_->RaiseWord97PublisherChange(10, 0);

        const PublisherDialogs dialogs = InstalledPublisherDialogs();
        const QString templatePath = dialogs.chooseTemplate(this, TemplateChooserFolder());
        if (templatePath.isEmpty()) {
            cancel();
            return;
        }
        RememberTemplateFolder(templatePath);
        const QString proposed =
            GlobalX::MyDocumentsFolder() + QLatin1Char('/') + FileNameFor(editor_->DocName()) + QStringLiteral(".docx");
        // Cancel still arrives as an empty path, because WithSuffix adds nothing to one.
        const QString path = WithSuffix(dialogs.saveDocument(this, proposed), QStringLiteral(".docx"));
        if (path.isEmpty()) {
            cancel();
            return;
        }
        GlobalX::SetBusy(this, true);
        const UpdateResult result = CreateNewDocument(templatePath, path, *bound_, values_);
        // The busy state ends before LoadWorkingFile, which may put up an error box that the user
        // has to answer.
        GlobalX::SetBusy(this, false);
        // The file is loaded only if the creation reports Updated; any other outcome gives up
        // without touching the view.
        if (result.outcome != UpdateOutcome::Updated || !LoadWorkingFile(path)) {
            cancel();
            return;
        }
        // The new document is not handed on: the view shows it, ready for
        // its places, and the word processor gets it after Update.
        RefreshFieldButtons(true, true);
        ShowView();
        success = true;
    } catch (...) {
        GlobalX::SetBusy(this, false, true);
        success = false;
        DebugMod::HandleCaughtError(frame, kModule, QStringLiteral("SetCXDoc"));
    }
}

// The start shared by CreateTemplate and OpenTemplate, which differ in chooseFile. That callback
// reports its own failures and returns an empty path to abandon the start. proc and procName only
// tell the error handler which command was running.
void Word97PublisherToolWindow::StartOnFile(CiboluxCC1 *editor, bool &success, int32_t proc, const QString &procName,
                                            bool writesFile, const std::function<QString()> &chooseFile)
{
    success = false;
    // A window that did not start lets the editor go, so its unloading
    // restores nothing that was never put aside.
    const auto releaseUnlessStarted = qScopeGuard([this, &success] {
        // Captured by reference, success is read when the guard runs and not when it is made. The
        // guard stands before the try block, so it covers the early return and the caught
        // exception alike.
        if (!success)
            Release();
    });
    DebugMod::ProcFrame frame(proc);
    try {
        PlaceWindow();
        Bind(editor);
        BuildFieldButtons();
        // Values gathered for an earlier file must not be placed in the one about to be chosen.
        values_.Clear();
        const QString path = chooseFile();
        if (path.isEmpty() || !LoadWorkingFile(path))
            return;
        RefreshFieldButtons(true, true);
        ShowView();
        // Unlike SetCXDoc, this start hands the file to the desktop at once. success is set after
        // it, so an exception here still counts as a failed start.
        OpenWithDesktop(writesFile);
        success = true;
    } catch (...) {
        DebugMod::HandleCaughtError(frame, kModule, procName);
    }
}

// Supplies StartOnFile with a newly written empty template. The file is saved before its path is
// returned, because StartOnFile loads it from disk straight afterwards.
void Word97PublisherToolWindow::CreateTemplate(CiboluxCC1 *editor, bool &success)
{
    StartOnFile(editor, success, kProcCreateTemplate, QStringLiteral("CreateTemplate"), true, [this]() -> QString {
        const QString path = WithSuffix(
            InstalledPublisherDialogs().saveTemplate(this, GlobalX::MyDocumentsFolder() + QStringLiteral("/Template.dotx")),
            QStringLiteral(".dotx"));
        if (path.isEmpty())
            return {};
        // The user may have picked an existing file, so this is checked before anything is written
        // over it.
        if (Docx::IsOpenInAnotherProgram(path)) {
            GlobalX::InformationBox(Docx::OpenInAnotherProgramMessage(path));
            return {};
        }
        Docx::DocxPackage empty;
        empty.CreateEmpty(true);
        QString failure;
        if (!empty.Save(path, &failure)) {
            GlobalX::ErrorBox(QStringLiteral("Unable to create template: ") + failure);
            return {};
        }
        return path;
    });
}

// The folder is remembered as soon as a file is chosen, even if loading that file then fails.
void Word97PublisherToolWindow::OpenTemplate(CiboluxCC1 *editor, bool &success)
{
    StartOnFile(editor, success, kProcOpenTemplate, QStringLiteral("OpenTemplate"), false, [this] {
        const QString path = InstalledPublisherDialogs().openDocument(this, TemplateChooserFolder());
        if (!path.isEmpty())
            RememberTemplateFolder(path);
        return path;
    });
}

// Handles all field buttons: the index leads to the catalogue's code, and FieldClickOf decides
// whether that code places a value, opens a menu or runs a table command. The index is checked
// against the catalogue before use.
void Word97PublisherToolWindow::FieldButtonClicked(int index)
{
    // Each command's boxes are the window's own, so the window manager keeps
    // it above the main window while they are up (every command does so).
    const GlobalX::BoxOwner boxes(this);
    DebugMod::RunEntryPoint(kProcClick, kModule, QStringLiteral("c_Click"), [&] {
        if (!hasWorkDoc_ || index < 0 || size_t(index) >= catalogue_.size())
            return;
        const QString code = catalogue_[size_t(index)].code;
        switch (FieldClickOf(code)) {
        case FieldClick::NamedValue:
            InsertNamedValue(FieldValueNameOf(code));
            break;
        case FieldClick::ServesMenu:
            ShowButtonMenu(serves_, index);
            break;
        case FieldClick::YieldMenu:
            ShowButtonMenu(yield_, index);
            break;
        case FieldClick::AnalysesMenu: {
            // Asked each time the menu opens, since the document may have been updated or
            // exchanged since the last time. The graphs menu below does the same.
            const bool diet = AreDietItemsEnabled(workDoc_);
            const QList<QAction *> items = analyses_->actions();
            for (int i = 0; i < kAnalysesDietItems && i < items.size(); ++i)
                items.at(i)->setEnabled(diet);
            ShowButtonMenu(analyses_, index);
            break;
        }
        case FieldClick::GraphsMenu: {
            const bool diet = AreDietItemsEnabled(workDoc_);
            const QList<QAction *> items = graphs_->actions();
            for (int i = 0; i < kGraphDietItems && i < items.size(); ++i)
                items.at(i)->setEnabled(diet);
            ShowButtonMenu(graphs_, index);
            break;
        }
        case FieldClick::FoodList:
        case FieldClick::Nip:
            // No menu stands behind these two buttons, so the menu name is empty and the button's
            // own code serves as the command.
            RunTableCommand(QString(), code);
            break;
        case FieldClick::Nothing:
            break;
        }
    });
}

void Word97PublisherToolWindow::ShowButtonMenu(QMenu *menu, int index)
{
    QPushButton *button = buttons_.at(size_t(index));
    // Opens at the button's top right corner. exec runs an event loop of its own and returns once
    // the menu has closed.
    menu->exec(button->mapToGlobal(QPoint(button->width(), 0)));
}

// The frame around a placement at the caret. place receives the caret in after, may move it to
// where the caret should end up, and returns true only if it wrote the file. A standard exception
// becomes an error box that names what, and the view keeps its text.
void Word97PublisherToolWindow::PlaceAtCaret(const QString &what,
                                             const std::function<bool(Docx::TextPosition &after)> &place)
{
    Docx::TextPosition after = Caret();
    bool written = false;
    GlobalX::SetBusy(this, true);
    try {
        written = place(after);
    } catch (const std::exception &error) {
        // The busy state is lifted before the box on this path and before the reload on the normal
        // one, as both can wait for the user.
        GlobalX::SetBusy(this, false);
        GlobalX::ErrorBox(QStringLiteral("Unable to place ") + what + QStringLiteral(": ") + ReasonOf(error));
        return;
    }
    GlobalX::SetBusy(this, false);
    // Only a written file is loaded again; otherwise the view and its caret stay as the user left
    // them.
    if (written && LoadWorkingFile(workingFile_))
        SetCaret(after);
}

void Word97PublisherToolWindow::InsertNamedValue(const QString &name)
{
    if (!hasWorkDoc_)
        return;
    PlaceAtCaret(name, [&](Docx::TextPosition &after) {
        // Keeps the place of insertion apart from after, which receives the caret that InsertField
        // returns.
        const Docx::TextPosition caret = after;
        return RunDocumentOperation(workingFile_, [&](Docx::DocxPackage &package) {
                   WorkingDocument document{package, values_, IsMenuvo()};
                   after = InsertField(document, name, caret, true, true).caret;
                   // Any outcome other than Written counts as nothing placed, so PlaceAtCaret
                   // skips the reload.
                   return true;
               }) == OperationOutcome::Written;
    });
}

// Runs a menu item or one of the buttons "FOODLIST" and "NIP" against the working file. ran
// records whether the command did its work and outcome what became of the file; the boxes and the
// reload after the operation depend on both.
void Word97PublisherToolWindow::RunTableCommand(const QString &menu, const QString &command)
{
    const GlobalX::BoxOwner boxes(this);
    DebugMod::RunEntryPoint(kProcMenu, kModule, QStringLiteral("RunTableCommand"), [&] {
        if (!hasWorkDoc_)
            return;
        const Docx::TextPosition caret = Caret();
        // Read from the view before the operation starts, since these positions refer to the text
        // as it was last loaded.
        const std::pair<Docx::TextPosition, Docx::TextPosition> selection = Selection();
        Docx::TextPosition after = caret;
        bool ran = false;
        // Separates a food list that refused, and has already told the user why, from a command
        // that could not be run at all.
        bool handled = false;
        OperationOutcome outcome = OperationOutcome::NothingWritten;
        try {
            outcome = RunDocumentOperation(workingFile_, [&](Docx::DocxPackage &package) {
                WorkingDocument document{package, values_, IsMenuvo()};
                // Without a source, "FOODLIST" falls through to the return below and ends in the
                // "not available" message.
                if (command == QLatin1String("FOODLIST") && source_) {
                    // A refusal says why in its own box.
                    handled = true;
                    // The selected text gives way to the table. A selection
                    // over several paragraphs stays: the table goes at its start.
                    if (selection.first != selection.second && selection.first.paragraph == selection.second.paragraph &&
                        !package.Body().IsInTableCell(selection.first)) {
                        QString failure;
                        if (!Docx::DeleteText(package, selection.first, selection.second, &failure))
                            throw CxError(CxErr::InvalidProcedureCall, failure);
                    }
                    ProgramTableProgress progress;
                    FoodListTables lists(document, source_->FoodItems(), progress);
                    PackageVariables variables(package);
                    // The rebuilding of values_ is passed as a callback, so InsertFoodListTable
                    // decides whether and when it runs. It works on the package being edited, not
                    // on workDoc_, which still holds the last loaded state.
                    ran = lists.InsertFoodListTable(after, source_->doctype() == 2,
                                                    [&] { BuildFieldValues(*source_, variables, values_); });
                    return ran;
                }
                if (!source_)
                    return false;
                ProgramTableProgress progress;
                ran = RunAnalysisCommand(menu, command, document, *source_, after, progress);
                return ran;
            });
        } catch (const std::exception &error) {
            GlobalX::ErrorBox(QStringLiteral("Unable to place ") + command + QStringLiteral(": ") + ReasonOf(error));
            return;
        }
        // Must come before the test of ran: a food list that refused has ran false too, and would
        // otherwise get a second box saying that it is not available.
        if (outcome == OperationOutcome::Locked || (handled && !ran))
            return;
        if (!ran) {
            // The button codes are put into words, so "NIP" gives "The nutrition panel is not
            // available."; a menu command appears in quotes under its own name.
            const QString what = command == QLatin1String("FOODLIST") ? QStringLiteral("The food list table")
                                 : command == QLatin1String("NIP")    ? QStringLiteral("The nutrition panel")
                                                                      : QStringLiteral("\"") + command + QStringLiteral("\"");
            GlobalX::InformationBox(what + QStringLiteral(" is not available."));
            return;
        }
        if (outcome == OperationOutcome::Written && LoadWorkingFile(workingFile_))
            SetCaret(after);
    });
}

// Passes the file's path to InsertGraphIntoFile instead of opening a package here, as the field
// and table commands do. It also needs the bound editor, not just its values, so it stops when
// either is gone.
void Word97PublisherToolWindow::DrawGraph(const QString &kind)
{
    const GlobalX::BoxOwner boxes(this);
    DebugMod::RunEntryPoint(kProcMenu, kModule, QStringLiteral("Graph_Click"), [&] {
        if (!hasWorkDoc_ || !bound_ || !source_)
            return;
        // A drawing adds no text: the caret stays where it was.
        PlaceAtCaret(kind, [&](Docx::TextPosition &at) {
            return InsertGraphIntoFile(workingFile_, *bound_, *source_, kind, at, IsMenuvo());
        });
    });
}

// Updates the file on disk and then loads it again, as UpdateDocument works by path and does not
// touch workDoc_. Any outcome but Updated leaves the view and the buttons as they were.
void Word97PublisherToolWindow::UpdateClicked()
{
    const GlobalX::BoxOwner boxes(this);
    DebugMod::RunEntryPoint(kProcUpdate, kModule, QStringLiteral("UpdateCmd_Click"), [&] {
        if (!hasWorkDoc_ || !bound_ || !source_)
            return;
        const Docx::TextPosition caret = Caret();
        GlobalX::SetBusy(this, true);
        const UpdateResult result = UpdateDocument(workingFile_, *bound_, values_);
        GlobalX::SetBusy(this, false);
        if (result.outcome != UpdateOutcome::Updated || !LoadWorkingFile(workingFile_))
            return;
        SetCaret(caret);
        // Follows the load because the button states are worked out from the newly loaded
        // document.
        RefreshFieldButtons(true, true);
        // A file with places left unwritten is not current: the box has
        // named them, and the user may still look at it with View.
        if (result.unwritten.isEmpty())
            OpenWithDesktop();
    });
}

// The document stays loaded even if its file has since been moved or deleted, so the file is
// looked for first, and the message names the folder where it was expected.
void Word97PublisherToolWindow::ViewClicked()
{
    const GlobalX::BoxOwner boxes(this);
    DebugMod::RunEntryPoint(kProcView, kModule, QStringLiteral("ViewDocumentCmd_Click"), [&] {
        if (!hasWorkDoc_)
            return;
        if (!QFileInfo(workingFile_).isFile()) {
            GlobalX::ErrorBox(QStringLiteral("Unable to open ") + QFileInfo(workingFile_).fileName() +
                              QStringLiteral(": the file is no longer in ") + QFileInfo(workingFile_).absolutePath() +
                              QStringLiteral("."));
            return;
        }
        OpenWithDesktop(false);
    });
}

// Exchanges the working file in mid-session while the same editor stays bound. Cancel or a failed
// load keeps the current file, and the new one is shown in the view without being handed to the
// desktop.
void Word97PublisherToolWindow::OpenClicked()
{
    const GlobalX::BoxOwner boxes(this);
    DebugMod::RunEntryPoint(kProcOpen, kModule, QStringLiteral("OpenCmd_Click"), [&] {
        // Published documents lie where the user saved them, never in the
        // program's folder: beside the one open here, else in the documents.
        const QString folder =
            workingFile_.isEmpty() ? GlobalX::MyDocumentsFolder() : QFileInfo(workingFile_).absolutePath();
        const QString path = InstalledPublisherDialogs().openDocument(this, folder);
        if (path.isEmpty() || !LoadWorkingFile(path))
            return;
        RefreshFieldButtons(true, true);
    });
}

void Word97PublisherToolWindow::HelpClicked()
{
    const GlobalX::BoxOwner boxes(this);
    DebugMod::RunEntryPoint(kProcHelp, kModule, QStringLiteral("HelpCmd_Click"), [&] {
        const QString folder = GlobalX::WordPublisherFolder();
        // The order is a preference: the first of the two files that exists is opened, and the
        // error box appears only if neither does.
        for (const QString &name : {QStringLiteral("PublishInfo.Doc"), QStringLiteral("PublishInfo.html")}) {
            const QString path = folder + QLatin1Char('/') + name;
            if (!QFileInfo(path).isFile())
                continue;
            const QString noProgram =
                QStringLiteral("Unable to open help: no program could be found to open ") + name + QStringLiteral(".");
            // The message is captured by value, so it is still valid whenever the callback runs.
            Win32API::OpenForUserSaying(path, [noProgram] { GlobalX::ErrorBox(noProgram); });
            return;
        }
        GlobalX::ErrorBox(QStringLiteral("Unable to open help: the help file PublishInfo.Doc was not found in ") +
                          folder + QStringLiteral("."));
    });
}

// The question comes last in the condition, so it appears only when the other tests have passed.
// Answering no ignores the event and leaves the window bound and working.
void Word97PublisherToolWindow::closeEvent(QCloseEvent *event)
{
    const GlobalX::BoxOwner boxes(this);
    // Only the user's close box asks; a close from the program's code does not.
    if (event->spontaneous() && !unloaded_ && !DebugMod::ReportingOrClosing &&
        !GlobalX::AskYesNo(kCloseQuestion)) {
        event->ignore();
        return;
    }
    // The deletion that follows an accepted close happens later, so the position is saved and the
    // editor let go now and not in the destructor.
    Unload();
    // Deleted later, it no longer answers to its form name: a publishing in
    // the meantime starts a window of its own.
    setObjectName(QString());
    event->accept();
}

// Saves the position and lets the editor go, once only, whether the close event or the destructor
// gets here first. The position is stored in twips, as PlaceWindow reads it: at 15 twips per
// pixel, a left edge at pixel 200 is stored as 3000.
void Word97PublisherToolWindow::Unload()
{
    if (unloaded_)
        return;
    // Set before the editor is notified, so a call that comes back here from that notification
    // does nothing.
    unloaded_ = true;
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const QPoint at = frameGeometry().topLeft();
    Win32API::WriteSetting(kSection, kLeft, Variant(int32_t(at.x() * tx)));
    Win32API::WriteSetting(kSection, kTop, Variant(int32_t(at.y() * ty)));
    if (editor_ && bound_) {
        try {
            // Exceptions end here because the destructor may be the caller, and one that escaped a
            // destructor would terminate the program. Release comes after this, as the
            // notification still needs bound_.
            bound_->RaiseWord97PublisherChange(1, 0);
        } catch (...) {
        }
    }
    Release();
}

::Word97PublisherToolWindow *PublisherToolWindows::NewToolWindow()
{
    // The window deletes itself after an accepted close, so a pointer kept by the caller is valid
    // only until then.
    return new Word97PublisherToolWindow();
}

} // namespace WordPublisher
