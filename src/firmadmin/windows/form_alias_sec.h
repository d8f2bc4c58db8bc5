// The alias selection dialog: the computer's database aliases, sorted, and
// the one the user picks.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace navirko {

class TFormAliasSec : public QDialog
{
    Q_OBJECT

public:
    explicit TFormAliasSec(QWidget *parent = nullptr);

    // Fills the list box with names, kept in alphabetical order.
    void OpenDataBaseList(const QStringList &names);
    // "Seç": keeps the selected name and closes with OK; ignored when
    // nothing is selected.
    void BitBtn1Click();

    QString Secilen;

private:
    QListWidget *ListBox1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};

// Shows the dialog with the computer's aliases (OdbcDataSourceNames) and
// returns the chosen one, or the empty text. A list that cannot be read is
// shown as an error and the dialog does not appear.
QString SelectAlias(QWidget *parent = nullptr);

} // namespace navirko
