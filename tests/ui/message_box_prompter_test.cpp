// Message-box prompter: what the box shows and which button gives which answer.
#include "ui/message_box_prompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace navirko {
namespace {

using Kind = Prompter::Kind;
using Buttons = Prompter::Buttons;
using Answer = Prompter::Answer;

struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the next message box by clicking the button with label click
// (or closing it with Escape when click is empty), noting what it showed.
void AnswerNextBox(Seen &seen, const QString &click)
{
    QTimer::singleShot(0, [&seen, click] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        if (click.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons())
            if (button->text() == click)
                button->click();
    });
}

TEST(MessageBoxPrompterTest, KindsButtonsAndAnswers)
{
    const struct {
        const char *name;
        Kind kind;
        Buttons buttons;
        QString caption, click;
        QString expectedTitle;
        QMessageBox::Icon icon;
        QStringList expectedButtons;
        Answer answer;
    } cases[] = {
        {"information ok", Kind::Information, Buttons::Ok, "", "Tamam", "Bilgi", QMessageBox::Information, {"Tamam"},
         Answer::Ok},
        {"warning with caption", Kind::Warning, Buttons::Ok, "NAVIRKO", "Tamam", "NAVIRKO", QMessageBox::Warning,
         {"Tamam"}, Answer::Ok},
        {"error escape", Kind::Error, Buttons::Ok, "", "", "Hata", QMessageBox::Critical, {"Tamam"}, Answer::Ok},
        {"yes", Kind::Confirmation, Buttons::YesNo, "", "&Evet", "Onay", QMessageBox::Question, {"&Evet", "&Hayır"},
         Answer::Yes},
        {"no", Kind::Warning, Buttons::YesNo, "", "&Hayır", "Uyarı", QMessageBox::Warning, {"&Evet", "&Hayır"},
         Answer::No},
        {"escape is no", Kind::Confirmation, Buttons::YesNo, "", "", "Onay", QMessageBox::Question,
         {"&Evet", "&Hayır"}, Answer::No},
        {"cancel", Kind::Confirmation, Buttons::YesNoCancel, "", "İptal", "Onay", QMessageBox::Question,
         {"&Evet", "&Hayır", "İptal"}, Answer::Cancel},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxPrompter prompter;
        Seen seen;
        AnswerNextBox(seen, c.click);
        EXPECT_EQ(prompter.message(c.kind, "Kayıt silinsin mi?", c.buttons, c.caption), c.answer);
        EXPECT_EQ(seen.title, c.expectedTitle);
        EXPECT_EQ(seen.text, "Kayıt silinsin mi?");
        EXPECT_EQ(seen.icon, c.icon);
        QStringList shown = seen.buttons;
        shown.sort();
        QStringList expected = c.expectedButtons;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

TEST(MessageBoxPrompterTest, ReportLinesAndProgressReachTheSinks)
{
    QStringList lines;
    std::vector<std::pair<int, int>> steps;
    MessageBoxPrompter prompter(
        nullptr, [&lines](const QString &line) { lines << line; },
        [&steps](int position, int maximum) { steps.emplace_back(position, maximum); });
    prompter.reportLine("FIRMA2024 güncellendi");
    prompter.progress(3, 106);
    EXPECT_EQ(lines, QStringList{"FIRMA2024 güncellendi"});
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{3, 106}}));
}

} // namespace
} // namespace navirko
