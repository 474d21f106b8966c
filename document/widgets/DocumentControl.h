// The document host control: a small control on a form that holds the one open
// document, binds the panes beside it (controls of the same parent whose
// DataSource names it) and is the one way its host opens, saves, saves as and
// autosaves. The document's requests reach the host as this control's signals.
#pragma once

#include "common/Variant.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class Composition;
class DatabaseControl;
class DBCC;
class DocumentClass;
class QLabel;

class DocumentControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)
    Q_PROPERTY(bool IsLiquid READ IsLiquid)
    Q_PROPERTY(bool IsShowServesPerPackInNIP READ IsShowServesPerPackInNIP WRITE setIsShowServesPerPackInNIP)
    Q_PROPERTY(bool IsShowServeSizeInNIP READ IsShowServeSizeInNIP WRITE setIsShowServeSizeInNIP)
    Q_PROPERTY(bool IsShowPerServeInNIP READ IsShowPerServeInNIP WRITE setIsShowPerServeInNIP)
    Q_PROPERTY(bool IsShowDIInNIP READ IsShowDIInNIP WRITE setIsShowDIInNIP)
    Q_PROPERTY(bool IsShowPer100gInNIP READ IsShowPer100gInNIP WRITE setIsShowPer100gInNIP)
    Q_PROPERTY(bool IsShowPer100mlInNIP READ IsShowPer100mlInNIP WRITE setIsShowPer100mlInNIP)
    Q_PROPERTY(bool IsAutoUseDocNameInCI READ IsAutoUseDocNameInCI WRITE setIsAutoUseDocNameInCI)

public:
    explicit DocumentControl(QWidget *parent = nullptr);
    ~DocumentControl() override;

    // ---- Opening and saving
    // Replaces the hosted document by a new one on the same database and opens
    // it; on success the panes load from it and the control is clean. A failed
    // open leaves the panes and the dirty flag alone.
    // interview opens the document for a recall interview: its grid asks the
    // interview's questions.
    bool OpenDoc(int32_t docid, bool isnew, bool &success, bool interview = false);
    bool OpenDoc(int32_t docid, bool isnew = false);
    // The panes store into the document (Force makes them commit an edit in
    // progress first), then the document is written; dirty follows the result.
    bool Save(bool &success, bool Force = true, bool IsUpdateDocHistory = true);
    bool SaveAs(const QString &DocName, int32_t FolderID, bool &success);
    // The panes store, then the autosave file is written; dirty is left alone.
    Q_INVOKABLE void AutoSave();

    // The own flag, or else whether any bound pane reports changes. A pane
    // without the member is an error for the caller.
    bool Dirty() const;
    void setDirty(bool newdirty) { dirty_ = newdirty; }
    bool Dirty2() const;

    std::shared_ptr<DocumentClass> Doc() const { return doc_; }

    // The name of the database control on the same parent; setting it binds
    // the document to that control (to none when no control has the name).
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &value);
    // The database control announces an open database.
    Q_INVOKABLE void Update(DBCC *control);
    Q_INVOKABLE void DisableUI();

    // ---- The hosted document, for the panes and the editor
    // Panes of lower layers reach the keyed property by name.
    Q_INVOKABLE Variant DataProperty(const QString &key) const;
    Q_INVOKABLE void setDataProperty(const QString &key, const Variant &value);
    bool IsFile() const;
    bool isnew() const;
    void setisnew(bool value);
    bool IsReadOnly() const;
    QString FilePath() const;
    QString DocName() const;
    void setDocName(const QString &value);
    int32_t docid() const;
    DatabaseControl *DB() const;
    void SetDB(DatabaseControl *control);
    bool istemplate() const;
    int32_t FolderID() const;
    void setFolderID(int32_t value);
    bool IsInterviewMode() const;

    // ---- Nutrition-panel switches kept in the document; setting one makes the control dirty
    bool IsLiquid() const;
    bool IsShowServesPerPackInNIP() const;
    void setIsShowServesPerPackInNIP(bool value);
    bool IsShowServeSizeInNIP() const;
    void setIsShowServeSizeInNIP(bool value);
    bool IsShowPerServeInNIP() const;
    void setIsShowPerServeInNIP(bool value);
    bool IsShowDIInNIP() const;
    void setIsShowDIInNIP(bool value);
    bool IsShowPer100gInNIP() const;
    void setIsShowPer100gInNIP(bool value);
    bool IsShowPer100mlInNIP() const;
    void setIsShowPer100mlInNIP(bool value);
    bool IsAutoUseDocNameInCI() const;
    void setIsAutoUseDocNameInCI(bool value);

    // ---- Kept for old callers; they do nothing
    QString DatabasePath() const { return QString(); }
    void setDatabasePath(const QString &) {}
    QString foodid(const QString &, const QString &) const { return QString(); }
    // Loads the panes from the document as it is and clears the own flag.
    void xxOpenFile(const QString &path, bool isnew);

signals:
    void RequestAnalysis(DocumentClass &Doc, std::shared_ptr<Composition> &Analysis);
    void RequestFindQty(int32_t NutId, float NutVal, int32_t IngredRowNum, bool &success, bool &IsProcessed);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Makes the document the hosted one and listens to it alone.
    void host(std::shared_ptr<DocumentClass> doc);
    void bindToNamedDatabaseControl();
    bool isBoundPane(QObject *control) const;
    QList<QPointer<QObject>> boundPanes() const;
    void loadPanes();
    void storePanes(bool force);
    bool anyPane(const char *member) const;

    std::shared_ptr<DocumentClass> doc_;
    QString dataSource_;
    bool dirty_ = false;
    QLabel *label_ = nullptr;
};
