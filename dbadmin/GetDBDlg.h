// The "New Database" dialog: the user picks the template a new program database
// is copied from. Its four entries serve the start window (create or open a
// file), the loader (create a missing database), the main window and the
// properties dialog (choose a template) and its own "Other..." button; the file
// dialogs go through a chooser that tests replace, and so does the cabinet installer.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class BottomPane;
class cxObjectsListBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class GetDBDlg : public QDialog {
    Q_OBJECT

public:
    // The template shipped with the program.
    static constexpr char StandardTemplateName[] = "Australia - Standard.CXT";

    explicit GetDBDlg(QWidget *owner = nullptr);
    ~GetDBDlg() override;

    // isNew: the template choice, then "Save New Database As" until a name that
    // no file has; the template is copied there (".CXB" added to a name without
    // an extension). Otherwise "Open Database"; a chosen cabinet (".cxc") is
    // installed and its database returned. "" when cancelled or failed; on
    // success the chosen file's folder becomes General\LastDBFolder.
    static QString GetDB(bool isNew, QWidget *owner = nullptr);
    // The template choice, then the copy to the path (".CXB" added to a name
    // without an extension); an existing file is refused. The path, or "".
    static QString CreateDB(const QString &fileName, QWidget *owner = nullptr);
    // The chosen template file's full path, or "": a lone template is taken
    // without asking; otherwise the dialog with that caption and instruction.
    static QString GetDBTemplate(const QString &captionstr, const QString &msg, QWidget *owner = nullptr);
    // "Other...": a template file from anywhere; a chosen one ends the dialog
    // as accepted, a cancel keeps it open.
    void GetOtherDBTemplate();
    Q_INVOKABLE void DisableUI();

    bool Cancelled() const { return cancelled_; }
    QString OtherTemplatePath() const { return otherTemplatePath_; }

    QLabel *LBCaption() const { return caption_; }
    cxObjectsListBox *DBTemplates() const { return templates_; }
    QPlainTextEdit *DBDescription() const { return description_; }
    QPushButton *FindTemplateCmd() const { return other_; }
    QPushButton *OKCmd() const { return ok_; }
    QPushButton *CancelCmd() const { return cancel_; }

    // One file dialog as the form asks for it.
    struct FileRequest {
        QString title;
        bool save = false;
        QString folder;
        QString filter; // in the program's "Description|pattern|..." form
        QString defaultExtension;
    };
    // Gives the chosen path, "" for a cancel.
    using FileChooser = std::function<QString(const FileRequest &request, QWidget *owner)>;
    // Installs a chooser (empty restores the real dialogs) and returns the previous one.
    static FileChooser SetFileChooser(FileChooser chooser);
    // Asks the installed chooser.
    static QString ChooseFile(const FileRequest &request, QWidget *owner);
    // Installs a cabinet and gives the installed database's path, "" when none.
    using CabinetInstaller = std::function<QString(const QString &cabinetPath)>;
    static CabinetInstaller SetCabinetInstaller(CabinetInstaller installer);

public slots:
    void reject() override;

private:
    bool passTemplateGate();
    QString templateInUse() const;
    QString selectedTemplatePath() const;
    void showTemplateDescription();
    void templateClicked();
    void okClicked();
    QString createNew();
    QString openExisting();
    bool copyTemplate(const QString &templatePath, const QString &path, bool nameThePath);
    QString chooseFile(FileRequest request);

    bool cancelled_ = false;
    QString otherTemplatePath_;
    QLabel *caption_;
    cxObjectsListBox *templates_;
    QPlainTextEdit *description_;
    BottomPane *band_;
    QPushButton *other_;
    QPushButton *ok_;
    QPushButton *cancel_;
};
