#pragma once
// Details window: the change notes of the newer modules as a tree, which can
// be saved as a text file.
#include <QDialog>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace navirko {
class Prompter;
}

namespace navirko::updater {

class TfAciklama : public QDialog {
    Q_OBJECT
public:
    explicit TfAciklama(Prompter &prompter, QWidget *parent = nullptr);

    // A module node at the top level and a note below it.
    QTreeWidgetItem *addModule(const QString &text);
    void addNote(QTreeWidgetItem *module, const QString &text);

    // The tree as text: one node per line, a tab per level below the top.
    QStringList treeLines() const;

    void bbtnKapatClick();
    void bbtnSaklaClick();

    // Asks for the file name to save under; empty when the user cancels.
    // Tests replace it.
    std::function<QString()> chooseSaveFileName;

private:
    Prompter &m_prompter;
    QTreeWidget *m_tree;
};

} // namespace navirko::updater
