// TFFirmaDB: layout of the installer window and the wiring of its buttons.
#include "installer/windows/firma_db_window.h"

#include "foundation/edition.h"
#include "ui/busy_cursor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace navirko {

namespace {

QFont pixelFont(int pixels, bool bold)
{
    QFont font{QStringLiteral("Tahoma")};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                 Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLineEdit *addEdit(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    return edit;
}

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

} // namespace

TFFirmaDB::TFFirmaDB(QWidget *parent)
    : QWidget(parent)
    , m_prompter(this, [this](const QString &line) { Memo1->appendPlainText(line); })
    , m_service(m_prompter)
{
    setObjectName(QStringLiteral("FFirmaDB"));
    setWindowTitle(QStringLiteral("NAVIRKO Veritabanı Kurulumu"));
    setFixedSize(525, 296);
    setFont(pixelFont(11, false));

    RxLabel1 = addLabel(this, "RxLabel1", QString(), QRect(0, 6, 525, 28), Qt::AlignHCenter);
    RxLabel1->setFont(pixelFont(19, true));
    QPalette titlePalette = RxLabel1->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    RxLabel1->setPalette(titlePalette);

    addLabel(this, "Label1", QStringLiteral("Server Adı "), QRect(14, 44, 160, 16));
    addLabel(this, "Label2", QStringLiteral("Kullanıc Adı"), QRect(184, 44, 128, 16));
    addLabel(this, "Label3", QStringLiteral("Şifre"), QRect(320, 44, 104, 16));
    editServer = addEdit(this, "editServer", QRect(14, 61, 162, 22));
    editUser = addEdit(this, "editUser", QRect(184, 61, 128, 22));
    editPass = addEdit(this, "editPass", QRect(320, 61, 104, 22));
    editPass->setEchoMode(QLineEdit::Password);
    btnConnect = addButton(this, "btnConnect", QStringLiteral("Bağlan"), QRect(432, 59, 79, 26));

    addLabel(this, "Label4", QStringLiteral("Sonuç Raporu"), QRect(14, 94, 160, 16));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(14, 111, 497, 102);
    Memo1->setReadOnly(true);

    Btn43 = addButton(this, "Btn43", QStringLiteral("Firmalar V.T. Kur"), QRect(14, 226, 150, 32));
    BitBtn1 = addButton(this, "BitBtn1", QStringLiteral("Bağlantı Param. Kaydet"), QRect(172, 226, 170, 32));
    BitBtn2 = addButton(this, "BitBtn2", QStringLiteral("&Kapat"), QRect(424, 226, 87, 32));
    addLabel(this, "Label5", QStringLiteral("06.02.2013"), QRect(411, 272, 100, 16), Qt::AlignRight);

    connect(btnConnect, &QPushButton::clicked, this, &TFFirmaDB::btnConnectClick);
    connect(Btn43, &QPushButton::clicked, this, &TFFirmaDB::Btn43Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFFirmaDB::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFFirmaDB::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TFFirmaDB::FormShow()
{
    RxLabel1->setText(QStringLiteral("NAVIRKO ") + ActiveEdition().Brand + QStringLiteral(" VERİTABANI KURULUMU"));
    runAction([this] {
        if (const auto fields = m_service.readSettings()) {
            editServer->setText(fields->server);
            editUser->setText(fields->user);
            editPass->setText(fields->password);
        }
    });
}

void TFFirmaDB::btnConnectClick()
{
    runAction([this] { m_service.connectServer(typedFields()); });
}

void TFFirmaDB::Btn43Click()
{
    runAction([this] { m_service.createAndReconnect(typedFields()); });
}

void TFFirmaDB::BitBtn1Click()
{
    runAction([this] { m_service.saveSettings(editUser->text(), editPass->text()); });
}

FirmaDBService::ConnectionFields TFFirmaDB::typedFields() const
{
    return {editServer->text(), editUser->text(), editPass->text()};
}

void TFFirmaDB::runAction(const std::function<void()> &action)
{
    try {
        BusyCursor busy;
        action();
    } catch (const std::exception &e) {
        m_prompter.error(QString::fromStdString(e.what()));
    }
}

} // namespace navirko
