// Log window and WriteLog: one instance, created on first use, kept until
// the application ends.
#include "updater/windows/log_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace navirko::updater {
namespace {

const char *const kClearAll = "__clear_all";

QPointer<TFormLog> &Instance()
{
    static QPointer<TFormLog> instance;
    return instance;
}

} // namespace

TFormLog::TFormLog(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormLog"));
    setWindowTitle(QStringLiteral("FormLog"));
    resize(520, 300);

    auto *memoPanel = new QFrame(this);
    auto *memoLayout = new QVBoxLayout(memoPanel);
    memoLayout->setContentsMargins(2, 2, 2, 2);
    m_memo = new QPlainTextEdit(memoPanel);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoLayout->addWidget(m_memo);

    auto *buttonPanel = new QHBoxLayout;
    auto *close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("Button1"));
    buttonPanel->addStretch();
    buttonPanel->addWidget(close);
    connect(close, &QPushButton::clicked, this, &TFormLog::Button1Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memoPanel, 1);
    layout->addLayout(buttonPanel);
}

void TFormLog::appendLine(const QString &text)
{
    m_memo->appendPlainText(text);
}

void TFormLog::clearLines()
{
    m_memo->clear();
}

QStringList TFormLog::lines() const
{
    const QString text = m_memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TFormLog::Button1Click()
{
    hide();
}

void WriteLog(const QString &text)
{
    QPointer<TFormLog> &log = Instance();
    if (!log)
        log = new TFormLog; // lives until the program ends
    if (text == QLatin1String(kClearAll)) {
        log->clearLines();
        log->hide();
        return;
    }
    log->show();
    log->appendLine(text);
}

TFormLog *FormLog()
{
    return Instance().data();
}

} // namespace navirko::updater
