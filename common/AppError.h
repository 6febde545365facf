// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

// A failure that carries the message the exception box shows.
class AppError : public std::exception {
public:
    enum class Kind { FOpen, FCreate, Write, Read, Component, OutOfResources, Other };

    AppError(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) {}

    Kind kind() const noexcept { return m_kind; }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return "AppError"; }

private:
    Kind m_kind;
    QString m_message;
};
