// SPDX-License-Identifier: MIT
#pragma once

#include "Dialogs.h"

#include <QByteArrayList>
#include <QStringList>

// Stands in for the real boxes and remembers what they would have shown.
// Questions and text inputs take their answers from the queues; an empty
// queue answers with the default.
class FakeDialogs : public Dialogs {
public:
    struct Question {
        QString text;
        Answer defaultAnswer;
    };
    struct Input {
        QString title;
        QString prompt;
        QByteArray defaultText;
    };

    FakeDialogs() { Dialogs::setCurrent(this); }
    ~FakeDialogs() override { Dialogs::setCurrent(nullptr); }

    void exceptionBox(const QString &message) override { exceptions << message; }

    Answer confirm(const QString &question, Answer defaultAnswer) override
    {
        questions.push_back({question, defaultAnswer});
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }

    void notice(Notice kind, const QString &text) override { notices.push_back({kind, text}); }

    QByteArray inputText(const QString &title, const QString &prompt, const QByteArray &defaultText) override
    {
        inputs.push_back({title, prompt, defaultText});
        return typedTexts.isEmpty() ? defaultText : typedTexts.takeFirst();
    }

    QStringList exceptions;
    QList<Question> questions;
    QList<Answer> answers;
    QList<std::pair<Notice, QString>> notices;
    QList<Input> inputs;
    QByteArrayList typedTexts;
};
