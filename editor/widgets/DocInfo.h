// The document information pane on the editor's General page: when the open
// document was created, and when and by whom it was last modified. Bound to the
// document control by its DataSource; it only reads the document.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>

class DocumentControl;
class QLabel;
class QLineEdit;

class DocInfo : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    explicit DocInfo(QWidget *parent = nullptr);

    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &value) { dataSource_ = value; }
    // The pane holds nothing to store: never dirty.
    bool Dirty() const { return false; }
    void setDirty(bool) {}
    bool Dirty2() const { return false; }

    // Loads the dates from the document control's document; storing (save)
    // does nothing and force plays no part.
    Q_INVOKABLE void Update(DocumentControl *doc, bool save = false, bool force = false);

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    void load(DocumentControl *doc);

    QLabel *createdLabel_;
    QLabel *modifiedLabel_;
    QLineEdit *dateCreated_;
    QLineEdit *dateLastModified_;
    QString dataSource_;
};
