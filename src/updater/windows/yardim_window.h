#pragma once
// Help window: explains the update sources of the main window.
#include <QDialog>

namespace navirko::updater {

// The 14 lines of the help text.
QStringList YardimMetni();

class TfYardim : public QDialog {
    Q_OBJECT
public:
    explicit TfYardim(QWidget *parent = nullptr);

    void bbtnKapatClick();
};

} // namespace navirko::updater
