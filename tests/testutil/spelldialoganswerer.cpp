/*
 * A 5 ms timer looks for the spell check's dialog as the active modal widget, notes what it shows
 * and then clicks a button in it. The timer goes on firing in the dialog's own event loop while
 * the code that opened it waits.
 */
#include "spelldialoganswerer.h"

#include "hnxspellcheckerdialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

DialogAnswerer::DialogAnswerer(QList<Answer> answers) : m_answers(std::move(answers))
{
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
    m_timer.start(5);
}

void DialogAnswerer::poll()
{
    auto *dialog = qobject_cast<HNXSpellCheckerDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || (waitUntilActive && QApplication::activeWindow() != dialog))
        return;
    // Recorded before the answer is applied, so the stop holds the dialog's own proposal and
    // place.
    DialogStop stop;
    stop.word = dialog->findChild<QLabel *>("lblUnknownWord")->text();
    auto *list = dialog->findChild<QListWidget *>("listWidget");
    for (int i = 0; i < list->count(); ++i)
        stop.suggestions << list->item(i)->text();
    stop.replacement = dialog->findChild<QLineEdit *>("ledtReplaceWith")->text();
    stop.position = dialog->pos();
    stops << stop;
    const Answer answer = m_answers.isEmpty() ? Answer{"btnCancel", QString(), QPoint()} : m_answers.takeFirst();
    if (!answer.replacement.isNull())
        dialog->findChild<QLineEdit *>("ledtReplaceWith")->setText(answer.replacement);
    // QPoint(0, 0) is null too, so a move to that point is skipped.
    if (!answer.moveTo.isNull())
        dialog->move(answer.moveTo);
    dialog->findChild<QPushButton *>(answer.button)->click();
}
