// Message-box prompter: kinds to icons and captions, buttons to answers.
#include "ui/message_box_prompter.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

namespace navirko {
namespace {

QMessageBox::Icon IconOf(Prompter::Kind kind)
{
    switch (kind) {
    case Prompter::Kind::Information:
        return QMessageBox::Information;
    case Prompter::Kind::Warning:
        return QMessageBox::Warning;
    case Prompter::Kind::Error:
        return QMessageBox::Critical;
    case Prompter::Kind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString CaptionOf(Prompter::Kind kind)
{
    switch (kind) {
    case Prompter::Kind::Information:
        return QStringLiteral("Bilgi");
    case Prompter::Kind::Warning:
        return QStringLiteral("Uyarı");
    case Prompter::Kind::Error:
        return QStringLiteral("Hata");
    case Prompter::Kind::Confirmation:
        return QStringLiteral("Onay");
    }
    return QString();
}

} // namespace

MessageBoxPrompter::MessageBoxPrompter(QWidget *parent, ReportSink report, ProgressSink progress)
    : m_parent(parent), m_report(std::move(report)), m_progress(std::move(progress))
{
}

Prompter::Answer MessageBoxPrompter::message(Kind kind, const QString &text, Buttons buttons, const QString &caption)
{
    QMessageBox box(IconOf(kind), caption.isEmpty() ? CaptionOf(kind) : caption, text, QMessageBox::NoButton, m_parent);
    auto add = [&box](QMessageBox::StandardButton button, const QString &label) {
        box.addButton(button)->setText(label);
    };
    // The answer of Escape, the close box or any other way out without a button.
    Answer escape = Answer::Ok;
    if (buttons == Buttons::Ok) {
        add(QMessageBox::Ok, QStringLiteral("Tamam"));
        box.setEscapeButton(QMessageBox::Ok);
    } else {
        add(QMessageBox::Yes, QStringLiteral("&Evet"));
        add(QMessageBox::No, QStringLiteral("&Hayır"));
        box.setDefaultButton(QMessageBox::Yes);
        if (buttons == Buttons::YesNoCancel) {
            add(QMessageBox::Cancel, QStringLiteral("İptal"));
            box.setEscapeButton(QMessageBox::Cancel);
            escape = Answer::Cancel;
        } else {
            box.setEscapeButton(QMessageBox::No);
            escape = Answer::No;
        }
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return escape;
    }
}

void MessageBoxPrompter::reportLine(const QString &text)
{
    if (m_report)
        m_report(text);
    else
        qInfo().noquote() << text;
}

void MessageBoxPrompter::progress(int position, int maximum)
{
    if (m_progress)
        m_progress(position, maximum);
}

} // namespace navirko
