// TFormParaMuh: layout of the code length window and its handlers.
#include "firmadmin/windows/form_para_muh.h"

#include "foundation/prompter.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace navirko {

namespace {

const char *const SeviyeValues[] = {"M", "T", "D"};

} // namespace

TFormParaMuh::TFormParaMuh(dataaccess::Connection &company, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_company(company), m_prompter(prompter)
{
    setObjectName(QStringLiteral("FormParaMuh"));
    setWindowTitle(QStringLiteral("Muhasebe Parametreleri"));
    setFixedSize(392, 214);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // Navy text while enabled; disabled controls keep the style's grey.
    QPalette navy = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        navy.setColor(group, QPalette::WindowText, QColor(0x00, 0x00, 0x80));
        navy.setColor(group, QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    }
    setPalette(navy);

    auto *PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(6, 6, 380, 202);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(page, QStringLiteral("  Hesap Seviyesi  "));

    const struct {
        const char *label, *edit, *button, *caption;
        QLineEdit **field;
        QPushButton **change;
        AccountLevel level;
    } rows[] = {
        {"Label1", "DBEditMUAVIN_HANE", "BitBtn1", "Muavin Hane", &DBEditMUAVIN_HANE, &BitBtn1, AccountLevel::Muavin},
        {"Label2", "DBEditTALI_HANE", "BitBtn2", "Tali Hane", &DBEditTALI_HANE, &BitBtn2, AccountLevel::Tali},
        {"Label3", "DBEditDETAY_HANE", "BitBtn3", "Detay Hane", &DBEditDETAY_HANE, &BitBtn3, AccountLevel::Detay},
    };
    int y = 14;
    for (const auto &row : rows) {
        auto *label = new QLabel(QString::fromUtf8(row.caption), page);
        label->setObjectName(QLatin1String(row.label));
        label->setGeometry(10, y + 3, 112, 20);
        *row.field = new QLineEdit(page);
        (*row.field)->setObjectName(QLatin1String(row.edit));
        (*row.field)->setGeometry(124, y, 40, 26);
        (*row.field)->setReadOnly(true);
        *row.change = new QPushButton(QStringLiteral("Değiştir"), page);
        (*row.change)->setObjectName(QLatin1String(row.button));
        (*row.change)->setGeometry(172, y, 84, 26);
        (*row.change)->setAutoDefault(false);
        const AccountLevel level = row.level;
        connect(*row.change, &QPushButton::clicked, this, [this, level] { BitBtn1Click(level); });
        y += 34;
    }

    auto *seviye = new QGroupBox(QStringLiteral("  Seviye  "), page);
    seviye->setObjectName(QStringLiteral("DBRadioSEVIYE"));
    seviye->setGeometry(266, 6, 104, 104);
    auto *seviyeLayout = new QVBoxLayout(seviye);
    DBRadioSEVIYE = new QButtonGroup(seviye);
    int id = 0;
    for (const char *caption : {"Muavin", "Tali", "Detay"}) {
        auto *radio = new QRadioButton(QLatin1String(caption), seviye);
        radio->setObjectName(QStringLiteral("DBRadioSEVIYE_%1").arg(id));
        radio->setAttribute(Qt::WA_TransparentForMouseEvents);
        radio->setFocusPolicy(Qt::NoFocus);
        seviyeLayout->addWidget(radio);
        DBRadioSEVIYE->addButton(radio, id++);
    }

    lblHane = new QLabel(QStringLiteral("Yeni Hane"), page);
    lblHane->setObjectName(QStringLiteral("lblHane"));
    lblHane->setGeometry(10, 127, 138, 20);
    EditHane = new QSpinBox(page);
    EditHane->setObjectName(QStringLiteral("EditHane"));
    EditHane->setGeometry(150, 124, 46, 26);
    EditHane->setRange(1, 10);
    EditHane->setValue(1);
    EditHane->installEventFilter(this);
    btnUygula = new QPushButton(QStringLiteral("Uygula"), page);
    btnUygula->setObjectName(QStringLiteral("btnUygula"));
    btnUygula->setGeometry(200, 124, 60, 26);
    btnUygula->setAutoDefault(false);
    connect(btnUygula, &QPushButton::clicked, this, &TFormParaMuh::btnUygulaClick);
    setEntryEnabled(false);
}

void TFormParaMuh::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    openTable1();
}

// The spin box takes no typing, only its arrows.
bool TFormParaMuh::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == EditHane && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TFormParaMuh::openTable1()
{
    try {
        Table1 = ReadLevelSettings(m_company);
    } catch (const std::exception &e) {
        m_prompter.error(QString::fromStdString(e.what()));
        Table1 = {};
    }
    Table1AfterOpen();
}

void TFormParaMuh::Table1AfterOpen()
{
    DBEditMUAVIN_HANE->setText(QString::number(Table1.MUAVIN_HANE));
    DBEditTALI_HANE->setText(QString::number(Table1.TALI_HANE));
    DBEditDETAY_HANE->setText(QString::number(Table1.DETAY_HANE));
    const QString &seviye = Table1.SEVIYE;
    for (int i = 0; i < 3; ++i)
        DBRadioSEVIYE->button(i)->setChecked(seviye == QLatin1String(SeviyeValues[i]));
    const bool d = seviye == QLatin1String("D");
    const bool t = d || seviye == QLatin1String("T");
    const bool m = t || seviye == QLatin1String("M");
    BitBtn1->setEnabled(m);
    BitBtn2->setEnabled(t);
    BitBtn3->setEnabled(d);
}

void TFormParaMuh::BitBtn1Click(AccountLevel level)
{
    EditHane->setMinimum(1);
    static const char *const captions[] = {"Yeni Muavin Hane", "Yeni Tali Hane", "Yeni Detay Hane"};
    lblHane->setText(QLatin1String(captions[int(level) - 1]));
    lblHane->setProperty("tag", int(level));
    EditHane->setValue(Table1.digits(level) + 1);
    setEntryEnabled(true);
    EditHane->setMinimum(EditHane->value());
}

void TFormParaMuh::btnUygulaClick()
{
    const auto level = AccountLevel(lblHane->property("tag").toInt());
    LevelChangeResult result = LevelChangeResult::Failed;
    try {
        result = ChangeAccountLevel(m_company, level, EditHane->value(), m_prompter);
    } catch (const std::exception &e) {
        m_prompter.error(QString::fromStdString(e.what()));
    }
    if (result == LevelChangeResult::NotConfirmed)
        return;
    // After a change the level is chosen again before the next one.
    if (result == LevelChangeResult::Applied)
        setEntryEnabled(false);
    openTable1();
}

void TFormParaMuh::setEntryEnabled(bool enabled)
{
    btnUygula->setEnabled(enabled);
    lblHane->setEnabled(enabled);
    EditHane->setEnabled(enabled);
}

void ShowAccountLevelWindow(dataaccess::Connection &company, Prompter &prompter, QWidget *parent)
{
    TFormParaMuh FormParaMuh(company, prompter, parent);
    FormParaMuh.exec();
}

} // namespace navirko
