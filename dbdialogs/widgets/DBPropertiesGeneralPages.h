// The General page (what the database is, its description and start-up
// template, Convert and Compact) and the Advanced page (the reference-values
// file analyses compare against) of the database properties dialog.
#pragma once

#include "dbdialogs/widgets/DBPropertiesPage.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PathBox;
class cxObjectsComboDropDownListBox;

class DBPropertiesGeneralPage : public QWidget, public DBPropertiesPage {
    Q_OBJECT

public:
    explicit DBPropertiesGeneralPage(QWidget *parent = nullptr);

    PropertiesTab Tab() const override { return PropertiesTab::General; }
    QWidget *Frame() override { return this; }
    void SetHost(DBPropertiesHost *host) override { host_ = host; }
    void Bind(DBCC &control) override;
    void LoadSettingsFrom(DBClass &source, bool fromTemplate) override;
    void FillValidation(PropertiesValidationInput &input) const override;
    void FillProperties(PropertiesFields &fields) const override;
    void Saved(DBCC &control) override;
    void LockReadOnly() override;

    // Size, Version and the enabling of Convert, again after a compaction.
    void ShowFileInfo();
    // The Menuvo variant: no Database ID, no start-up template, a locked description.
    void SetMenuvo(bool menuvo);
    void ShowType(bool shown);

private:
    void Compact();
    void Convert();

    DBPropertiesHost *host_ = nullptr;
    DBCC *control_ = nullptr;
    QLabel *typeCaption_ = nullptr;
    QComboBox *type_ = nullptr;
    QLineEdit *version_ = nullptr;
    QLabel *idLabel_ = nullptr;
    QLineEdit *id_ = nullptr;
    QLineEdit *description_ = nullptr;
    QLabel *fileNameLabel_ = nullptr;
    QLineEdit *fileName_ = nullptr;
    QLineEdit *size_ = nullptr;
    QLabel *locationLabel_ = nullptr;
    PathBox *location_ = nullptr;
    QLineEdit *modified_ = nullptr;
    QPushButton *convert_ = nullptr;
    QPushButton *compact_ = nullptr;
    QLabel *startupLabel_ = nullptr;
    cxObjectsComboDropDownListBox *startUp_ = nullptr;
    QLabel *explanation_ = nullptr;
};

class DBPropertiesAdvancedPage : public QWidget, public DBPropertiesPage {
    Q_OBJECT

public:
    explicit DBPropertiesAdvancedPage(QWidget *parent = nullptr);

    PropertiesTab Tab() const override { return PropertiesTab::Advanced; }
    QWidget *Frame() override { return this; }
    void SetHost(DBPropertiesHost *host) override { host_ = host; }
    void Bind(DBCC &control) override;
    void LoadSettingsFrom(DBClass &source, bool fromTemplate) override;
    void FillValidation(PropertiesValidationInput &input) const override;
    void FillProperties(PropertiesFields &fields) const override;
    void LockReadOnly() override;

private:
    DBPropertiesHost *host_ = nullptr;
    cxObjectsComboDropDownListBox *source_ = nullptr;
    // What the database holds, saved back unchanged when the page is not shown.
    QString loaded_;
};
