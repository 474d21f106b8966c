// The document status box on the editor's General page: a document's approval
// status with a "Change To" button offering the four statuses, and who set it.
// Bound to the document control by its DataSource, but its Update binds no
// document and documents keep no status, so in the program it stays empty.
#pragma once

#include "ui/controls/UserControl.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class AppEvents;
class DocumentClass;
class DocumentControl;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class DocStatus : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    explicit DocStatus(QWidget *parent = nullptr);

    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &value) { dataSource_ = value; }
    // The pane holds nothing to store: never dirty.
    bool Dirty() const { return false; }
    void setDirty(bool) {}
    bool Dirty2() const { return false; }

    // The binding call: loading binds no document and storing has nothing to store.
    Q_INVOKABLE void Update(DocumentControl *doc, bool save = false, bool force = false);

    // Binds a document as an approval workflow would on load (null unbinds);
    // the program never binds one, so only tests reach the refresh with a document.
    void SetBoundDocumentForTests(std::shared_ptr<DocumentClass> document);

    QLineEdit *StatusBox() const { return statusBox_; }
    QPushButton *ChangeStatusCmd() const { return changeStatusCmd_; }
    QLineEdit *ChangedByBox() const { return changedByBox_; }
    QMenu *ChangeMenu() const { return changeMenu_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;

private:
    void clear();
    void subscribe();
    void refresh();
    void mAppEvents_DocumentChanged(int32_t documentId);
    void ChangeStatusCmd_Click();
    void StatusCmd_Click(const QVariant &index);

    QLabel *label2_;
    QLineEdit *statusBox_;
    QPushButton *changeStatusCmd_;
    QLineEdit *changedByBox_;
    QMenu *changeMenu_;
    QString dataSource_;
    std::shared_ptr<DocumentClass> document_;
    QPointer<AppEvents> mAppEvents;
};
