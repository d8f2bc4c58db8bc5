// TFBrekoDataGun: showing, activation, closing and the run buttons.
#include "firmadmin/windows/breko_data_gun.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/file_date_text.h"
#include "schemaupdate/debug_log.h"
#include "ui/busy_cursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace navirko {

void TFBrekoDataGun::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TFBrekoDataGun::FormShow()
{
    debugLog(QStringLiteral("FormShow"));
    RxLabel1->setText(ActiveEdition().Brand + QStringLiteral(" VERİTABANI GÜNCELLEME ") + ActiveEdition().Version);
    const bool connected = m_run.connectRegistry();
    if (m_engine.ServerName.isEmpty())
        return; // the program has been ended
    if (connected)
        fillFirmaSec();
    if (CommandLineArguments().value(0) == QLatin1String("1")) {
        btn552->click();
        btn552Tag = 1;
    }
    StatusPanel3->setText(FileDateText(QCoreApplication::applicationFilePath()));
}

bool TFBrekoDataGun::event(QEvent *e)
{
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TFBrekoDataGun::FormActivate()
{
    if (btn552Tag != 1)
        return;
    m_prompter.information(QStringLiteral("Veritabanı Güncellemesi Tamamlandı"));
    close();
}

void TFBrekoDataGun::closeEvent(QCloseEvent *e)
{
    m_engine.DatabaseFirma.close();
    m_engine.Database1.close();
    QWidget::closeEvent(e);
}

void TFBrekoDataGun::fillFirmaSec()
{
    const QSignalBlocker blocker(FirmaSec);
    FirmaSec->clear();
    FirmaSec->addItems(m_engine.FirmalarTab.column(QStringLiteral("ALIASADI")));
    FirmaSec->setCurrentIndex(-1);
}

void TFBrekoDataGun::FirmaSecChanged(int index)
{
    if (index >= 0)
        m_engine.FirmalarTab.moveTo(index);
}

bool TFBrekoDataGun::eventFilter(QObject *watched, QEvent *e)
{
    // FirmaSecKeyDown: Delete or Backspace clears the choice, so that the
    // next run covers every company.
    if (watched == FirmaSec && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            FirmaSec->setCurrentIndex(-1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

bool TFBrekoDataGun::companyChosen()
{
    if (FirmaSec->currentText().isEmpty())
        return false;
    m_engine.FirmalarTab.moveTo(FirmaSec->currentIndex());
    return true;
}

void TFBrekoDataGun::readOptions()
{
    m_engine.Options.cbKayitGecmis = cbKayitGecmis->isChecked();
    m_engine.Options.cbLogTemizle = cbLogTemizle->isChecked();
    m_engine.Options.cbPDKSBarkodlu = cbPDKSBarkodlu->isChecked();
}

void TFBrekoDataGun::btn552Click(UpdateSteps steps)
{
    readOptions();
    Label2->setText(QStringLiteral("-"));
    const bool single = companyChosen();
    try {
        BusyCursor busy;
        m_run.runUpdate(steps, single);
        Label2->setText(QStringLiteral("BİTTİ"));
    } catch (const std::exception &e) {
        m_prompter.error(ErrorText(e));
    }
}

void TFBrekoDataGun::cxButton1Click()
{
    try {
        if (m_run.importModels(companyChosen()))
            Label2->setText(QStringLiteral("AKTARIM BİTTİ"));
    } catch (const std::exception &e) {
        m_prompter.error(ErrorText(e));
    }
}

} // namespace navirko
