// The main window's own modeless tool windows (graphs, label, Food/Ingredient
// Tree, dynamic help, keywords) and the two views that can take the editor's
// place (the report surface and the query view). Each is made through an installed maker;
// the least forms say that the window is not available yet and answer false to
// Available(), so the commands that open them stay disabled.
#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

class CiboluxCC1;
class DBCC;
class DBClass;
class QPrinter;
class RDIS;

// A tool window that reports its own unload, whoever closes it.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(const QString &name, const QString &notice, QWidget *owner);

signals:
    void Unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
};

class GraphForm : public ToolWindow {
    Q_OBJECT
public:
    explicit GraphForm(QWidget *owner);
    // Refreshes the graphs for the main window's open document.
    virtual void Refresh2() {}
};

class LabelForm : public ToolWindow {
    Q_OBJECT
public:
    explicit LabelForm(QWidget *owner);
    virtual void Refresh2() {}
};

class DynamicHelpFrm : public ToolWindow {
    Q_OBJECT
public:
    explicit DynamicHelpFrm(QWidget *owner);
};

// The keyword editor of a database, modeless; binding it again moves it to
// another database.
class EditKeywordsFrm : public ToolWindow {
    Q_OBJECT
public:
    explicit EditKeywordsFrm(QWidget *owner);
    virtual void setDB(::DBClass *session) { session_ = session; }
    ::DBClass *DB() const { return session_; }

private:
    ::DBClass *session_ = nullptr;
};

// The Food/Ingredient Tree: it follows the editor it is given; its unload may
// be cancelled through the flag, which arrives false.
class XListFrm : public QWidget {
    Q_OBJECT
public:
    explicit XListFrm(QWidget *owner);
    virtual void SetDoc(CiboluxCC1 *editor) { editor_ = editor; }
    CiboluxCC1 *Doc() const { return editor_; }

signals:
    void WindowUnloaded(bool &cancel);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CiboluxCC1 *editor_ = nullptr;
};

// The report surface "CXPrinter": it prints, previews page by page and gives
// as RTF the document of the editor it is bound to (DataSource "Doc"). This
// least form has no report engine behind it: its one page carries the title
// only, and its RTF is that title. Each print job has a printer of its own,
// made from what the user last chose, since a printer whose job failed stays
// active and refuses every later job.
class ReportControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(QObject *Doc READ Doc WRITE setDoc)
public:
    explicit ReportControl(QWidget *parent);
    ~ReportControl() override;

    // The document's name, for the footer and the print job.
    QString Title() const { return title_; }
    void setTitle(const QString &title) { title_ = title; }
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name) { dataSource_ = name; }
    QObject *Doc() const { return doc_; }
    void setDoc(QObject *editor) { doc_ = editor; }

    // With the dialog, prints when the user confirms it; without, prints at
    // once to the system printer last chosen (a PDF file is asked for anew,
    // so that no earlier file is replaced unasked). A job that fails is
    // reported once.
    virtual void PrintDoc(QWidget *owner, bool isShowDlg = true, bool isRecalcDoc = true);
    // The report's options for the preview. This form's only options are its
    // page's, so it shows the page setup dialog; it never prints.
    virtual void ShowPrintDlg();
    // Renders the document on the preview surface and shows its first page.
    virtual void PreviewDoc(bool isRecalcDoc = true, bool isImmediate = false);
    bool Preview() const { return preview_; }
    // False leaves preview mode.
    virtual void setPreview(bool on);
    // The page setup dialog; what it sets is kept for the next print and the
    // preview, which shows it at once.
    virtual void ShowPageSetupDlg();
    // The page shown; every write announces PageChanged.
    int PreviewPage() const { return previewPage_; }
    void setPreviewPage(int page);
    // Pages of the last rendering, and the last page it produced.
    virtual int PageCount() const;
    virtual int CurrentPage() const;
    // The report of the editor's document as RTF text; "" when none was made.
    virtual QString RTFStr(QObject *editor);

signals:
    void PageChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title_;
    QString dataSource_;
    QObject *doc_ = nullptr;
    bool preview_ = false;
    int previewPage_ = 0;
    // What the print and page setup dialogs last set, kept between jobs.
    struct PrintSettings;
    std::unique_ptr<PrintSettings> settings_;
    std::unique_ptr<QPrinter> newJobPrinter() const;
    void keepSettingsOf(const QPrinter &job);
    bool canPrintAtOnce() const;
    bool printTo(QPrinter &printer);
};

// The query view "QueryCtrl".
class QueryView : public QWidget {
    Q_OBJECT
public:
    explicit QueryView(QWidget *parent);
    // Binds the view to the database control, the reference values and the
    // goals source (the editor).
    virtual void Init(DBCC *db, std::shared_ptr<::RDIS> rdis, QObject *goalsSource);
    int InitCount() const { return initCount_; }

private:
    int initCount_ = 0;
};

class ToolWindowMaker {
public:
    virtual ~ToolWindowMaker() = default;
    virtual bool GraphsAvailable() const { return false; }
    virtual bool LabelAvailable() const { return false; }
    virtual bool TreeAvailable() const { return false; }
    virtual bool QueryAvailable() const { return false; }
    virtual bool KeywordsAvailable() const { return false; }
    virtual GraphForm *NewGraphForm(QWidget *owner) { return new GraphForm(owner); }
    virtual LabelForm *NewLabelForm(QWidget *owner) { return new LabelForm(owner); }
    virtual XListFrm *NewXListFrm(QWidget *owner) { return new XListFrm(owner); }
    virtual DynamicHelpFrm *NewDynamicHelpFrm(QWidget *owner) { return new DynamicHelpFrm(owner); }
    virtual EditKeywordsFrm *NewEditKeywordsFrm(QWidget *owner) { return new EditKeywordsFrm(owner); }
    virtual ReportControl *NewReportControl(QWidget *parent) { return new ReportControl(parent); }
    virtual QueryView *NewQueryView(QWidget *parent) { return new QueryView(parent); }
};

// The maker in use; nullptr puts the least forms back.
ToolWindowMaker &InstalledToolWindows();
void SetToolWindows(ToolWindowMaker *maker);

// The printer catalogue: the printers the user can print to (the system's
// printers and the PDF target) and the dialogs that choose one for a job and
// set up its page. Tests put in a catalogue of their own.
class PrinterList {
public:
    virtual ~PrinterList() = default;
    virtual QStringList Printers() const;
    // The print dialog over one job's printer; true when the user confirms it.
    virtual bool ChoosePrinter(QPrinter &printer, QWidget *owner);
    // The page setup dialog over a printer, which keeps what the user set.
    virtual void SetUpPage(QPrinter &printer, QWidget *owner);
};

PrinterList &InstalledPrinterList();
void SetPrinterList(PrinterList *list);
