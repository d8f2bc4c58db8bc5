#pragma once
// Settings window: forgets ticked modules on this machine, on the main
// computer or in both.
#include <QDialog>

class QComboBox;
class QListWidget;

namespace navirko::updater {

struct UpdaterServices;

class TfAyarlar : public QDialog {
    Q_OBJECT
public:
    explicit TfAyarlar(UpdaterServices &services, QWidget *parent = nullptr);

    void BitBtn1Click();
    void BitBtn2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void bbtnKapatClick();

private:
    void tickAll(bool ticked);

    UpdaterServices &m_services;
    QListWidget *m_modules;
    QComboBox *m_where;
};

} // namespace navirko::updater
