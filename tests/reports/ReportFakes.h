// What the report tests bind in place of the system and the editor: a printer
// catalogue that lists the printers a test names (some unreadable or out of
// reach), shows no dialog and keeps every job it was sent; an editor that
// answers from fields a test sets; and a database control over a session.
#pragma once

#include "reports/PrinterCatalogue.h"
#include "reports/ReportEditor.h"
#include "session/DatabaseControls.h"

#include <QObject>
#include <QPicture>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPrinter;

namespace ReportTest {

class FakePrinterCatalogue : public PrinterCatalogue {
public:
    struct Printer {
        QString name;
        // Non-zero: reading the name raises this error number.
        int32_t nameError = 0;
        // Listed, but a printer for it can no longer be made.
        bool vanished = false;
    };
    // One job as it reached the printer.
    struct Job {
        QString printer;
        QString docName;
        QString outputFile;
        int copies = 1;
        bool collate = true;
        int pageCount = 0;
        std::vector<QPicture> pages;
    };
    // One dialog as it was shown: the printer's name.
    struct Dialog {
        QString kind; // "PageSetup" or "Printer"
        QString printer;
    };

    // Office Laser and PDF, Office Laser the default.
    FakePrinterCatalogue();
    explicit FakePrinterCatalogue(const QStringList &names);

    void Add(const QString &name);
    // A printer whose name cannot be read (the system's error number).
    void AddUnreadable(int32_t errorNumber);
    // Still listed, but out of reach from now on.
    void Vanish(const QString &name);
    // No longer listed.
    void Remove(const QString &name);

    int Count() const override;
    QString DeviceName(int index) const override;
    QString DefaultPrinterName() const override;
    std::unique_ptr<QPrinter> NewPrinter(const QString &name) const override;
    bool ShowPageSetupDialog(QPrinter &printer, QWidget *owner) override;
    bool ShowPrinterDialog(QPrinter &printer, QWidget *owner) override;
    bool PrintPages(QPrinter &printer, int pageCount, const PagePainter &paintPage) override;

    // The name of a printer this catalogue made; "" for any other.
    static QString NameOf(const QPrinter &printer);

    std::vector<Printer> printers;
    QString defaultName;
    // The dialogs' answers, and what a test lets the user do in them.
    bool pageSetupAnswer = true;
    bool printerDialogAnswer = true;
    std::function<void(QPrinter &)> onPageSetup;
    std::function<void(QPrinter &)> onPrinterDialog;
    // A job that fails (the printer refuses it).
    bool failJobs = false;

    std::vector<Dialog> dialogs;
    std::vector<Job> jobs;
};

// Installs the catalogue for the scope, then puts the system's back.
class CatalogueInstalled {
public:
    explicit CatalogueInstalled(std::shared_ptr<PrinterCatalogue> catalogue);
    ~CatalogueInstalled();
    CatalogueInstalled(const CatalogueInstalled &) = delete;
    CatalogueInstalled &operator=(const CatalogueInstalled &) = delete;
};

// A database control as seen from below, over a session a test opened.
class FakeDatabaseControl : public DatabaseControl {
public:
    explicit FakeDatabaseControl(::DBClass *session = nullptr) : session_(session) {}
    QString DatabasePath() const override;
    ::DBClass *DBClass() const override { return session_; }
    std::shared_ptr<::DBClass> SharedSession() const override { return {}; }
    QObject *ControlObject() override { return &object_; }
    void setSession(::DBClass *session) { session_ = session; }

private:
    ::DBClass *session_;
    QObject object_;
};

class FakeReportEditor : public ReportEditor {
    Q_OBJECT
public:
    FakeReportEditor();
    ~FakeReportEditor() override;

    // A document of its own, based on the template of that id (-1: none).
    void SetDocument(int32_t templateId);

    QString DocName() const override { return docName; }
    int32_t Style() const override { return style; }
    QString Description() const override { return description; }
    QString Method() const override { return method; }
    QString Notes() const override { return notes; }
    QString TabName(int32_t index) const override { return tabNames.value(index); }
    bool IsTabVisible(int32_t index) const override { return index >= 0 && index < tabVisible.size() && tabVisible[index]; }
    ::fi *FoodItems() override { return foodItems; }
    std::shared_ptr<::Nutrients> Nutrients() const override { return nutrients; }
    std::shared_ptr<Composition> Analysis() const override { return analysis; }
    DatabaseControl *DB() const override { return db; }
    DocumentControl *DocControl() const override { return nullptr; }
    std::shared_ptr<DocumentClass> DocC() const override { return document; }
    Variant Properties(const QString &key) const override;
    void CancelSelection() override { ++cancelSelectionCalls; }
    void Refresh2(bool IsDatabaseRefresh, bool IsImmediate) override;
    AnalysesClass *Analyses() override { return nullptr; }
    std::shared_ptr<::RDIS> RDIS() override { return rdis; }
    std::shared_ptr<::mingoals> mingoals() override { return minGoals; }
    std::shared_ptr<::maxgoals> maxgoals() override { return maxGoals; }
    bool IsShowDIInNIP() const override { return showDIInNIP; }

    QString docName;
    int32_t style = 1;
    QString description;
    QString method;
    QString notes;
    QStringList tabNames;
    QList<bool> tabVisible;
    ::fi *foodItems = nullptr;
    std::shared_ptr<::Nutrients> nutrients;
    std::shared_ptr<Composition> analysis;
    DatabaseControl *db = nullptr;
    std::shared_ptr<DocumentClass> document;
    std::map<QString, Variant> properties;
    std::shared_ptr<::RDIS> rdis;
    std::shared_ptr<::mingoals> minGoals;
    std::shared_ptr<::maxgoals> maxGoals;
    bool showDIInNIP = false;

    int cancelSelectionCalls = 0;
    // Each Refresh2 as its two flags.
    std::vector<std::pair<bool, bool>> refreshes;
};

} // namespace ReportTest
