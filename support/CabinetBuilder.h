// The cabinet builder: packs chosen data sources and program databases into one
// ".CXC" cabinet that the installer unpacks on another machine. The files are
// copied into a fresh tree in the per-user temporary folder ("Data\<name>.CXS",
// "Databases\<base name>.CXB"), packed in-process, read back, and only then put
// in place. It needs no window: the setup wizard hosts it and shows its build
// page; the publisher and the database session build without one.
#pragma once

#include "session/CabinetSetup.h"
#include "support/CabinetWriter.h"

#include <QString>
#include <QVector>
#include <cstdint>

class QWidget;

// One entry of the data-source list: a data source's name (its file's base
// name) and the folder its ".CXS" file is taken from.
struct CabinetComponent {
    QString name;
    QString folder;
    bool selected = true;
    // 0 for a data source; 1 would mark a recipe folder, which the builder refuses.
    int itemData = 0;
};

// One entry of the database list: the database file's full path.
struct CabinetDatabase {
    QString path;
    bool selected = true;
};

// The build page as each step of a build leaves it: its status line, its bar,
// and the states of the wizard's four buttons.
struct CabinetBuildPage {
    static constexpr int32_t ProgressMax = 20;
    QString status;
    bool progressShown = false;
    int32_t progress = 0;
    bool nextEnabled = true;
    bool previousEnabled = true;
    bool finishEnabled = true;
    bool cancelEnabled = true;
    // Empty while the Next button keeps the caption it has.
    QString nextCaption;
};

// Who shows a build: the setup wizard. A build without a host shows nothing
// but its failures.
class CabinetBuildHost {
public:
    virtual ~CabinetBuildHost() = default;
    // The build page comes into view when the build begins.
    virtual void ShowBuildPage() = 0;
    // Called after every step, with the page as it now stands; the host draws it.
    virtual void BuildPageChanged(const CabinetBuildPage &page) = 0;
    // Only a build the user watches ends with the success message.
    virtual bool IsBuildShown() const = 0;
    // The window that shows the hourglass.
    virtual QWidget *BusyWindow() = 0;
};

class CabinetBuilder : public CabinetSetup {
public:
    // Adds the database file to the database list, selected. The list must then
    // hold exactly that one entry: it is used on a fresh builder.
    void AddDatabaseFile(const QString &path) override;
    QString cabfilepath() const override { return cabinetPath_; }
    void setcabfilepath(const QString &path) override { cabinetPath_ = path; }
    // Builds the selected entries of both lists into the cabinet at cabfilepath
    // (see TargetPath). A cabinet that cannot be written, read back or put in
    // place is reported with its reason and leaves any existing file as it was;
    // a chosen file that cannot be copied raises its CxError. Whatever the way
    // out, nothing of the build stays in the temporary folder.
    void BuildCabinet() override;
    // The one data source of that name from the common data folder, into the
    // cabinet at the path.
    void BuildComponentCabinet(const QString &componentName, const QString &path) override;

    void SetComponents(const QVector<CabinetComponent> &components) { components_ = components; }
    const QVector<CabinetComponent> &Components() const { return components_; }
    void SetDatabases(const QVector<CabinetDatabase> &databases) { databases_ = databases; }
    const QVector<CabinetDatabase> &Databases() const { return databases_; }

    // Null builds without a window.
    void SetHost(CabinetBuildHost *host) { host_ = host; }
    const CabinetBuildPage &Page() const { return page_; }

    // The file a build writes for the cabinet path: the path itself when its
    // extension is CXC in any letter case, else the path with ".CXC" added.
    static QString TargetPath(const QString &cabinetPath);
    // The name a component's file has in the cabinet and the tree.
    static QString ComponentEntryName(const QString &componentName);
    // The name a database file has there: its base name with the extension CXB.
    static QString DatabaseEntryName(const QString &databasePath);

private:
    void changed();
    void advance();
    void copyIntoTree(const QString &source, const QString &treeFolder, const QString &name);
    bool packInPlace(const std::vector<CabinetWriter::Entry> &entries, const QString &target, bool withData,
                     bool withDatabases);

    QVector<CabinetComponent> components_;
    QVector<CabinetDatabase> databases_;
    QString cabinetPath_;
    CabinetBuildHost *host_ = nullptr;
    CabinetBuildPage page_;
};
