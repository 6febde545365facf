// SPDX-License-Identifier: MIT
#include "Failure.h"

#include "AppError.h"
#include "Dialogs.h"

#include <exception>
#include <new>

QString currentFailureMessage()
{
    try {
        // Rethrows the exception being handled so its type picks the message; with no exception
        // being handled, a bare throw calls std::terminate.
        throw;
    } catch (const AppError &error) {
        return error.message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("メモリが不足しています");
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("不明なエラーが発生しました");
    }
}

void reportCurrentFailure()
{
    Dialogs::current().exceptionBox(currentFailureMessage());
}
