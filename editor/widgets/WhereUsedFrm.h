// The Where Used window: a small tool window that holds one where-used tree
// over its whole client area, so that a host can show the uses of one document
// in a window of its own. It hands the tree's open requests to its host and
// keeps its placement in the user's settings.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class DBCC;
class DocWhereUsedCtl;

class WhereUsedFrm : public QWidget {
    Q_OBJECT

public:
    // Loads the window: its caption and fonts, then its stored placement.
    explicit WhereUsedFrm(QWidget *parent = nullptr);
    ~WhereUsedFrm() override;

    // The database control the tree searches (null: none).
    void SetDB(DBCC *control);
    // Points the tree at the document and names it in the caption; before a
    // database control is given the caption stays "Where Used".
    void SetSearchDocID(int32_t docid);
    Q_INVOKABLE void DisableUI();

    DocWhereUsedCtl *WhereUsedTree() const { return tree_; }

signals:
    // The window has unloaded; its placement is already saved.
    void Closed();
    // The user asked to open that document from the tree.
    void OpenDocument(int32_t &docid);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void layoutTree();
    void run(const QString &procedure, const std::function<void()> &body);

    DocWhereUsedCtl *tree_ = nullptr;
};
